# The environment Debian's emscripten needs, sourced by scripts/web and .ci/run. Its emcc finds
# its JavaScript modules (acorn) in Debian's node module folder; a node from elsewhere on PATH
# does not look there. Its cache of the compiled C++ runtime is kept between builds.
if [ -d /usr/share/nodejs/acorn ]; then
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
fi

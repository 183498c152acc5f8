#!/usr/bin/env python3
"""windemo and macdemo on their pages in headless Chromium, served from 127.0.0.1.

    web_test.py WEB_BUILD SESSIONS

WEB_BUILD is the emscripten build folder, SESSIONS the folder of the headless host's session
scripts, which run here unchanged where they do not depend on the time of day. Exits with 77
(skipped) when Chromium, emcc or the pages are missing.
"""

import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, Server, find_chromium  # noqa: E402
from session import MAC_LOOK, Session, palette  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PAGES = {"windemo": "demos/windemo/windemo.html", "macdemo": "demos/macdemo/macdemo.html"}


def skip(reason):
    print(f"skipped: {reason}")
    sys.exit(77)


class Checks:
    def __init__(self, browser, server):
        self.browser = browser
        self.server = server
        self.passed = 0
        self.failed = 0

    def check(self, name, run):
        try:
            run()
        except AssertionError as e:
            self.failed += 1
            print(f"FAILED: {name}: {e}")
        else:
            self.passed += 1
            print(f"ok: {name}")

    def load(self, program):
        b = self.browser
        b.open(self.server.url(PAGES[program]))
        b.wait_for(f"{program}'s first frame",
                   lambda: b.evaluate("typeof Bevel == 'object' && Bevel.firstFrame !== null"))
        # The screen as it was then is not the screen yet: the program may have more to draw.
        time.sleep(0.3)

    def session(self, program, colours, script):
        self.load(program)
        with open(script) as f:
            Session(self.browser, colours).run(f.read(), os.path.basename(script))


def page_checks(c, program, other):
    b = c.browser
    c.load(program)
    assert b.evaluate("document.title") == program, "the page's title"
    assert b.evaluate("document.querySelector('h1').textContent") == program
    note = b.evaluate("document.querySelector('.note').textContent")
    assert "Alt+X" in note, f"the page's line on the keys: {note!r}"
    href = b.evaluate("document.querySelector('.note a').href")
    assert href.endswith(PAGES[other].split("/", 1)[1]), f"the link to {other}: {href}"
    origin = c.server.url("")
    outside = b.evaluate("performance.getEntriesByType('resource').map(e => e.name)"
                         f".filter(n => !n.startsWith('{origin}'))")
    assert outside == [], f"loaded from outside: {outside}"
    style = b.evaluate("(() => { const s = getComputedStyle(document.getElementById('screen'));"
                       " return [s.imageRendering, s.cursor, s.width, s.height]; })()")
    assert style[0] == "pixelated" and style[1] == "none", f"the canvas's style: {style}"
    width, height = float(style[2][:-2]), float(style[3][:-2])
    scale = width / 640
    assert scale == int(scale) and height == 480 * scale, f"not a whole scale: {style}"


def first_blue():
    """JavaScript: "x,y" of the first pixel in the active title bar's blue, row by row."""
    return """(() => {
      const d = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
      for (let i = 0; i < d.length; i += 4)
        if (d[i] === 0 && d[i + 1] === 0 && d[i + 2] === 170) return (i / 4 % 640) + ',' + Math.floor(i / 4 / 640);
      return null;
    })()"""


def exec_dialog(c, colours):
    """A click on "Exec" opens the "Executed Dialog" at a random place; a click outside it beeps
    600 Hz for 100 ms; its "Accpet" closes it."""
    b = c.browser
    c.load("windemo")
    s = Session(b, colours)
    s.run("click 330 190", "exec")
    corner = b.wait_for("the modal dialog", lambda: (lambda v: v if v and v != "86,86" else None)(
        b.evaluate(first_blue())))
    x, y = (int(v) - 6 for v in corner.split(","))
    assert 0 <= x <= 199 and 0 <= y <= 149, f"the dialog at ({x}, {y})"
    s.run(f"expect pixel {x} {y} 7\nexpect pixel {x + 1} {y + 1} 15\n"
          f"click 600 470\nexpect tone 600 100\n"
          f"click {x + 60} {y + 50}\nexpect rect 86 86 150 103 1", "exec")


def clipboard(c, colours):
    """The input line's text goes to the browser's clipboard, and text copied there is pasted."""
    b = c.browser
    origin = c.server.url("")[:-1]
    b.call("Browser.grantPermissions", origin=origin,
           permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    b.page("Emulation.setFocusEmulationEnabled", enabled=True)
    c.load("windemo")
    s = Session(b, colours)
    read = "navigator.clipboard.readText()"
    s.run("key tab\nkey tab\nkey tab\nkey tab\ntype Hi\nkey home\nhold lshift\nwait 100\n"
          "key end\nlet lshift\nwait 100\nkey ctrl+c", "clipboard")
    b.wait_for("the clipboard to hold \"Hi\"", lambda: b.evaluate(read, wait=True) == "Hi")
    b.evaluate("navigator.clipboard.writeText('Bevel')", wait=True)
    s.run("key ctrl+v\nkey home\nhold lshift\nwait 100\nkey end\nlet lshift\nwait 100\n"
          "key ctrl+c", "clipboard")
    b.wait_for("the clipboard to hold \"Bevel\"",
               lambda: b.evaluate(read, wait=True) == "Bevel")


def restart(c, colours):
    """Alt+X ends windemo, the page says so, and its button starts it again."""
    b = c.browser
    c.load("windemo")
    s = Session(b, colours)
    s.run("key alt+x\nexpect ended", "restart")
    b.evaluate("document.querySelector('#ended button').click()")
    b.wait_for("the program again", lambda: b.evaluate(
        "typeof Bevel == 'object' && Bevel.firstFrame !== null && document.getElementById('ended').hidden"))
    s.run("wait 300\nexpect rect 86 86 150 103 1", "restart")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, sessions = sys.argv[1:]
    chromium = find_chromium()
    if not chromium:
        skip("no Chromium (set CHROMIUM, or install chromium)")
    if not shutil.which("emcc"):
        skip("no emcc (install emscripten)")
    for page in PAGES.values():
        if not os.path.exists(os.path.join(build, page)):
            skip(f"no {page} in {build}: build it with scripts/web --build")

    server = Server(build)
    browser = Browser(chromium)
    c = Checks(browser, server)
    win, mac = palette(), palette(MAC_LOOK)
    try:
        c.check("windemo's page", lambda: page_checks(c, "windemo", "macdemo"))
        c.check("macdemo's page", lambda: page_checks(c, "macdemo", "windemo"))
        for name in ("windemo-start", "windemo-controls"):
            c.check(f"{name}.script", lambda: c.session(
                "windemo", win, os.path.join(sessions, f"{name}.script")))
        c.check("windemo-drag.script", lambda: c.session(
            "windemo", win, os.path.join(HERE, "windemo-drag.script")))
        c.check("\"Exec\" opens the \"Executed Dialog\", which beeps", lambda: exec_dialog(c, win))
        c.check("the browser's clipboard", lambda: clipboard(c, win))
        c.check("Alt+X ends windemo and the page starts it again", lambda: restart(c, win))
        for name in ("macdemo-start", "macdemo-tour"):
            c.check(f"{name}.script", lambda: c.session(
                "macdemo", mac, os.path.join(sessions, f"{name}.script")))
    finally:
        browser.close()
        server.close()
    print(f"{c.passed} passed, {c.failed} failed")
    sys.exit(1 if c.failed else 0)


if __name__ == "__main__":
    main()

set(BEVEL_STARTUP_SOURCES
  StartUp.cpp
)

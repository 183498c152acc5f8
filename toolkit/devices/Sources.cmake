set(BEVEL_DEVICES_SOURCES
  Input.cpp
  Mouse.cpp
  Music.cpp
  Screen.cpp
  Tick.cpp
)

set(BEVEL_CONTROLS_SOURCES
  Button.cpp
  CheckBoxGroup.cpp
  Clipboard.cpp
  HotKey.cpp
  InputLine.cpp
  Label.cpp
)

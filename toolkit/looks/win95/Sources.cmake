set(BEVEL_WIN95_SOURCES
  Bevels.cpp
  ButtonFaces.cpp
  Icons.cpp
  LookSetup.cpp
  TitleBar.cpp
  WindowDecor.cpp
)

# The Win95 look's drawing and the seam's frames, palette and fonts, which the Mac look shares;
# then the seam's faces of the controls, which are the Win95 build's alone.
set(BEVEL_WIN95_SOURCES
  Bevels.cpp
  ButtonFaces.cpp
  Icons.cpp
  Look.cpp
  LookSetup.cpp
  TitleBar.cpp
  WindowDecor.cpp
)
set(BEVEL_WIN95_CONTROL_SOURCES
  LookControls.cpp
)

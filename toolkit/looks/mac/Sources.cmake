set(BEVEL_MAC_SOURCES
  LookControls.cpp
  MacLook.cpp
  MacTitleBar.cpp
  MacWindow.cpp
)

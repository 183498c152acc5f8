set(BEVEL_MAC_SOURCES
  MacLook.cpp
  MacTitleBar.cpp
  MacWindow.cpp
)

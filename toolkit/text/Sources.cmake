set(BEVEL_TEXT_SOURCES
  Fonts.cpp
  SystemFont.cpp
  Text.cpp
)

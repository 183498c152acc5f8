set(BEVEL_BASE_SOURCES
  Rect.cpp
  Region.cpp
)

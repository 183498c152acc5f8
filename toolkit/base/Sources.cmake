set(BEVEL_BASE_SOURCES
  Rect.cpp
)

set(BEVEL_CORE_SOURCES
  Application.cpp
  Modal.cpp
  View.cpp
  Window.cpp
)

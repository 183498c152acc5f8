#pragma once

#include <memory>

#include "tests/support/PcTest.h"
#include "toolkit/startup/StartUp.h"

// Hands a view that the test made, and goes on pointing at, to Insert or ExecModal, which own it
// from then on.
template <typename T>
std::unique_ptr<T> Own(T* view) {
  return std::unique_ptr<T>(view);
}

// A fresh headless PC with every toolkit module initialised, as a program starts.
class ToolkitTest : public PcTest {
 protected:
  ToolkitTest() { bevel::StartUp(); }
};

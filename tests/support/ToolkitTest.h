#pragma once

#include "tests/support/PcTest.h"
#include "toolkit/startup/StartUp.h"

// A fresh headless PC with every toolkit module initialised, as a program starts.
class ToolkitTest : public PcTest {
 protected:
  ToolkitTest() { bevel::StartUp(); }
};

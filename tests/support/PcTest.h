#pragma once

#include <gtest/gtest.h>

#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/pc/Machine.h"

// A fresh headless PC for every test. Virtual time moves only when the code under test polls
// input or waits, so tests let time pass with machine.Delay.
class PcTest : public ::testing::Test {
 protected:
  headless::HeadlessHost host;
  pc::Machine machine{host};
};

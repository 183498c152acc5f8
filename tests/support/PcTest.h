#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/pc/Machine.h"

// A fresh headless PC for every test. Virtual time moves only when the code under test polls
// input or waits, so tests let time pass with machine.Delay.
class PcTest : public ::testing::Test {
 protected:
  headless::HeadlessHost host;
  pc::Machine machine{host};

  uint8_t Pixel(int x, int y) const { return machine.vga().Pixel(x, y); }

  // Lets `ticks` timer ticks pass while polling the mouse, as a program's loop does: the driver
  // hands on a button state only once ticks and the program have seen the one before.
  void PollThroughTicks(uint32_t ticks) {
    const uint32_t target = machine.TicksDelivered() + ticks;
    pc::Registers r{pc::MouseDriver::kGetPosition};
    while (machine.TicksDelivered() < target) {
      machine.Int33(r);
      machine.Delay(1);
    }
    // A poll after the last tick, as a program's loop makes one.
    machine.Int33(r);
  }
  // Lets `ms` milliseconds pass while polling the mouse every millisecond, as a program's loop
  // does.
  void PollFor(uint64_t ms) {
    pc::Registers r{pc::MouseDriver::kGetPosition};
    for (uint64_t i = 0; i < ms; ++i) {
      machine.Delay(1);
      machine.Int33(r);
    }
  }

  // Whether every pixel of the inclusive rectangle has `colour`; names the first that has not.
  ::testing::AssertionResult AllOf(int x1, int y1, int x2, int y2, uint8_t colour) const {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        if (Pixel(x, y) != colour)
          return ::testing::AssertionFailure()
                 << "(" << x << ", " << y << ") is " << int{Pixel(x, y)} << ", not " << int{colour};
      }
    }
    return ::testing::AssertionSuccess();
  }
};

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/pc/ScanCodes.h"

namespace hosts {

// The named keys of the headless script language, with the keystroke each puts into the BIOS
// buffer (`Ch` 0 for an extended key) and its make code: the headless host reads scripts by these
// names, and the window host writes recordings with them.
struct NamedKey {
  std::string_view Name;
  uint8_t Ch = 0;
  uint8_t Scan = 0;
};

inline constexpr std::array<NamedKey, 25> kKeyNames{{
    {"esc", 27, pc::scan::kEsc},
    {"tab", 9, pc::scan::kTab},
    {"enter", 13, pc::scan::kEnter},
    {"backspace", 8, pc::scan::kBackspace},
    {"space", ' ', pc::scan::kSpace},
    {"up", 0, pc::scan::kUp},
    {"down", 0, pc::scan::kDown},
    {"left", 0, pc::scan::kLeft},
    {"right", 0, pc::scan::kRight},
    {"home", 0, pc::scan::kHome},
    {"end", 0, pc::scan::kEnd},
    {"pgup", 0, pc::scan::kPageUp},
    {"pgdn", 0, pc::scan::kPageDown},
    {"ins", 0, pc::scan::kInsert},
    {"del", 0, pc::scan::kDelete},
    {"f1", 0, pc::scan::FunctionKey(1)},
    {"f2", 0, pc::scan::FunctionKey(2)},
    {"f3", 0, pc::scan::FunctionKey(3)},
    {"f4", 0, pc::scan::FunctionKey(4)},
    {"f5", 0, pc::scan::FunctionKey(5)},
    {"f6", 0, pc::scan::FunctionKey(6)},
    {"f7", 0, pc::scan::FunctionKey(7)},
    {"f8", 0, pc::scan::FunctionKey(8)},
    {"f9", 0, pc::scan::FunctionKey(9)},
    {"f10", 0, pc::scan::FunctionKey(10)},
}};

}  // namespace hosts

#pragma once

#include <ostream>
#include <string>

#include "platform/pc/PcKey.h"

namespace pc {

// How GoogleTest shows what a key map sent.
inline void PrintTo(const PcKey& k, std::ostream* os) {
  *os << (k.IsStroke ? "Stroke(" + std::to_string(k.Ch) + ", " : std::string("Port(")) << "0x"
      << std::hex << int{k.Scan} << ")";
}

}  // namespace pc

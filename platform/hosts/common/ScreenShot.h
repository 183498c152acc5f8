#pragma once

#include <optional>
#include <string>

#include "platform/pc/Vga.h"

namespace hosts {

// Saves the VGA screen as an indexed PNG with the palette in force, without the pointer. Returns
// what went wrong, or nothing once the file is complete.
std::optional<std::string> SaveScreen(const pc::Vga& vga, const std::string& file);

}  // namespace hosts

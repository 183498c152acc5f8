#pragma once

namespace bevel {

// Runs every module's initialisation in its fixed order. Programs call it before anything else;
// tests call it to begin each case from a clean state.
void StartUp();

}  // namespace bevel

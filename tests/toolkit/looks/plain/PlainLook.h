#pragma once

#include <string>
#include <vector>

// A third look made of the seam alone, for the test that the toolkit needs nothing else of a
// look: each function records its name and draws nothing.
namespace plain {

extern std::vector<std::string> Calls;

}  // namespace plain

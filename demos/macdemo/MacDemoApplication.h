#pragma once

#include "toolkit/core/Application.h"

namespace bevel {

// The desktop of the Mac demo: three overlapping demo windows, stored bottom to top, so that
// "V.O.K" is the active window when the loop starts.
class MacDemoApplication : public Application {
 public:
  MacDemoApplication();
};

}  // namespace bevel

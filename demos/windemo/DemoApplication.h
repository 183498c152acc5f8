#pragma once

#include "toolkit/core/Application.h"

namespace bevel {

// The desktop of the demo: three dialogs, staggered by 30 pixels, "Demo Window" on top.
class DemoApplication : public Application {
 public:
  DemoApplication();
};

}  // namespace bevel

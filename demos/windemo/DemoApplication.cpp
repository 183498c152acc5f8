#include "demos/windemo/DemoApplication.h"

#include <memory>

#include "demos/windemo/DemoDialog.h"

namespace bevel {

DemoApplication::DemoApplication() {
  // Bottom to top; Run has not started, so they are only stored.
  Insert(std::make_unique<DemoDialog>("Window...", 20, 20));
  Insert(std::make_unique<DemoDialog>("VOK", 50, 50));
  Insert(std::make_unique<DemoDialog>("Demo Window", 80, 80));
}

}  // namespace bevel

#include "demos/windemo/DemoApplication.h"

#include "demos/windemo/DemoDialog.h"

namespace bevel {

DemoApplication::DemoApplication() {
  // Bottom to top; Run has not started, so they are only stored.
  Insert(new DemoDialog("Window...", 20, 20));
  Insert(new DemoDialog("VOK", 50, 50));
  Insert(new DemoDialog("Demo Window", 80, 80));
}

}  // namespace bevel

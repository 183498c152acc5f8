#include "demos/macdemo/MacDemoApplication.h"

#include "demos/macdemo/MacDemoWindow.h"

namespace bevel {

MacDemoApplication::MacDemoApplication() {
  Insert(new MacDemoWindow("Mac Window", 20, 20));
  Insert(new MacDemoWindow("Window", 120, 40));
  Insert(new MacDemoWindow("V.O.K", 50, 30));
}

}  // namespace bevel

/*
 * Fills the application with its windows at construction; the order of the Insert calls is their
 * stacking order.
 */
#include "demos/macdemo/MacDemoApplication.h"

#include <memory>

#include "demos/macdemo/MacDemoWindow.h"

namespace bevel {

MacDemoApplication::MacDemoApplication() {
  Insert(std::make_unique<MacDemoWindow>("Mac Window", 20, 20));
  Insert(std::make_unique<MacDemoWindow>("Window", 120, 40));
  Insert(std::make_unique<MacDemoWindow>("V.O.K", 50, 30));
}

}  // namespace bevel

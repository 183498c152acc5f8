// The web host's entry point. main() runs until the program ends: every wait inside it hands
// control back to the page, and the page resumes it on input or at the wait's deadline.

#include <emscripten.h>

#include "platform/hosts/web/WebHost.h"
#include "platform/pc/Machine.h"

int ProgramMain();

EM_JS(void, bevel_ended, (int status), { Bevel.ended(status); });

int main() {
  int status = 0;
  {
    web::WebHost host;
    pc::Machine machine(host);
    status = ProgramMain();
  }
  bevel_ended(status);
  return status;
}

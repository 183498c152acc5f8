#include "toolkit/startup/StartUp.h"

#include "toolkit/controls/Clipboard.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Look.h"
#include "toolkit/devices/Mouse.h"
#include "toolkit/devices/Music.h"
#include "toolkit/devices/Screen.h"
#include "toolkit/devices/Tick.h"
#include "toolkit/text/Fonts.h"

namespace bevel {

void StartUp() {
  InitScreen();
  InitMouse();
  InitMusic();
  // After the music player: it starts an empty tune.
  InitTick();
  InitFonts();
  // Fonts are read before graphics are opened.
  look::LoadFonts();
  InitClipboard();
  InitApplication();
}

}  // namespace bevel

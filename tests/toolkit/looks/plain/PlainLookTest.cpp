#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "tests/support/ToolkitTest.h"
#include "tests/toolkit/looks/plain/PlainLook.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CharacterSets.h"
#include "toolkit/controls/CheckBoxGroup.h"
#include "toolkit/controls/InputLine.h"
#include "toolkit/controls/Label.h"
#include "toolkit/core/Application.h"
#include "toolkit/core/Window.h"

namespace {

using namespace bevel;

bool Called(const std::string& name) {
  return std::find(plain::Calls.begin(), plain::Calls.end(), name) != plain::Calls.end();
}

class PlainLookTest : public ToolkitTest {};

// This program links the toolkit with a look of nothing but the seam's functions: that it links
// at all shows that core and controls reach a look through the seam alone, and every control
// draws its look-specific part there.
TEST_F(PlainLookTest, TheToolkitRunsOnALookMadeOfTheSeamAlone) {
  // StartUp has run.
  EXPECT_TRUE(Called("LoadFonts"));
  {
    UseLookPalette = true;
    Application app;
    EXPECT_TRUE(Called("SetPalette"));
    auto window = std::make_unique<Window>(Rect{100, 100, 400, 300}, 1, "Plain");
    window->Insert(std::make_unique<Button>(Rect{20, 40, 100, 60}, cmQuit, "Ok", HotKey{}, 1, 1));
    auto group = std::make_unique<CheckBoxGroup>(Rect{20, 70, 120, 100});
    group->AddItem(2, 2, "One", HotKey{}, 1, true);
    window->Insert(std::move(group));
    window->Insert(
        std::make_unique<InputLine>(Rect{20, 110, 170, 130}, 2, "text", PrintableChars, 80));
    Window& shown = *window;
    ASSERT_TRUE(app.Insert(std::move(window)));
    shown.Draw();
    shown.DrawTitle(false);
    // A repaint of part of the window asks where the controls paint.
    app.RedrawRegion(Rect{100, 100, 200, 200});
  }
  for (const char* name : {"LayoutTitleBar", "DrawWindowFrame", "DrawTitleBar", "DrawButtonFace",
                           "ButtonFaceRect", "DrawCheckMark", "CheckMarkRect", "DrawInputField"}) {
    EXPECT_TRUE(Called(name)) << name;
  }
}

}  // namespace

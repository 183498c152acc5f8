/*
 * Converts points between the window and the screen image drawn inside it. The constructor fixes
 * the image's rectangle in output pixels and the output pixels per window point on each axis. Both
 * conversions go through output pixels, so a new output or window size needs a new ViewTransform.
 */
#include "platform/hosts/common/ViewTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/pc/Vga.h"

namespace hosts {

namespace {

using pc::Vga;

// A renderer may report no output for a window that has a size (while it is minimised, say);
// the points then map one to one.
double PixelsPerPoint(int output, int window) {
  return output > 0 && window > 0 ? static_cast<double>(output) / window : 1.0;
}

ViewTransform::Area Fit(int outputWidth, int outputHeight) {
  const double fit = std::min(static_cast<double>(outputWidth) / Vga::kWidth,
                              static_cast<double>(outputHeight) / Vga::kHeight);
  // An output of 1500 x 1000 fits 2.08 times, floored to 2, which gives 1280 x 960 at (110, 20).
  // Below 1 the fraction is kept.
  const double scale = fit >= 1.0 ? std::floor(fit) : std::max(fit, 0.0);
  // At least 1, since ScreenCoordinate divides by this extent.
  const int width = std::max(1, static_cast<int>(std::lround(Vga::kWidth * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(Vga::kHeight * scale)));
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

int ScreenCoordinate(double outputPixel, int origin, int extent, int pixels) {
  const double pixel = std::floor((outputPixel - origin) * pixels / extent);
  return static_cast<int>(std::clamp(pixel, 0.0, static_cast<double>(pixels - 1)));
}

int WindowCoordinate(int pixel, int origin, int extent, int pixels, double perPoint) {
  // Aiming at the centre makes the way back exact at whole scales: pixel 3 at origin 110 and scale
  // 2 gives 117, which ToScreen turns into 3.5 and floors to 3.
  const double centre = origin + (pixel + 0.5) * extent / pixels;
  return static_cast<int>(std::floor(centre / perPoint));
}

}  // namespace

ViewTransform::ViewTransform()
    : ViewTransform(Vga::kWidth, Vga::kHeight, Vga::kWidth, Vga::kHeight) {}

ViewTransform::ViewTransform(int outputWidth, int outputHeight, int windowWidth, int windowHeight)
    : screen_(Fit(outputWidth, outputHeight)),
      pixelsPerPointX_(PixelsPerPoint(outputWidth, windowWidth)),
      pixelsPerPointY_(PixelsPerPoint(outputHeight, windowHeight)) {}

ViewTransform::Point ViewTransform::ToScreen(int windowX, int windowY) const {
  return {ScreenCoordinate(windowX * pixelsPerPointX_, screen_.X, screen_.Width, Vga::kWidth),
          ScreenCoordinate(windowY * pixelsPerPointY_, screen_.Y, screen_.Height, Vga::kHeight)};
}

ViewTransform::Point ViewTransform::ToWindow(int screenX, int screenY) const {
  return {WindowCoordinate(screenX, screen_.X, screen_.Width, Vga::kWidth, pixelsPerPointX_),
          WindowCoordinate(screenY, screen_.Y, screen_.Height, Vga::kHeight, pixelsPerPointY_)};
}

}  // namespace hosts

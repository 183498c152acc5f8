/*
 * Converts between window points and screen pixels by way of output pixels, with the scale, offset
 * and pixel density the constructor fixes.
 */
#include "platform/hosts/sdl/ViewTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/pc/Vga.h"

namespace sdl {

namespace {

using pc::Vga;

int ScreenCoordinate(double outputPixel, int offset, int scale, int last) {
  const double pixel = std::floor((outputPixel - offset) / scale);
  // Clamped before the cast, so a far-off point cannot overflow the int.
  return static_cast<int>(std::clamp(pixel, 0.0, static_cast<double>(last)));
}

}  // namespace

// A 1920 x 1080 output gives scale min(3, 2) = 2 and offsets (1920 - 1280) / 2 = 320 and (1080 -
// 960) / 2 = 60.
ViewTransform::ViewTransform(int outputWidth, int outputHeight, int windowWidth, int windowHeight)
    : scale_(std::max(1, std::min(outputWidth / Vga::kWidth, outputHeight / Vga::kHeight))),
      offset_{(outputWidth - Vga::kWidth * scale_) / 2, (outputHeight - Vga::kHeight * scale_) / 2},
      pixelsPerPointX_(windowWidth > 0 ? static_cast<double>(outputWidth) / windowWidth : 1.0),
      pixelsPerPointY_(windowHeight > 0 ? static_cast<double>(outputHeight) / windowHeight : 1.0) {}

ViewTransform::Point ViewTransform::ToScreen(int windowX, int windowY) const {
  return {ScreenCoordinate(windowX * pixelsPerPointX_, offset_.X, scale_, Vga::kWidth - 1),
          ScreenCoordinate(windowY * pixelsPerPointY_, offset_.Y, scale_, Vga::kHeight - 1)};
}

ViewTransform::Point ViewTransform::ToWindow(int screenX, int screenY) const {
  auto point = [this](int pixel, int offset, double perPoint) {
    // At scale 2 and offset 320, pixel 10 has its centre at 341; with 2 pixels per point that
    // floors to 170, which ToScreen maps back to 10.
    const double centre = offset + pixel * scale_ + scale_ / 2.0;
    return static_cast<int>(std::floor(centre / perPoint));
  };
  return {point(screenX, offset_.X, pixelsPerPointX_), point(screenY, offset_.Y, pixelsPerPointY_)};
}

}  // namespace sdl

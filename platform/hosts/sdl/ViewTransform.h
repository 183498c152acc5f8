#pragma once

namespace sdl {

// Where the 640 x 480 screen sits in the window: scaled by the largest whole factor that fits the
// renderer's output (at least 1) and centred, with black bars around it. The output is measured in
// pixels and the window in points, which differ on high-DPI displays.
class ViewTransform {
 public:
  struct Point {
    int X = 0, Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
  };

  ViewTransform() = default;
  ViewTransform(int outputWidth, int outputHeight, int windowWidth, int windowHeight);

  int Scale() const { return scale_; }
  // The screen's top-left corner in output pixels; negative while the output is smaller than it.
  Point Offset() const { return offset_; }

  // The screen pixel under a window point, clamped to the screen, so that a point in the bars or
  // outside the window gives the nearest edge pixel.
  Point ToScreen(int windowX, int windowY) const;
  // The window point over the centre of a screen pixel.
  Point ToWindow(int screenX, int screenY) const;

 private:
  int scale_ = 1;
  Point offset_;
  double pixelsPerPointX_ = 1.0, pixelsPerPointY_ = 1.0;
};

}  // namespace sdl

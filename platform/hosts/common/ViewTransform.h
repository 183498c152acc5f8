#pragma once

namespace hosts {

// Where the 640 x 480 screen sits in the window: scaled by the largest whole factor that fits the
// renderer's output, or scaled down to fit an output smaller than the screen (never cropped), and
// centred, with black bars around it. The output is measured in pixels and the window in points,
// which differ on high-DPI displays.
class ViewTransform {
 public:
  struct Point {
    int X = 0, Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
  };
  struct Area {
    int X = 0, Y = 0, Width = 0, Height = 0;
    friend bool operator==(const Area&, const Area&) = default;
  };

  ViewTransform();
  ViewTransform(int outputWidth, int outputHeight, int windowWidth, int windowHeight);

  // The screen's place in the output, in output pixels.
  Area Screen() const { return screen_; }

  // The screen pixel under a window point, clamped to the screen, so that a point in the bars or
  // outside the window gives the nearest edge pixel.
  Point ToScreen(int windowX, int windowY) const;
  // The window point over the centre of a screen pixel.
  Point ToWindow(int screenX, int screenY) const;

 private:
  Area screen_;
  double pixelsPerPointX_ = 1.0, pixelsPerPointY_ = 1.0;
};

}  // namespace hosts

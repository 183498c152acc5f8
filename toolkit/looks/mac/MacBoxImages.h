#pragma once

#include <array>
#include <string_view>

#include "toolkit/looks/mac/StoredImage.h"

// The title bar's box pictures, 14 x 11, in the stored-image layout for PutImage. Each row string
// is one pixel row, a hexadecimal palette index per pixel: F white, 0 black, and the entries the
// look's palette programs, 9 light blue, E light grey, 8 dark grey. The white column on the left
// and the two on the right part each box from the bar's stripes.
namespace bevel {

inline constexpr std::size_t kBoxImageWidth = 14;
inline constexpr std::size_t kBoxImageHeight = 11;

using BoxImage = StoredImageBytes<kBoxImageWidth, kBoxImageHeight>;

inline constexpr BoxImage CloseBoxImage = EncodeStoredImage<kBoxImageWidth, kBoxImageHeight>({
    "F00000000000FF",
    "F09999999999FF",
    "F09EEEEEEE09FF",
    "F09EEEEEEE09FF",
    "F09EEEEEEE09FF",
    "F09EEEEEEE09FF",
    "F09EEEEEEE09FF",
    "F09EEEEEEE09FF",
    "F09EEEEEEE09FF",
    "F09000000009FF",
    "F09999999999FF",
});

// Stands for either box while the mouse holds it down.
inline constexpr BoxImage PressedBoxImage = EncodeStoredImage<kBoxImageWidth, kBoxImageHeight>({
    "F00000000000FF",
    "F08999899980FF",
    "F09899899890FF",
    "F09989898990FF",
    "F09999899990FF",
    "F88889998888FF",
    "F09999999990FF",
    "F09989898990FF",
    "F09899899890FF",
    "F08999899980FF",
    "F00000000000FF",
});

inline constexpr BoxImage ZoomBoxImage = EncodeStoredImage<kBoxImageWidth, kBoxImageHeight>({
    "F00000000000FF",
    "F09999999999FF",
    "F09EEE0EEE09FF",
    "F09EEE0EEE09FF",
    "F09EEE0EEE09FF",
    "F09EEE0EEE09FF",
    "F090000EEE09FF",
    "F09EEEEEEE09FF",
    "F09EEEEEEE09FF",
    "F09000000009FF",
    "F09999999999FF",
});

}  // namespace bevel

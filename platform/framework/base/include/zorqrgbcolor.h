#pragma once

// A colour with components from 0 to 1.
struct ZORQRGBColor {
  double red = 0.0;
  double green = 0.0;
  double blue = 0.0;

  bool operator==(const ZORQRGBColor& other) const = default;
};

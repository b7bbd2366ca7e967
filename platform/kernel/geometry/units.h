// The one place where the kernel's metres meet Open CASCADE's millimetres.
//
// The kernel works in metres with a precision of 1e-8. Open CASCADE's fixed tolerances (1e-7 for
// confusion, 1e-9 for angles) are made for millimetres, so every Open CASCADE object inside the
// geometry holds its coordinates in millimetres, and every length crosses this boundary through
// these functions. Parameters are never scaled: an Open CASCADE curve keeps the kernel curve's
// parameters, so a parameter means the same point on both sides.
#pragma once

namespace kernel::occ_units {

inline constexpr double kMillimetresPerMetre = 1000.0;

constexpr double toOcc(double metres) { return metres * kMillimetresPerMetre; }
constexpr double fromOcc(double millimetres) { return millimetres / kMillimetresPerMetre; }

}  // namespace kernel::occ_units

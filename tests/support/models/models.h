// Small STEP files written with Open CASCADE alone, so that the STEP layer is judged by models it did not make.
// Each function writes one file into a folder and answers its path. Lengths are millimetres unless said.
#pragma once

#include <filesystem>

namespace models {

std::filesystem::path cube(const std::filesystem::path& folder);      // 10 × 20 × 30 box named "cube", red
std::filesystem::path inchCube(const std::filesystem::path& folder);  // 1 × 2 × 3 inches, in an inch file
std::filesystem::path cylinder(const std::filesystem::path& folder);  // radius 5, height 10
std::filesystem::path cavity(const std::filesystem::path& folder);    // 20 mm cube, a sphere void of radius 5 inside
std::filesystem::path sheet(const std::filesystem::path& folder);     // one spline face, 10 by 20, tilted
// Two 10 mm cubes of one solid and one shell that meet along an edge, which four faces share.
std::filesystem::path edgeTouchingBoxes(const std::filesystem::path& folder);
// Two free parts, no assembly: a 10 mm cube "left" and a cylinder "right" of radius 5 and height 10, 30 mm along x.
std::filesystem::path freeParts(const std::filesystem::path& folder);
// One part of solids apart along x, one for each kind of surface: a cone frustum, a cone to its apex, a torus, a
// spline profile turned fully and by three eighths of a turn, an extruded ellipse and spline, and a cylinder and a
// sphere made wholly of splines.
std::filesystem::path kinds(const std::filesystem::path& folder);
// Loose faces that straddle the parameter origin of closed surfaces: a cylinder, a torus, a sphere, a turned
// spline and offsets of the last two, each over a u range from -π/4 to π/2.
std::filesystem::path acrossSeams(const std::filesystem::path& folder);
std::filesystem::path wire(const std::filesystem::path& folder);    // two lines and a half circle of radius 5
std::filesystem::path points(const std::filesystem::path& folder);  // the points (1, 2, 3) and (4, 5, 6)

// The bracket assembly: a 60 × 30 × 5 plate "plate" with a hole of radius 4, its top face yellow, and a pin
// "pin" of radius 2 and height 10 on layer "hardware", placed twice as "pin-1" and "pin-2" (turned a quarter).
std::filesystem::path bracket(const std::filesystem::path& file);

}  // namespace models

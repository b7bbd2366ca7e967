#pragma once

// The geometry core's tolerances and constants. FuzzReal lies far below the kernel's precision (1e-8) so that
// tolerances of 1e-8 and 1e-7 stay apart; FuzzPos is the positional tolerance, and also serves as a zero
// length or area; FuzzKnot tells knots apart; FuzzSnap snaps points in parameter space.
struct Gk_Def {
  static constexpr double FuzzReal = 1e-12;
  static constexpr double FuzzPos = 1e-8;
  static constexpr double FuzzKnot = 1e-10;
  static constexpr double FuzzSnap = 1e-6;
  static constexpr double ZORQPI = 3.14159265358979323846;
};

inline constexpr double ZORQPI = Gk_Def::ZORQPI;

// Comparisons with an absolute fuzz.
struct Gk_Func {
  static bool equal(double a, double b, double fuzz) { return (a > b ? a - b : b - a) <= fuzz; }
  static bool lesseq(double a, double b, double fuzz) { return a <= b + fuzz; }
  static bool less(double a, double b, double fuzz) { return a < b - fuzz; }
  static bool isZero(double a, double fuzz) { return equal(a, 0.0, fuzz); }
  // The angle of (x, y), in [0, 2π).
  static double atan2(double y, double x);
};

// Boxes between the framework and the kernel interface. A 3D box is the kernel's axis-aligned box; a 2D box
// is a parameter rectangle, built from the kernel span's two RANGES (u low..u high, v low..v high), so that
// its corners read back as (u low, v low) and (u high, v high).
#pragma once

#include "gk_def.h"
#include "jmil/values.h"
#include "zorqbox.h"

class Ps_Box3 : public ZORQBox3D {
 public:
  Ps_Box3(const ZORQMILBox& b)
      : ZORQBox3D(ZORQPoint3D(b.lowX, b.lowY, b.lowZ), ZORQPoint3D(b.highX, b.highY, b.highZ), Gk_Def::FuzzKnot) {}
  Ps_Box3(const Ps_Box3&) = default;
  Ps_Box3& operator=(const Ps_Box3&) = default;
};

class Ps_Box2 : public ZORQBox2D {
 public:
  Ps_Box2(const ZORQMILSpan& s) : ZORQBox2D(ZORQPoint2D(s.umin, s.umax), ZORQPoint2D(s.vmin, s.vmax)) {}
  Ps_Box2(const Ps_Box2&) = default;
  Ps_Box2& operator=(const Ps_Box2&) = default;

  operator ZORQMILSpan() const { return {low()[0], low()[1], high()[0], high()[1]}; }
};

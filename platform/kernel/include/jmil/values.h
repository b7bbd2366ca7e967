// Value records shared by every family: vectors, parameter points, boxes, spans, intervals,
// placements and transform matrices. Lengths are metres, angles radians.
#pragma once

#include <cstddef>
#include <limits>

#include "jmil/types.h"

// A position, direction or vector in model space.
struct ZORQMILVector {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  ZORQMILVector() = default;
  ZORQMILVector(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

  // Equal when the two lie within the session's linear precision (1e-8) of each other: evaluated
  // ends of closed curves rarely agree bit for bit.
  bool operator==(const ZORQMILVector& other) const;
};

// The coordinates of a point entity.
struct ZORQMILPointDef {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// A point in a surface's parameter space.
struct ZORQMILUVPoint {
  double u = 0.0;
  double v = 0.0;
};

// An axis-aligned box: low corner, then high corner.
struct ZORQMILBox {
  double lowX = 0.0;
  double lowY = 0.0;
  double lowZ = 0.0;
  double highX = 0.0;
  double highY = 0.0;
  double highZ = 0.0;
};

// A parameter interval of a curve, low to high.
struct ZORQMILDomain {
  double low = 0.0;
  double high = 0.0;

  ZORQMILDomain() = default;
  ZORQMILDomain(double low_, double high_) : low(low_), high(high_) {}
};

// A rectangle in a surface's parameter space. The default is EMPTY (low above high), so that it
// seeds a union without pulling 0 into every range.
struct ZORQMILSpan {
  double umin = std::numeric_limits<double>::max();
  double vmin = std::numeric_limits<double>::max();
  double umax = std::numeric_limits<double>::lowest();
  double vmax = std::numeric_limits<double>::lowest();

  ZORQMILSpan() = default;
  ZORQMILSpan(double umin_, double vmin_, double umax_, double vmax_)
      : umin(umin_), vmin(vmin_), umax(umax_), vmax(vmax_) {}
};

// One parameter of a curve or surface: its interval, the kind of each end and its periodicity
// (40 bytes; ZORQMILSurfaceGetParametrization fills one per direction, u first).
struct ZORQMILParamDef {
  double low = 0.0;
  double high = 0.0;
  ZORQMILParamLimitEnm lowKind = ZORQMIL_LIMIT_UNBOUNDED;
  ZORQMILParamLimitEnm highKind = ZORQMIL_LIMIT_UNBOUNDED;
  int periodicity = ZORQMIL_PARAM_NOT_PERIODIC;  // any value but 1 is periodic
  double period = 0.0;                           // high - low when periodic, else 0
};
static_assert(offsetof(ZORQMILParamDef, low) == 0 && offsetof(ZORQMILParamDef, high) == 8);
static_assert(offsetof(ZORQMILParamDef, lowKind) == 16 && offsetof(ZORQMILParamDef, highKind) == 20);
static_assert(offsetof(ZORQMILParamDef, periodicity) == 24 && sizeof(ZORQMILParamDef) == 40);

// A location with one direction: an axis.
struct ZORQMILSingleAxisDef {
  ZORQMILVector location;
  ZORQMILVector direction{0.0, 0.0, 1.0};
};

// A placement: location, axis (z) and reference direction (x); y is axis x reference.
struct ZORQMILDualAxisDef {
  ZORQMILVector location;
  ZORQMILVector axis{0.0, 0.0, 1.0};
  ZORQMILVector refDirection{1.0, 0.0, 0.0};
};

// A 4x4 transform stored row by row, m[4i+j] for row i, column j: translation in column 3, and
// m[15] = 1 / scale. It maps a position p to (A·p + t) / m[15], so the scale acts on the
// translation too, as in the framework's morph; the stored translation is not pre-divided.
// The default is the identity.
struct ZORQMILMorphDef {
  double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// Small surfaces and curves made through the interface, shared by the surface tests.
#pragma once

#include "support/kernel/geometry_session.h"

namespace kernel::testing_geometry {

ZORQMILTag makeSegment(P3 a, P3 b);
ZORQMILTag makeSphere(double radius);
ZORQMILTag makePlane(ZORQMILVector axis, ZORQMILVector reference);
// (u, 2v, 2v(1 - v)) over 0..1 x 0..1: linear in u, quadratic in v, from a record.
ZORQMILTag makeArch();
// A periodic quadratic about the square's corners (+-1, +-1), swept from z = 0 to 1, u over 0..4.
ZORQMILTag makeSquareTube();

}  // namespace kernel::testing_geometry

// Kernel bodies and measures for the tests of the reader road's pre-processing: sheets on periodic and
// procedural surfaces, faces with tolerant edges, and the area, volume and validity that the
// pre-processing must keep.
#pragma once

#include <string>
#include <vector>

#include "jmil/types.h"
#include "jmil/values.h"

namespace jgeneric::testing {

// Area of a sheet, volume of a solid.
double amountOf(ZORQMILTag body);
// The kernel's check finds no fault.
bool isValid(ZORQMILTag body);
ZORQMILTag surfaceOf(ZORQMILTag face);
bool senseOf(ZORQMILTag face);
ZORQMILSpan surfaceSpan(ZORQMILTag surface);
ZORQMILSpan faceSpan(ZORQMILTag face);
bool spansAgree(const ZORQMILSpan& a, const ZORQMILSpan& b);
// A sheet over the first half of the surface's u range and at most one unit of its v range.
ZORQMILTag halfSheet(ZORQMILTag surface);
// A cubic surface periodic in u (eight poles on a circle of the radius about z), linear from z = 0 to 1.
ZORQMILTag makePeriodicBSpline(double radius);
ZORQMILTag makeDegenerateBSpline();
ZORQMILTag makeOffset(ZORQMILTag base, double distance);
// A circle of radius 0.5 about (2, 0, 0) in the xz plane spun about z.
ZORQMILTag makeSpunCircle();
// The segment from (2, 0, 0) to (2, 0, 1) as a B-spline spun about z.
ZORQMILTag makeSpunLine();
// A closed periodic cubic about z (eight poles on the unit circle) swept along z.
ZORQMILTag makeSweptPeriodicProfile();
// The unit square in z = 0 as a bilinear B-spline.
ZORQMILTag makeFlatBSpline();
// The plane z = height.
ZORQMILTag makeShiftedPlane(double height);
// Every edge of the face loses its curve; its coedge carries a parameter curve on the face's surface.
void makeEdgesTolerant(ZORQMILTag face);
std::vector<ZORQMILTag> coedgeCurves(ZORQMILTag face);
// A gtest parameter name from a description.
std::string testName(const std::string& description);

}  // namespace jgeneric::testing

// Small bodies for the post-processing utilities' tests, made through the kernel interface, and the readings
// that judge them: checks, counts, areas, volumes and lengths.
#pragma once

#include <array>
#include <vector>

#include "jmil/values.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/shapes.h"
#include "support/jgeneric/tagreadings.h"
#include "zorqdynamicarray.h"

class Ps_BodyTag;

namespace postutil_testing {

using Point = std::array<double, 3>;

// A plane in z = 0 with its u along x and v along y.
ZORQMILTag planeZ0();
// The sheet of the plane over [0, a] x [0, b].
ZORQMILTag rectangleSheet(double a, double b);
// A plane polygon sheet in z = 0 through the corners (anticlockwise); consecutive corners may repeat a
// position, as vertices of their own.
ZORQMILTag polygonSheet(const std::vector<Point>& corners);
// The cube [x, x + side] x [y, y + side] x [z, z + side] with its geometry.
ZORQMILTag cube(double side, const Point& corner = {0, 0, 0});

// The line from one point through another.
inline ZORQMILTag line(const Point& from, const Point& to) { return jgeneric::testing::makeLine(from, to); }
// A B-spline of degree 1 through the points, one knot per point (0, 1, 2, ...): kinked at every inner point.
ZORQMILTag polyline(const std::vector<Point>& points);
// A wire of one edge per curve over its interval, connected end to end.
ZORQMILTag wire(const std::vector<ZORQMILTag>& curves, const std::vector<ZORQMILDomain>& intervals);

std::vector<ZORQMILTag> facesOf(ZORQMILTag body);
std::vector<ZORQMILTag> edgesOf(ZORQMILTag body);
bool isClean(ZORQMILTag body);
// Area of a face or sheet, volume of a solid.
double amountOf(ZORQMILTag entity);
// The summed lengths of the edges of the bodies.
inline double lengthOf(const std::vector<ZORQMILTag>& bodies) { return jgeneric::testing::wireLength(bodies); }
std::vector<ZORQMILTag> tagsOf(const ZORQDynamicArray<Ps_BodyTag*>& bodies);

}  // namespace postutil_testing

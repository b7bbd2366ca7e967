// Small bodies for the healer's tests, sound and broken, made through the kernel interface, and the readings
// that tell whether healing kept a body whole: its check, its faces and their area.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "jmil/check.h"
#include "jmil/values.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/shapes.h"
#include "support/jgeneric/tagreadings.h"

namespace healing_testing {

using Point = std::array<double, 3>;

// A plane polygon sheet through the corners, anticlockwise about the plane's normal, with points, lines and
// the plane through the first corner.
struct Polygon {
  ZORQMILTag body = 0, face = 0;
  std::vector<ZORQMILTag> vertices, edges;  // edge i runs from vertex i to vertex i + 1
};
Polygon makePolygon(const std::vector<Point>& corners, const ZORQMILVector& normal = {0, 0, 1},
                    const ZORQMILVector& reference = {1, 0, 0});
// The same on a surface of the caller's, which the corners must lie on.
Polygon makePolygonOn(const std::vector<Point>& corners, ZORQMILTag surface);
// The square [x, x + side] x [y, y + side] in the plane z.
Polygon makeSquare(double x, double y, double side, double z = 0.0);

// Kernel geometry at given places: a point, the line from one point through another, the plane through the
// origin with that normal and reference direction.
ZORQMILTag makePoint(const Point& at);
using jgeneric::testing::makeLine;
ZORQMILTag makePlane(const ZORQMILVector& origin, const ZORQMILVector& normal, const ZORQMILVector& reference);
// Puts the vertex on a new point.
void movePoint(ZORQMILTag vertex, const Point& to);
// A degree-1 B-spline curve through the points, made with the session's continuity check off.
ZORQMILTag makePolyline(const std::vector<Point>& points);

// The fault codes of the default body check, in the kernel's order.
using jgeneric::testing::faultCodes;
bool hasFault(ZORQMILTag body, int code);

std::vector<ZORQMILTag> facesOf(ZORQMILTag body);
// The number of faces of the bodies together.
int faceCount(const std::vector<ZORQMILTag>& bodies);
// The bodies that stand for a healed body: those of the healer's result list, or the body itself.
template <class Healer>
std::vector<ZORQMILTag> resultsOf(const Healer& healer, ZORQMILTag body) {
  const auto cocoon = healer.getCocoon();
  if (cocoon.isEmpty()) return {body};
  return {cocoon.begin(), cocoon.end()};
}
// The summed area of the faces of the bodies.
double areaOf(const std::vector<ZORQMILTag>& bodies);

// What a healer must keep of a sound body, entities and all; reading it checks that the body is clean.
struct SoundReading {
  std::vector<ZORQMILTag> faces, edges;
  double area = 0.0;
};
SoundReading readSound(ZORQMILTag body);
void expectUnchanged(const SoundReading& before, ZORQMILTag body);

// Sets the option "DeepHealing" for the length of a test.
void setDeepHealing(int level);

// A body as a test table names it.
struct Case {
  std::string name;
  std::function<ZORQMILTag()> make;
};

}  // namespace healing_testing

#include "zorcevent.h"

namespace healing_testing {

// The warnings fired while it lives.
class WarningCapture : public ZORCEventListener {
 public:
  WarningCapture();
  ~WarningCapture() override;
  void OnEvent(ZORCEvent& event) override;
  std::vector<std::string> warnings;
};

// The part each instance places.
std::vector<ZORQMILTag> partsOf(const std::vector<ZORQMILTag>& instances);

}  // namespace healing_testing

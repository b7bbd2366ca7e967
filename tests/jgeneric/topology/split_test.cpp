// Periodic faces cut at their seams and at equal fractions of the period: the body stays valid and keeps
// its volume (or a sheet its area), and the cuts lie where the period says.
#include <cmath>
#include <functional>
#include <set>

#include "topology/ps_bodytag.h"
#include "topology_fixture.h"

namespace {

using namespace topology_testing;
using namespace kernel::testing;

double thousandths(double u) { return std::round(u * 1000.0) / 1000.0 + 0.0; }

// The ends of the u ranges of the faces that do not lie on planes, to the nearest thousandth.
std::set<double> curvedFacesUEnds(ZORQMILTag body) {
  std::set<double> ends;
  for (ZORQMILTag face : listOf(ZORQMILBodyGetFaces, body)) {
    ZORQMILTag surface = ZORQMIL_NO_TAG;
    EXPECT_EQ(ZORQMILFaceGetSurface(face, &surface), ZORQMIL_OK);
    if (Ps_ClassOf(surface) == ZORQMIL_CLASS_PLANE) continue;
    ZORQMILSpan span;
    EXPECT_EQ(ZORQMILFaceGetSpan(face, &span), ZORQMIL_OK);
    for (double u : {span.umin, span.umax}) ends.insert(thousandths(u));
  }
  return ends;
}

ZORQMILTag cylinderSheet(double low, double high) {
  const ZORQMILSpan span{low, 0.0, high, 1.0};
  return makeSpanSheet(makeSurface(SurfaceKind::Cylinder, 1.0), &span);
}

struct SplitCase {
  const char* name;
  std::function<ZORQMILTag()> make;
  bool force;
  int pieces;
  size_t faces;
  std::set<double> uEnds;
};

TEST_F(Topology, PeriodicFacesAreCutAtTheirSeamsAndFractionsOfThePeriodAndTheBodyKeepsItsAmount) {
  const double pi = thousandths(M_PI), twoPi = thousandths(2 * M_PI);
  const double quarter = thousandths(M_PI / 2), threeQuarters = thousandths(3 * M_PI / 2);
  const SplitCase cases[] = {
      {"seamed cylinder in two", [] { return makeSeamedCylinder(1.0, 2.0).body; }, false, 2, 4, {0, pi, twoPi}},
      {"seamed cylinder at its seam only", [] { return makeSeamedCylinder(1.0, 2.0).body; }, false, 1, 3, {0, twoPi}},
      {"cylinder without a seam in two", [] { return makeSolidCylinder(1.0, 2.0).body; }, false, 2, 4, {0, pi, twoPi}},
      // Both ways, as the sphere closes one way with poles the other, then at the quarters.
      {"sphere", [] { return makeSolidSphere(1.5).body; }, false, 2, 8, {0, quarter, pi, threeQuarters, twoPi}},
      {"torus", [] { return makeSolidTorus(3.0, 1.0).body; }, false, 2, 4, {0, pi, twoPi}},
      {"a quarter of the period, not forced",
       [] { return cylinderSheet(2.5, 2.5 + M_PI / 2); },
       false,
       2,
       1,
       {2.5, thousandths(2.5 + M_PI / 2)}},
      {"a quarter of the period, forced",
       [] { return cylinderSheet(2.5, 2.5 + M_PI / 2); },
       true,
       2,
       2,
       {2.5, pi, thousandths(2.5 + M_PI / 2)}},
      {"across the seam",
       [] { return cylinderSheet(-0.5, 0.5); },
       false,
       2,
       2,
       {0, 0.5, thousandths(2 * M_PI - 0.5), twoPi}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ZORQMILTag body = c.make();
    const double amount = amountOf(body);
    as<Ps_BodyTag>(body)->splitPeriodics(c.force, c.pieces);
    takeAssertions();  // the sphere's cut at its pole makes no curve
    EXPECT_EQ(listOf(ZORQMILBodyGetFaces, body).size(), c.faces);
    EXPECT_EQ(curvedFacesUEnds(body), c.uEnds);
    EXPECT_EQ(faultsOf(body), 0);
    EXPECT_NEAR(amountOf(body), amount, 1e-9 * amount);
  }
}

}  // namespace

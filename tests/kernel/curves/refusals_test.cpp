// What the curve functions answer when they cannot do what is asked: the code, and outputs left
// as the caller preset them.
#include <functional>
#include <string>
#include <vector>

#include "api/testing.h"
#include "store/deletion.h"
#include "support/kernel/geometry_session.h"

namespace kernel::testing_geometry {
namespace {

// Provokes refusals from the curve functions and checks both the code returned and that the
// outputs keep their presets. A table pairs a name and a call with the expected code, and one
// parameterised test runs the calls, with two outputs at file scope standing in for the caller's
// variables. Small makers supply the polylines, circles and deleted curves that the calls need.
// Two further tests cover trimming under the session's check flags and inversion at the ends of an
// open curve.
ZORQMILTag polyline(std::vector<double> vertices, bool closedByte = false) {
  const int n = int(vertices.size()) / 3;
  std::vector<double> knots;
  std::vector<int> multiplicities;
  for (int i = 0; i < n; ++i) {
    knots.push_back(i);
    // End knots count twice and inner ones once, as a clamped polyline needs: three vertices give
    // knots 0, 1, 2 with multiplicities 2, 1, 2. Vertex i thus lies at parameter i, which the
    // intervals used below rely on.
    multiplicities.push_back(i == 0 || i == n - 1 ? 2 : 1);
  }
  ZORQMILBSplCrvDef def;
  def.degree = 1;
  def.nVertices = n;
  def.vertices = vertices.data();
  def.nKnots = n;
  def.knots = knots.data();
  def.multiplicities = multiplicities.data();
  def.closed = closedByte;
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateBSplineCurve(&def, &c), ZORQMIL_OK);
  return c;
}

ZORQMILTag unitCircle() {
  ZORQMILCircleDef def;
  def.radius = 1;
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateCircle(&def, &c), ZORQMIL_OK);
  return c;
}

// Gives a tag that did name a curve but no longer does, by deleting the curve straight from the
// session's store. This differs from tag 0, which never named one.
ZORQMILTag deadCurve() {
  const ZORQMILTag c = unitCircle();
  EXPECT_EQ(deleteEntities(runningSession()->store, {c}), Error::None);
  return c;
}

struct Refusal {
  std::string name;
  // Deferred, so that the entities it needs are made inside the running test and not while the
  // table is built.
  std::function<ZORQMILResult()> call;
  ZORQMILResult expected;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// Each call writes into presets that a refusal must leave alone.
ZORQMILTag tagOut = -7;
// Starts at a value that none of the calls would compute, so a stray write shows.
double numberOut = -1000;

const Refusal kRefusals[] = {
    {"EvaluateTagZero",
     [] {
       ZORQMILVector p[1];
       return ZORQMILEvaluateCurve(0, 0, 0, p);
     },
     ZORQMIL_ERR_NOT_AN_ENTITY},
    {"InvertDeadCurve",
     [] {
       const ZORQMILVector p{1, 0, 0};
       return ZORQMILInvertCurve(deadCurve(), &p, &numberOut);
     },
     ZORQMIL_ERR_NOT_AN_ENTITY},
    {"RecordOfALine",
     [] {
       ZORQMILLineDef def;
       ZORQMILTag line = 0;
       ZORQMILCreateLine(&def, &line);
       ZORQMILBSplCrvDef record;
       return ZORQMILGetBSplineCurve(line, &record);
     },
     ZORQMIL_ERR_WRONG_CLASS},
    {"CircleOfNoRadius",
     [] {
       ZORQMILCircleDef def;
       return ZORQMILCreateCircle(&def, &tagOut);
     },
     ZORQMIL_ERR_BAD_VALUE},
    {"KnotOfMultiplicityZero",
     [] {
       double vertices[] = {0, 0, 0, 1, 0, 0, 2, 1, 0};
       double knots[] = {0, 0.5, 1};
       int multiplicities[] = {2, 0, 2};
       ZORQMILBSplCrvDef def;
       def.degree = 1;
       def.nVertices = 3;
       def.vertices = vertices;
       def.nKnots = 3;
       def.knots = knots;
       def.multiplicities = multiplicities;
       return ZORQMILCreateBSplineCurve(&def, &tagOut);
     },
     ZORQMIL_ERR_BAD_VALUE},
    {"TrimOutsideTheBasis",
     [] {
       // The polyline has three vertices and so runs from 0 to 2; the interval starts inside it
       // and ends beyond it.
       const ZORQMILDomain beyond{0.5, 3};
       return ZORQMILCreateTrimCurve(polyline({0, 0, 0, 1, 0, 0, 2, 0, 0}), &beyond, &tagOut);
     },
     ZORQMIL_ERR_OUTSIDE_DOMAIN},
    {"TrimReversed",
     [] {
       // Refused even though a circle is periodic: a high end below the low one is not read as a
       // run across the seam.
       const ZORQMILDomain reversed{1, 0.5};
       return ZORQMILCreateTrimCurve(unitCircle(), &reversed, &tagOut);
     },
     ZORQMIL_ERR_BAD_INTERVAL},
    {"LengthOverAReversedInterval",
     [] {
       const ZORQMILDomain reversed{1, 0.5};
       return ZORQMILGetCurveLength(unitCircle(), &reversed, &numberOut, nullptr);
     },
     ZORQMIL_ERR_BAD_INTERVAL},
    {"ExactPolynomialCircle",
     [] {
       // No polynomial follows a circular arc exactly, so a tolerance of zero cannot be met.
       const ZORQMILDomain half{0, 3};
       return ZORQMILGetBSplineOfCurve(unitCircle(), &half, false, true, 0.0, &tagOut, nullptr);
     },
     ZORQMIL_ERR_TOLERANCE_NOT_MET},
    {"BSplineBeyondAnOpenCurve",
     [] {
       // The polyline starts at 0 and is not periodic, so there is nothing to wrap -1 onto.
       const ZORQMILDomain beyond{-1, 1};
       return ZORQMILGetBSplineOfCurve(polyline({0, 0, 0, 1, 0, 0}), &beyond, false, false, 1e-6, &tagOut, nullptr);
     },
     ZORQMIL_ERR_OUTSIDE_DOMAIN},
    {"TangentWhereTheCurveStands",
     [] {
       // The second and third vertices coincide, so the curve rests at (1, 0, 0) from 1 to 2. At
       // 1.5 its derivative is zero and gives no direction.
       ZORQMILVector p, d;
       return ZORQMILEvaluateCurveWithTangent(polyline({0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0}), 1.5, 0, &p, &d);
     },
     ZORQMIL_ERR_NO_TANGENT},
    // A sphere and a cylinder of one radius touch along the equator: no tangent is defined there.
    {"TangentWhereTheSurfacesTouch",
     [] {
       ZORQMILSphereDef sphere;
       sphere.radius = 1;
       ZORQMILCylinderDef cylinder;
       cylinder.radius = 1;
       ZORQMILTag s = 0, c = 0, equator = 0, touching = 0;
       const ZORQMILDomain round{0, 6.283185307179586};
       ZORQMILCreateSphere(&sphere, &s);
       ZORQMILCreateCylinder(&cylinder, &c);
       ZORQMILGetBSplineOfCurve(unitCircle(), &round, false, false, 1e-8, &equator, nullptr);
       EXPECT_EQ(kernel::testing::createIntersectionCurve(s, c, equator, &touching), ZORQMIL_OK);
       // The test body watches only the outputs at file scope, so this local preset is checked
       // here, before the code is returned.
       ZORQMILVector p{-1000, 0, 0}, d;
       // At a point of the equator both surfaces have the same radial normal. The cross product of
       // the normals, which would give the tangent, is zero.
       const ZORQMILResult r = ZORQMILEvaluateCurveWithTangent(touching, 1, 0, &p, &d);
       EXPECT_EQ(p.x, -1000);
       return r;
     },
     ZORQMIL_ERR_SINGULAR},
    {"ParameterCurveFromA3DCurve",
     [] {
       ZORQMILPCurveDef def;
       // The circle lies in space, while a parameter curve needs a 2D curve in the surface's
       // parameters.
       def.curve2D = unitCircle();
       ZORQMILPlaneDef plane;
       ZORQMILCreatePlane(&plane, &def.surface);
       return ZORQMILPCurveCreate(&def, &tagOut);
     },
     ZORQMIL_ERR_WRONG_CLASS},
};

class CurveRefusals : public GeometrySession, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CurveRefusals, AnswerTheirCodeAndLeaveThePresets) {
  // The outputs are shared by the cases, so they are preset again; otherwise one case's stray
  // write would also fail later ones run in the same process.
  tagOut = -7;
  numberOut = -1000;
  EXPECT_EQ(GetParam().call(), GetParam().expected);
  EXPECT_EQ(tagOut, -7);
  EXPECT_EQ(numberOut, -1000);
}

INSTANTIATE_TEST_SUITE_P(Kernel, CurveRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return info.param.name; });

// A trimmed curve is checked as the session's flags say: refused for a kink or a crossing with
// the checks on, made with them off.
TEST_F(GeometrySession, TrimmedCurvesFollowTheSessionsChecks) {
  // The corner at (1, 0, 0) lies at parameter 1, inside the trimmed part 0.5 to 1.5.
  const ZORQMILTag kinked = polyline({0, 0, 0, 1, 0, 0, 1, 1, 0});
  // The first and third segments cross at (1, 1, 0), at parameters 0.5 and 2.5, both inside the
  // trimmed part 0 to 3.
  const ZORQMILTag crossing = polyline({0, 0, 0, 2, 2, 0, 2, 0, 0, 0, 2, 0});
  const ZORQMILDomain kinkedPart{0.5, 1.5}, crossingPart{0, 3};
  ZORQMILTag trimmed = 0;
  settings().selfIntersectionCheck = false;
  EXPECT_EQ(ZORQMILCreateTrimCurve(kinked, &kinkedPart, &trimmed), ZORQMIL_ERR_CONTINUITY_REFUSED);
  // The crossing polyline has corners too, so the continuity check must be off for its refusal to
  // come from the crossing.
  settings().continuityCheck = false;
  settings().selfIntersectionCheck = true;
  EXPECT_EQ(ZORQMILCreateTrimCurve(kinked, &kinkedPart, &trimmed), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILCreateTrimCurve(crossing, &crossingPart, &trimmed), ZORQMIL_ERR_SELF_INTERSECTING);
  settings().selfIntersectionCheck = false;
  EXPECT_EQ(ZORQMILCreateTrimCurve(crossing, &crossingPart, &trimmed), ZORQMIL_OK);
}

// Callers compare the parameters of a curve's ends exactly.
TEST_F(GeometrySession, TheEndsOfAnOpenCurveInvertToTheEndsExactly) {
  const ZORQMILTag curve = polyline({0, 0, 0, 1, 0, 0, 1, 1, 0});
  // The last point lies off the curve; the nearest point of the curve is its start, so it must
  // give exactly 0 as well.
  for (const auto& [point, end] : {std::pair{ZORQMILVector{0, 0, 0}, 0.0}, std::pair{ZORQMILVector{1, 1, 0}, 2.0},
                                   std::pair{ZORQMILVector{-1, -1, 0}, 0.0}}) {
    double t = -1000;
    ASSERT_EQ(ZORQMILInvertCurve(curve, &point, &t), ZORQMIL_OK);
    EXPECT_EQ(t, end);
  }
}

}  // namespace
}  // namespace kernel::testing_geometry

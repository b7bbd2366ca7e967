// Tag 0 and dead tags, given to every function that takes a curve or surface: a non-zero result,
// and outputs left as the caller preset them.
#include <functional>
#include <string>

#include "store/deletion.h"
#include "support/kernel/geometry_session.h"

namespace kernel::testing_geometry {
namespace {

// One set of outputs shared by all the calls, each using the fields it needs. The presets are
// values that a call would hardly write by itself, so a change betrays a write even when the call
// returns an error.
struct Outputs {
  ZORQMILTag tag = -7;
  int count = -7;
  double number = -1000;
  ZORQMILVector vector{-1000, -1000, -1000};
  ZORQMILDomain domain{-1000, -1000};
  ZORQMILUVPoint uv{-1000, -1000};
  ZORQMILTag* tags = nullptr;
  double* numbers = nullptr;

  // Exact comparison of the doubles is right here, since a preset nobody wrote to keeps its very
  // value. Structures are judged by their first member, arrays by their pointer still being null.
  bool untouched() const {
    return tag == -7 && count == -7 && number == -1000 && vector.x == -1000 && domain.low == -1000 && uv.u == -1000 &&
           !tags && !numbers;
  }
};

// The name becomes the end of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
struct Call {
  std::string name;
  std::function<ZORQMILResult(ZORQMILTag, Outputs&)> call;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Call.
// Failures then print the name instead of the object's bytes.
void PrintTo(const Call& c, std::ostream* os) { *os << c.name; }

// Well-formed arguments shared by the table, named so that their addresses can be passed. With
// them in order, the tag is what remains to be refused.
const ZORQMILDomain kInterval{0, 1};
const ZORQMILVector kPoint{1, 2, 3};
const ZORQMILUVPoint kUV{0.5, 0.5};
const ZORQMILSpan kSpan{0, 0, 1, 1};

// Each entry passes the tag under test wherever its function wants a curve or surface, twice where
// it takes two, and directs the results into Outputs.
const Call kCalls[] = {
    {"Evaluate", [](ZORQMILTag t, Outputs& o) { return ZORQMILEvaluateCurve(t, 0, 0, &o.vector); }},
    {"EvaluateWithTangent",
     [](ZORQMILTag t, Outputs& o) { return ZORQMILEvaluateCurveWithTangent(t, 0, 0, &o.vector, &o.vector); }},
    {"Invert", [](ZORQMILTag t, Outputs& o) { return ZORQMILInvertCurve(t, &kPoint, &o.number); }},
    {"Domain", [](ZORQMILTag t, Outputs& o) { return ZORQMILGetCurveDomain(t, &o.domain); }},
    {"Length", [](ZORQMILTag t, Outputs& o) { return ZORQMILGetCurveLength(t, &kInterval, &o.number, &o.domain); }},
    {"Box",
     [](ZORQMILTag t, Outputs& o) {
       // The axes and half sizes have no presets and are not examined; this call is judged by the
       // vector and the count.
       ZORQMILVector axes[3];
       double half[3];
       return ZORQMILGetCurveBox(t, &kInterval, &o.vector, axes, half, &o.count);
     }},
    {"Points",
     [](ZORQMILTag t, Outputs& o) {
       return ZORQMILCurveGetPoints(t, &kInterval, true, 0, 0, 0, &o.count, nullptr, &o.numbers);
     }},
    {"CommonSurfaces", [](ZORQMILTag t, Outputs& o) { return ZORQMILGetCurveCommonSurfs(t, &o.count, &o.tags); }},
    {"Reverse", [](ZORQMILTag t, Outputs& o) { return ZORQMILReverseCurve(t, &o.tag); }},
    {"BSplineOf",
     [](ZORQMILTag t, Outputs& o) {
       return ZORQMILGetBSplineOfCurve(t, &kInterval, false, false, 1e-6, &o.tag, nullptr);
     }},
    {"G1Breaks",
     [](ZORQMILTag t, Outputs& o) { return ZORQMILFindG1DiscontinuityOnBSplineCurve(t, &o.count, &o.numbers); }},
    {"Trim", [](ZORQMILTag t, Outputs& o) { return ZORQMILCreateTrimCurve(t, &kInterval, &o.tag); }},
    {"Intersect",
     [](ZORQMILTag t, Outputs& o) {
       return ZORQMILCurveIntersectCurve(t, &kInterval, t, &kInterval, nullptr, &o.count, nullptr, &o.numbers, nullptr,
                                         nullptr);
     }},
    {"Distance",
     [](ZORQMILTag t, Outputs& o) {
       ZORQMIRangeResultEnm r;
       ZORQMILRangeSingleReport report;
       // The report is a local structure, so its distance gets the same preset as the number and
       // is copied there afterwards. An untouched report leaves -1000 in place, and a written one
       // shows up in untouched().
       report.distance = -1000;
       const ZORQMILResult result = ZORQMILGeomGetMinDistanceFromVector(t, &kPoint, nullptr, &r, &report);
       o.number = report.distance;
       return result;
     }},
    {"EvaluateSurface",
     [](ZORQMILTag t, Outputs& o) { return ZORQMILEvaluateSurface(t, &kUV, 0, 0, false, &o.vector); }},
    {"Normal",
     [](ZORQMILTag t, Outputs& o) { return ZORQMILSurfaceEvalWithNormal(t, &kUV, 0, 0, false, &o.vector, &o.vector); }},
    {"Curvature",
     [](ZORQMILTag t, Outputs& o) {
       return ZORQMILSurfaceEvalCurvature(t, &kUV, &o.vector, nullptr, nullptr, &o.number, nullptr);
     }},
    {"InvertOnSurface", [](ZORQMILTag t, Outputs& o) { return ZORQMILInvertOnSurface(t, &kPoint, &o.uv); }},
    {"Span",
     [](ZORQMILTag t, Outputs& o) {
       // Preset and carried back through the number, as with the distance above.
       ZORQMILSpan span{-1000, -1000, -1000, -1000};
       const ZORQMILResult r = ZORQMILSurfaceGetSpan(t, &span);
       o.number = span.umin;
       return r;
     }},
    {"Convert",
     [](ZORQMILTag t, Outputs& o) {
       return ZORQMILSurfaceConvertToBSpline(t, &kSpan, false, true, 1e-6, &o.tag, nullptr);
     }},
    {"UIso", [](ZORQMILTag t, Outputs& o) { return ZORQMILSurfaceUIsoparamCurve(t, 0.5, &o.tag); }},
    {"VIsoBSpline", [](ZORQMILTag t, Outputs& o) { return ZORQMILCreateBSplSrfVIsoparamBSpline(t, 0.5, &o.tag); }},
    {"Offset", [](ZORQMILTag t, Outputs& o) { return ZORQMILCreateOffsetSurface(1, t, &o.tag); }},
    {"SurfaceG1Breaks",
     [](ZORQMILTag t, Outputs& o) {
       // Both directions write to the same count and array. That is enough here, because a write
       // for either one already breaks the presets.
       return ZORQMILBSurfaceFindG1Discontinuity(t, &o.count, &o.numbers, &o.count, &o.numbers);
     }},
    {"IntersectSurfaces",
     [](ZORQMILTag t, Outputs& o) { return ZORQMILSurfaceIntersectSurface(t, t, &o.count, &o.tags); }},
    {"Project",
     [](ZORQMILTag t, Outputs& o) {
       return ZORQMILCreatePCurveFromCurveAndSurface(t, &kInterval, t, false, true, 1e-6, &o.count, &o.tags);
     }},
    {"Embed", [](ZORQMILTag t, Outputs& o) { return ZORQMILCurveEmbedOnSurface(t, t, &o.count, &o.tags); }},
    {"PCurveData",
     [](ZORQMILTag t, Outputs& o) {
       ZORQMILPCurveDef def;
       // The same preset as the tag in Outputs, so that copying it back changes nothing unless the
       // call wrote to it.
       def.curve2D = -7;
       const ZORQMILResult r = ZORQMILPCurveGetData(t, &def);
       o.tag = def.curve2D;
       return r;
     }},
};

// Adds only the parameter interface, because the session fixture already brings the GoogleTest
// base that TestWithParam would bring a second time.
class DeadTags : public GeometrySession, public ::testing::WithParamInterface<Call> {};

TEST_P(DeadTags, AnswerAnErrorAndLeaveThePresets) {
  ZORQMILCircleDef def;
  def.radius = 1;
  ZORQMILTag dead = 0;
  ASSERT_EQ(ZORQMILCreateCircle(&def, &dead), ZORQMIL_OK);
  // Asserted, since with the circle still alive the calls below would be testing something else.
  // Nothing is created between this and the calls, so the tag cannot have been given to a new
  // entity.
  ASSERT_EQ(deleteEntities(runningSession()->store, {dead}), Error::None);
  for (ZORQMILTag tag : {ZORQMIL_NO_TAG, dead}) {
    // Fresh for each tag, so that a write made for tag 0 is not blamed on the dead one.
    Outputs out;
    // Functions for surfaces get the tag of a former circle too and must still answer that it is
    // no entity, not that its class is wrong.
    EXPECT_EQ(GetParam().call(tag, out), ZORQMIL_ERR_NOT_AN_ENTITY) << "tag " << tag;
    EXPECT_TRUE(out.untouched()) << "tag " << tag;
  }
}

// Gives one test for each entry, such as Kernel/DeadTags.AnswerAnErrorAndLeaveThePresets/Evaluate,
// so a new function needs only a new line in the table.
INSTANTIATE_TEST_SUITE_P(Kernel, DeadTags, ::testing::ValuesIn(kCalls),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kernel::testing_geometry

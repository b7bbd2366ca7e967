// Every kernel curve class read into the framework and written back into the kernel, under the identity, a
// reversal of the parameter, a scaling rotation and a mirror: the written curve runs through the same points
// in the same direction, and an approximated one stays within its tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "kernelcurves.h"
#include "ps_curve.h"
#include "ps_pcurve.h"
#include "support/jgeneric/component.h"
#include "writing/ps_curvexltr.h"
#include "writing/ps_pcurvecreator.h"
#include "zorqmorph.h"

namespace {

using jgeneric::testing::LoadedComponent;
using namespace curves;

// These morphs live at namespace scope because each Case keeps a pointer to one, not a copy, and
// the test reads it through that pointer later.
const ZORQMorph3D kIdentity;
const ZORQMorph3D kScaledTurn(ZORQAffine3D::Rotation(ZORQPoint3D(1, 1, 0), 0.7), ZORQPoint3D(0.5, -1, 2), 2.0);
// The matrix has determinant -1, so it turns a right-handed frame into a left-handed one, which no
// rotation can do.
const ZORQMorph3D kMirror(ZORQAffine3D(1, 0, 0, 0, 1, 0, 0, 0, -1), ZORQPoint3D(0, 3, 0), 1.0);

// One row of the test table. The tolerance is an absolute distance measured after the morph, so a
// morph that enlarges the curve enlarges the error as well.
struct Case {
  const char* name;
  std::function<KernelCurve()> make;
  const ZORQMorph3D* morph;
  bool reversed;
  double tolerance;
};

class EveryCurve : public LoadedComponent, public ::testing::WithParamInterface<Case> {};

TEST_P(EveryCurve, ComesBackThroughTheSamePointsInTheSameDirection) {
  const Case& c = GetParam();
  const KernelCurve kernel = c.make();
  ASSERT_NE(kernel.tag, ZORQMIL_NO_TAG);
  // Under the reversal the outer parameter t stands for the kernel parameter -t, so the range has
  // to be negated along with it: [0, 4] would become [-4, 0].
  const Gk_Domain outer = c.reversed ? -kernel.domain : kernel.domain;
  ZORQCurve3DHandle framework = ZORQCurve3D::Create(new Ps_BaseCurve(Ps_AsTag<Ps_CurveTag>(kernel.tag), kernel.domain),
                                                    c.reversed ? Gk_LinMap::reversal() : Gk_LinMap());
  Ps_CurveTranslator translator(*c.morph, outer, false);
  // The traversal hands the curve's definition to the translator, which writes the kernel curve.
  // The tag and the domain can only be read after it.
  framework->traverse(&translator);
  const ZORQMILTag written = translator.getCurve();
  ASSERT_NE(written, ZORQMIL_NO_TAG);
  // The written curve may run over another range than the outer one, so the two are compared at
  // equal fractions of their ranges and not at equal parameters.
  const Gk_Domain writtenDomain = translator.getDomain();
  // The step 0.125 is a binary fraction, so the sum reaches 1.0 without rounding and the far end
  // is tested too: nine samples in all.
  for (double f = 0.0; f <= 1.0; f += 0.125) {
    const double t = outer.locate(f);
    ZORQMILVector originalTangent, writtenTangent;
    const ZORQPoint3D expected = c.morph->ApplyToPoint(p3(at(kernel.tag, c.reversed ? -t : t, &originalTangent)));
    const ZORQPoint3D got = p3(at(written, writtenDomain.locate(f), &writtenTangent));
    EXPECT_LT((got - expected).Length(), c.tolerance) << "at fraction " << f;
    // Scaling and a new parameter range change the tangent's length, so only directions are
    // compared. The derivative of C(-t) is -C'(-t), hence the sign for reversed curves.
    const ZORQPoint3D expectedTangent =
        c.morph->ApplyToDirection(p3(originalTangent)).Normalized() * (c.reversed ? -1.0 : 1.0);
    // A cosine of 0.99 allows about 8 degrees of deviation, while a curve written the wrong way
    // round gives a value near -1.
    EXPECT_GT(p3(writtenTangent).Normalized().Dot(expectedTangent), 0.99) << "at fraction " << f;
  }
}

constexpr double kExact = 1e-9;
constexpr double kApproximation = 1e-5;

// The last case gets twice the approximation tolerance because its morph scales by 2. The names
// become the suffixes of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Curves, EveryCurve,
    ::testing::Values(
        Case{"Line", line, &kIdentity, false, kExact}, Case{"ReversedLine", line, &kIdentity, true, kExact},
        Case{"ScaledLine", line, &kScaledTurn, false, kExact}, Case{"Circle", circle, &kIdentity, false, kExact},
        Case{"MirroredCircle", circle, &kMirror, false, kExact}, Case{"Ellipse", ellipse, &kIdentity, false, kExact},
        Case{"ReversedEllipse", ellipse, &kIdentity, true, kExact},
        Case{"ScaledEllipse", ellipse, &kScaledTurn, false, kExact},
        Case{"MirroredEllipse", ellipse, &kMirror, false, kExact}, Case{"Cubic", cubic, &kIdentity, false, kExact},
        Case{"CubicPiece", cubicPiece, &kIdentity, false, kApproximation},
        Case{"ReversedCubic", cubic, &kIdentity, true, kExact}, Case{"ScaledCubic", cubic, &kScaledTurn, false, kExact},
        Case{"MirroredCubic", cubic, &kMirror, false, kExact}, Case{"Rational", rational, &kIdentity, false, kExact},
        Case{"ScaledRational", rational, &kScaledTurn, false, kExact},
        Case{"Periodic", periodic, &kIdentity, false, kExact},
        Case{"ReversedPeriodic", periodic, &kIdentity, true, kExact},
        Case{"TrimmedCircle", trimmedCircle, &kIdentity, false, kApproximation},
        Case{"ReversedTrimmedCircle", trimmedCircle, &kIdentity, true, kApproximation},
        Case{"IntersectionCurve", sphereCut, &kIdentity, false, kApproximation},
        Case{"MirroredIntersectionCurve", sphereCut, &kMirror, false, kApproximation},
        Case{"CurveOnSurface", curveOnCylinder, &kIdentity, false, kApproximation},
        Case{"ScaledCurveOnSurface", curveOnCylinder, &kScaledTurn, false, 2 * kApproximation}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// A parameter-plane B-spline read through its owning wrapper and written back as a parameter curve.
class ParameterCurve : public LoadedComponent {};

TEST_F(ParameterCurve, ComesBackThroughTheSamePoints) {
  // The plain curve has four plane points and eight knots, which makes it a cubic (8 - 4 - 1 = 3).
  // The second pass repeats the check with a rational curve.
  for (bool rational : {false, true}) {
    const KernelCurve kernel =
        rational ? rational2D()
                 : bspline(2, {0, 0, 1, 2, 3, 2, 4, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, false, Gk_Domain(0, 1));
    ZORQBaseCurve2DHandle read = new Ps_BasePCurve(Ps_AsTag<Ps_PCurveTag>(kernel.tag));
    Ps_PCurveTranslator translator(kernel.domain, Gk_BiLinMap(), Gk_SurfApproxInfoHandle());
    read->traverse(&translator);
    ASSERT_NE(translator.getCurve(), ZORQMIL_NO_TAG);
    // Both curves are evaluated at the same t, so this also requires that the default maps leave
    // the parametrization unchanged.
    for (double t = 0.0; t <= 1.0; t += 0.25) {
      ZORQMILVector tangent;
      EXPECT_LT((p3(at(translator.getCurve(), t, &tangent)) - p3(at(kernel.tag, t, &tangent))).Length(), kExact);
    }
  }
}

}  // namespace

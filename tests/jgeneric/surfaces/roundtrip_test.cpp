// Every kernel surface class read into the framework and written back into the kernel, forward and reversed,
// under the identity, a scaling turn and a mirror: the framework's definition runs through the kernel's points
// at the parameters its map gives, the written surface runs through the same points with the same side
// outward, and a B-spline extraction stays within its tolerance at the kernel's own parameters.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "geometry/ps_surfacetag.h"
#include "gk_surfacecallback3.h"
#include "gk_surfacedefs3.h"
#include "jmil/entity.h"
#include "jmil/measure.h"
#include "kernelsurfaces.h"
#include "ps_surface.h"
#include "support/jgeneric/component.h"
#include "writing/ps_surfacexltr.h"
#include "zorqmorph.h"

namespace {

using jgeneric::testing::LoadedComponent;
using namespace surfaces;

const ZORQMorph3D kIdentity;
// The axis is slanted, so the turn moves the x, y and z directions alike and an analytic surface's
// axes cannot come through unchanged. The scale of 2 shows up lengths that were not scaled.
const ZORQMorph3D kScaledTurn(ZORQAffine3D::Rotation(ZORQPoint3D(1, 1, 0), 0.7), ZORQPoint3D(0.5, -1, 2), 2.0);
// Negates z, so its determinant is -1. Cross products change handedness under it, which a rotation
// cannot bring about.
const ZORQMorph3D kMirror(ZORQAffine3D(1, 0, 0, 0, 1, 0, 0, 0, -1), ZORQPoint3D(0, 3, 0), 1.0);

struct Case {
  const char* name;
  KernelSurface (*make)();
  int kernelClass;
  // The word that Definition records, which need not match the kernel class: a cylinder arrives
  // through the cone callback and a sphere through the ellipsoid one.
  const char* definition;
};

const Case kCases[] = {
    {"plane", plane, ZORQMIL_CLASS_PLANE, "plane"},
    {"cylinder", cylinder, ZORQMIL_CLASS_CYLINDER, "cone"},
    {"cone", cone, ZORQMIL_CLASS_CONE, "cone"},
    {"apexCone", apexCone, ZORQMIL_CLASS_CONE, "cone"},
    {"sphere", sphere, ZORQMIL_CLASS_SPHERE, "ellipsoid"},
    {"torus", torus, ZORQMIL_CLASS_TORUS, "torus"},
    {"lemon", lemon, ZORQMIL_CLASS_TORUS, "torus"},
    {"rational", rationalBSurface, ZORQMIL_CLASS_BSURFACE, "bspline"},
    {"periodic", periodicBSurface, ZORQMIL_CLASS_BSURFACE, "bspline"},
    {"offset", offset, ZORQMIL_CLASS_OFFSET_SURFACE, "offset"},
    {"swept", swept, ZORQMIL_CLASS_SWEPT_SURFACE, "swept"},
    {"spun", spun, ZORQMIL_CLASS_SPUN_SURFACE, "spun"},
};

struct Placing {
  const char* name;
  const ZORQMorph3D* morph;
  // The orientation given to the framework surface; false makes the side opposite to Pu x Pv the
  // outward one.
  bool sense;
};

const Placing kPlacings[] = {
    {"asIs", &kIdentity, true},
    {"reversed", &kIdentity, false},
    {"scaledTurn", &kScaledTurn, true},
    {"mirroredReversed", &kMirror, false},
};

// Keeps what the surface handed over: its kind and how to evaluate it at the definition's parameters.
class Definition : public Gk_SurfaceCallback3 {
 public:
  std::string kind;
  // Empty until a callback has run, so kind has to be checked before it is called.
  std::function<ZORQPoint3D(double, double)> eval;

  void doCallback(const ZORQConstRadiusRBBlendDef&, bool) override { kind = "blend"; }
  void doCallback(const Gk_OffsetSurface3Def& d, bool) override { keep(d, "offset"); }
  void doCallback(const Gk_SweptSurface3Def& d, bool) override { keep(d, "swept"); }
  void doCallback(const Gk_SpunSurface3Def& d, bool) override { keep(d, "spun"); }
  void doCallback(const Gk_Torus3Def& d, bool) override { keep(d, "torus"); }
  void doCallback(const Gk_Cone3Def& d, bool) override { keep(d, "cone"); }
  void doCallback(const Gk_Ellipsoid3Def& d, bool) override { keep(d, "ellipsoid"); }
  void doCallback(const Gk_BSSurface3Def& d, bool) override { keep(d, "bspline"); }
  void doCallback(const Gk_Plane3Def& d, bool) override { keep(d, "plane"); }

 private:
  template <class Def>
  void keep(const Def& def, const char* name) {
    kind = name;
    // The definition is captured by value because eval is called after traverse() has returned,
    // when the reference passed to the callback may no longer be valid.
    eval = [def](double u, double v) { return def.eval(u, v); };
  }
};

// The parameters and distance of the point of the surface nearest to the point.
ZORQMILRangeSingleReport nearest(ZORQMILTag surface, const ZORQPoint3D& p) {
  const ZORQMILVector from{p[0], p[1], p[2]};
  ZORQMILGeomRangeVectorOpt options;
  ZORQMIRangeResultEnm found = ZORQMIL_RANGE_NOT_FOUND;
  ZORQMILRangeSingleReport report;
  ZORQMILGeomGetMinDistanceFromVector(surface, &from, &options, &found, &report);
  // The report's u and v are parameters of the searched surface, so they can be passed straight to
  // at() for the normal there.
  return report;
}

// A 5 x 5 grid over the sample rectangle.
void forGrid(const ZORQMILSpan& s, const std::function<void(double, double)>& visit) {
  // Both ends are visited: a range from 0 to 2 is sampled at 0, 0.5, 1, 1.5 and 2.
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 4; ++j) visit(s.umin + (s.umax - s.umin) * i / 4.0, s.vmin + (s.vmax - s.vmin) * j / 4.0);
}

class EveryClass : public LoadedComponent, public ::testing::WithParamInterface<Case> {};

TEST_P(EveryClass, ReadsItsDefinitionAtTheMappedParameters) {
  const Case& c = GetParam();
  const KernelSurface kernel = c.make();
  ASSERT_EQ(classOf(kernel.tag), c.kernelClass);
  Ps_BaseSurface base(Ps_AsTag<Ps_SurfaceTag>(kernel.tag), Gk_Span());
  // The extra reference keeps the count above zero when a handle taken during the traversal lets
  // go; a count of zero would delete an object that was not made with new.
  base.RaiseReference();  // lives on the stack
  Definition def;
  base.traverse(&def);
  ASSERT_EQ(def.kind, c.definition);
  forGrid(kernel.sample, [&](double u, double v) {
    // The map leads from the definition's parameters to the kernel's, so the kernel's (u, v) has
    // to be inverted before the definition is evaluated.
    const ZORQPoint2D q = def.getMap().invert(ZORQPoint2D(u, v));
    EXPECT_LT((def.eval(q[0], q[1]) - at(kernel.tag, u, v)).Length(), 1e-9) << u << ", " << v;
  });
}

class EverySurface : public LoadedComponent, public ::testing::WithParamInterface<std::tuple<Case, Placing>> {};

TEST_P(EverySurface, ComesBackThroughTheSamePointsWithTheSameSideOut) {
  const auto& [c, placing] = GetParam();
  const KernelSurface kernel = c.make();
  Gk_Surface3Handle framework =
      Gk_Surface3::Create(new Ps_BaseSurface(Ps_AsTag<Ps_SurfaceTag>(kernel.tag), Gk_Span()), placing.sense);
  Ps_SurfaceTranslator translator(*placing.morph);
  framework->traverse(&translator);
  const ZORQMILTag written = translator.getSurface();
  ASSERT_NE(written, ZORQMIL_NO_TAG);
  // The translator's sense tells whether the written surface's own normal points outward; as a
  // factor it turns that normal to the outward side.
  const double side = translator.getSense() ? 1.0 : -1.0;
  forGrid(kernel.sample, [&](double u, double v) {
    ZORQPoint3D normal;
    const ZORQPoint3D expected = placing.morph->ApplyToPoint(at(kernel.tag, u, v, &normal));
    // The normal is carried along as a direction, which is valid because the placings only turn,
    // mirror and scale evenly. Under the mirror, Pu = x and Pv = y keep their cross product z, but
    // the carried normal is -z, so the written sense has to make up the difference.
    const ZORQPoint3D outward = placing.morph->ApplyToDirection(normal).Normalized() * (placing.sense ? 1.0 : -1.0);
    // The written surface may be parametrised differently, so its parameters are searched for
    // instead of reusing u and v.
    const ZORQMILRangeSingleReport near = nearest(written, expected);
    EXPECT_LT(near.distance, 1e-7) << u << ", " << v;
    ZORQPoint3D writtenNormal;
    at(written, near.u, near.v, &writtenNormal);
    // The bound is a cosine and allows about 8 degrees; a surface with the wrong side out gives a
    // value near -1.
    EXPECT_GT((side * writtenNormal).Dot(outward), 0.99) << u << ", " << v;
  });
}

TEST_P(EveryClass, ExtractsANetWithinItsToleranceAtTheKernelParameters) {
  const Case& c = GetParam();
  const KernelSurface kernel = c.make();
  const Gk_Span span(Gk_Domain(kernel.sample.umin, kernel.sample.umax),
                     Gk_Domain(kernel.sample.vmin, kernel.sample.vmax));
  const ZORQBSplineNetDef3D net = Ps_AsTag<Ps_SurfaceTag>(kernel.tag)->bspline(span);
  // Degree 0 is the mark of a failed conversion, and such a net must not be evaluated.
  ASSERT_GT(net.uDegree(), 0);
  forGrid(kernel.sample, [&](double u, double v) {
    // No map is applied here: the net has to keep the kernel's parametrisation, not just its
    // shape.
    EXPECT_LT((net.eval(u, v) - at(kernel.tag, u, v)).Length(), 1e-5) << u << ", " << v;
  });
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, which binds the name column of the tables.
INSTANTIATE_TEST_SUITE_P(Surfaces, EveryClass, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Surfaces, EverySurface,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(kPlacings)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace

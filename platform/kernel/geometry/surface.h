// The kernel's surfaces: immutable, shared through SurfaceRef.
//
// Evaluation writes the mixed partial derivatives ∂^i_u ∂^j_v at index i + j·(nu + 1). The normal
// is Pu × Pv made unit, with its limit at poles and apexes. Transformation keeps the parameters,
// except that lengths scale, and that a mirror makes the rotational surfaces (cylinder, cone,
// sphere, torus) run u the other way, u' = −u, so that their normals stay outward; other
// surfaces keep their parameters under a mirror, and their normal Pu × Pv is then the opposite of
// the image of the old one (parameterScale() tells which applies).
#pragma once

#include <memory>
#include <vector>

#include "geometry/curve.h"
#include "geometry/parameter.h"
#include "geometry/vector.h"

namespace kernel {

class Surface;
class BSplineSurface;
using SurfaceRef = std::shared_ptr<const Surface>;

struct SurfacePoint {
  UV uv;
  Vec3 point;
  double distance = 0;
};

// Principal curvatures (signed against the normal: a sphere has −1/ρ with its outward normal)
// and their unit directions.
struct SurfaceCurvature {
  Vec3 normal;
  double k1 = 0, k2 = 0;
  Vec3 direction1, direction2;
};

struct BSplineSurfaceFit {
  std::shared_ptr<const BSplineSurface> surface;
  bool exact = false;
};

// Parameters where the normal direction breaks, ascending, for each direction.
struct SurfaceG1Breaks {
  std::vector<double> u, v;
};

class Surface : public std::enable_shared_from_this<Surface> {
 public:
  virtual ~Surface() = default;

  virtual ZORQMILClassEnm classCode() const = 0;
  virtual SurfaceRange range() const = 0;
  virtual void evaluate(double u, double v, int nu, int nv, Vec3* out) const = 0;

  Vec3 point(double u, double v) const;
  std::vector<Vec3> derivatives(double u, double v, int nu, int nv) const;
  // The point with its derivatives up to the second order in all, which is what Newton's method
  // on the surface needs, without the mixed third and fourth ones of derivatives(u, v, 2, 2).
  struct SecondOrder {
    Vec3 p, u, v, uu, uv, vv;
  };
  virtual SecondOrder secondOrder(double u, double v) const;
  virtual Vec3 normal(double u, double v) const;
  SurfaceCurvature curvature(double u, double v) const;

  // The nearest point over the whole range.
  virtual SurfacePoint nearest(const Vec3& p) const;
  SurfacePoint nearestWithin(const Vec3& p, const Span& span) const;
  // The nearest point to p found by a local search from the seed, within the span.
  SurfacePoint polish(const Vec3& p, const UV& seed, const Span& within) const;
  virtual Box box(const Span& span) const;

  virtual SurfaceRef transformed(const Transform& t) const = 0;
  // The factors (su, sv) by which transformed(t) maps parameters: (u, v) becomes (su·u, sv·v).
  virtual UV parameterScale(const Transform&) const { return {1, 1}; }
  virtual BSplineSurfaceFit toBSpline(const Span& span, double tolerance) const;
  // The curve of constant u, running with v (null where it collapses to a point), and the curve
  // of constant v, running with u.
  virtual CurveRef isoU(double u) const;
  virtual CurveRef isoV(double v) const;
  virtual SurfaceG1Breaks g1Breaks() const { return {}; }

  SurfaceRef ref() const { return shared_from_this(); }

 protected:
  virtual int sampleCount() const { return 24; }
  // The normal where Pu × Pv vanishes: the limit from inside the range.
  Vec3 limitNormal(double u, double v) const;

 private:
  // The points of an even grid over the whole range, where every global search starts; made on first use.
  struct Samples;
  // What is found once about the whole range: the grid, and the box (which every geometry check
  // asks for, and which costs a fine grid and a search at each extreme). A copy starts without
  // them, so that a copy changed before it is shared never answers from the old one.
  struct WholeRangeCache {
    std::shared_ptr<const Samples> samples;
    std::shared_ptr<const Box> box;
    WholeRangeCache() = default;
    WholeRangeCache(const WholeRangeCache&) {}
    WholeRangeCache& operator=(const WholeRangeCache&) {
      samples.reset();
      box.reset();
      return *this;
    }
  };
  const Samples& wholeRange() const;
  Box boxWithin(const Span& span) const;
  mutable WholeRangeCache wholeRange_;
};

}  // namespace kernel

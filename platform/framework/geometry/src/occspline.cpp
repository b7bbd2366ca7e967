/*
 * Hands degree elevation and knot removal to Open CASCADE. A spline is copied and clamped,
 * converted to a Geom_BSplineCurve, changed there and converted back, so results come back
 * clamped.
 */
#include "occspline.h"

#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Pnt.hxx>

#include <cmath>

namespace zorq_geometry {

namespace {

// Only clamped curves go through here: Open CASCADE reads a non-periodic knot vector as clamped.
Handle(Geom_BSplineCurve) toOcc(const Spline& c) {
  int n = static_cast<int>(c.poles.size());
  TColgp_Array1OfPnt poles(1, n);
  TColStd_Array1OfReal weights(1, n);
  for (int i = 0; i < n; ++i) {
    Vec3 p = cartesian(c.poles[i]);
    poles.SetValue(i + 1, gp_Pnt(p[0], p[1], p[2]));
    weights.SetValue(i + 1, c.poles[i][3]);
  }
  // Open CASCADE wants distinct rising knots with multiplicities: 0,0,0,1,2,2,2 becomes 0,1,2 with
  // 3,1,3. Only exactly equal knots are merged.
  std::vector<double> distinct;
  std::vector<int> mults;
  for (double k : c.knots) {
    if (!distinct.empty() && k == distinct.back()) {
      ++mults.back();
    } else {
      distinct.push_back(k);
      mults.push_back(1);
    }
  }
  TColStd_Array1OfReal knots(1, static_cast<int>(distinct.size()));
  TColStd_Array1OfInteger multiplicities(1, static_cast<int>(distinct.size()));
  for (size_t i = 0; i < distinct.size(); ++i) {
    knots.SetValue(static_cast<int>(i) + 1, distinct[i]);
    multiplicities.SetValue(static_cast<int>(i) + 1, mults[i]);
  }
  return new Geom_BSplineCurve(poles, weights, knots, multiplicities, c.degree);
}

Spline fromOcc(const Handle(Geom_BSplineCurve) & curve) {
  Spline c;
  c.degree = curve->Degree();
  // Open CASCADE counts from 1, and its poles are cartesian, so the weight is multiplied back in.
  for (int i = 1; i <= curve->NbPoles(); ++i) {
    gp_Pnt p = curve->Pole(i);
    c.poles.push_back(weighted({p.X(), p.Y(), p.Z()}, curve->Weight(i)));
  }
  for (int i = 1; i <= curve->NbKnots(); ++i) c.knots.insert(c.knots.end(), curve->Multiplicity(i), curve->Knot(i));
  return c;
}

}  // namespace

Spline elevated(const Spline& c, int by, double tol) {
  // Nothing to raise: the curve returns as it came, without clamping.
  if (by <= 0) return c;
  Spline clamped = c;
  clampEnds(clamped, tol);
  Handle(Geom_BSplineCurve) curve = toOcc(clamped);
  curve->IncreaseDegree(c.degree + by);
  return fromOcc(curve);
}

// Works on a clamped copy and writes to c only on success, so a refusal leaves c untouched.
bool removeKnot(Spline& c, double knot, double tol) {
  Spline clamped = c;
  clampEnds(clamped, 0.0);
  Handle(Geom_BSplineCurve) curve = toOcc(clamped);
  // The first and last knots are skipped, since removing them would undo the clamping.
  for (int i = 2; i < curve->NbKnots(); ++i) {
    if (std::abs(curve->Knot(i) - knot) > 1e-12) continue;
    // The second argument is the multiplicity to reach, not the number to remove: 3 goes to 2, and
    // 1 goes to 0, which drops the knot.
    if (!curve->RemoveKnot(i, curve->Multiplicity(i) - 1, tol)) return false;
    c = fromOcc(curve);
    return true;
  }
  return false;
}

}  // namespace zorq_geometry

/*
 * Holds a tensor-product B-spline surface: a net of weighted points with one knot partition per
 * direction, where the first net index runs with u and the second with v. Remapping the parameters
 * changes the knots and the net together, and an exchange of directions also swaps the periodic
 * and pole flags. Evaluation reduces the net to one curve in v per row and then one curve in u.
 */
#include "zorqbsplinenetdef3d.h"

#include <utility>

#include "gk_linmap.h"
#include "splineconvert.h"

using namespace zorq_geometry;

ZORQBSplineNetDef3D::ZORQBSplineNetDef3D(const Gk_Partition& uKnots, const Gk_Partition& vKnots,
                                         const ZORQPolygonNetWeight3D& net, bool uPeriodic, bool vPeriodic, int uPole,
                                         int vPole, bool uvSwapped)
    : uKnots_(uKnots),
      vKnots_(vKnots),
      net_(net),
      uPeriodic_(uPeriodic),
      vPeriodic_(vPeriodic),
      uPole_(uPole),
      vPole_(vPole),
      uvSwapped_(uvSwapped) {}

namespace {

// Clamped means that both end knots repeat more often than the degree, so a cubic needs at least
// four copies at each end.
bool clamped(const Gk_Partition& knots) {
  return knots.size() >= 2 && knots.multiplicity(0) > knots.degree() &&
         knots.multiplicity(knots.size() - 1) > knots.degree();
}

// The centre of the points when all lie within the tolerance of it.
bool collapses(const std::vector<ZORQWeightPoint3D*>& row, double tolerance, ZORQPoint3D& centre) {
  if (row.empty()) return false;
  Vec3 sum{0.0, 0.0, 0.0};
  for (const ZORQWeightPoint3D* p : row) sum = sum + toVec(p->GetCoords());
  // The tolerance is measured from the mean, not between points: two points 0.18 apart pass a
  // tolerance of 0.1, as each is 0.09 from the centre.
  Vec3 mean = (1.0 / row.size()) * sum;
  for (const ZORQWeightPoint3D* p : row)
    if (norm(toVec(p->GetCoords()) - mean) > tolerance) return false;
  centre = toPoint3D(mean);
  return true;
}

// Examines one boundary row; snaps it when asked. True for a pole.
bool examine(std::vector<ZORQWeightPoint3D*> row, bool snap, double tolerance) {
  ZORQPoint3D centre;
  if (!collapses(row, tolerance, centre)) return false;
  if (snap)
    for (ZORQWeightPoint3D* p : row) p->SetCoords(centre);
  return true;
}

}  // namespace

bool ZORQBSplineNetDef3D::isUClampedEnds() const { return clamped(uKnots_); }
bool ZORQBSplineNetDef3D::isVClampedEnds() const { return clamped(vKnots_); }

bool ZORQBSplineNetDef3D::isRational() const {
  if (uSize() == 0 || vSize() == 0) return false;
  // Exact comparison against the first weight: a net whose weights are all 2.0 counts as
  // non-rational, because a common factor cancels.
  double w = net_[0][0].GetWeight();
  for (const ZORQPolygonWeight3D& row : net_)
    for (const ZORQWeightPoint3D& p : row)
      if (p.GetWeight() != w) return true;
  return false;
}

void ZORQBSplineNetDef3D::setPoles(bool snap, double tolerance) {
  int nu = uSize();
  int nv = vSize();
  if (nu == 0 || nv == 0) {
    uPole_ = vPole_ = NoPole;
    return;
  }
  // The rows hold pointers into net_, so snapping through them edits the net itself.
  auto uRow = [&](int i) {
    std::vector<ZORQWeightPoint3D*> row;
    for (int j = 0; j < nv; ++j) row.push_back(&net_[i][j]);
    return row;
  };
  auto vRow = [&](int j) {
    std::vector<ZORQWeightPoint3D*> row;
    for (int i = 0; i < nu; ++i) row.push_back(&net_[i][j]);
    return row;
  };
  uPole_ = (examine(uRow(0), snap, tolerance) ? LowPole : NoPole) |
           (examine(uRow(nu - 1), snap, tolerance) ? HighPole : NoPole);
  // The v rows share corner points with the u rows, so with snap set they are tested after the u
  // poles have moved.
  vPole_ = (examine(vRow(0), snap, tolerance) ? LowPole : NoPole) |
           (examine(vRow(nv - 1), snap, tolerance) ? HighPole : NoPole);
}

void ZORQBSplineNetDef3D::apply(const Gk_BiLinMap& map) {
  bool diagonal = map[1] == 0.0 && map[3] == 0.0;
  bool exchanged = map[0] == 0.0 && map[4] == 0.0;
  // A map that mixes u and v cannot be expressed on a rectangular net, so the call does nothing.
  if (!diagonal && !exchanged) return;
  if (exchanged) {
    int nu = uSize();
    int nv = vSize();
    ZORQPolygonNetWeight3D turned(nv, nu);
    for (int i = 0; i < nu; ++i)
      for (int j = 0; j < nv; ++j) turned[j][i] = net_[i][j];
    net_ = turned;
    std::swap(uKnots_, vKnots_);
    std::swap(uPeriodic_, vPeriodic_);
    std::swap(uPole_, vPole_);
    uvSwapped_ = !uvSwapped_;
  }
  double uScale = exchanged ? map[1] : map[0];
  double vScale = exchanged ? map[3] : map[4];
  // After an exchange uKnots_ already holds the old v knots, hence the scale from map[1]; the swap
  // must come first.
  uKnots_.apply(uScale, map[2]);
  vKnots_.apply(vScale, map[5]);
  if (uScale < 0.0) net_.reverse();
  if (vScale < 0.0)
    for (ZORQPolygonWeight3D& row : net_) row.reverse();
}

ZORQPoint3D ZORQBSplineNetDef3D::eval(double u, double v) const {
  if (uSize() == 0 || vSize() == 0 || uDegree() < 1 || vDegree() < 1) return ZORQPoint3D();
  Spline across;
  across.degree = uDegree();
  across.knots = uKnots_.fullKnots();
  for (const ZORQPolygonWeight3D& row : net_) {
    Spline along;
    along.degree = vDegree();
    along.knots = vKnots_.fullKnots();
    for (const ZORQWeightPoint3D& p : row) along.poles.push_back({p[0], p[1], p[2], p.GetWeight()});
    if (!along.isValid()) return ZORQPoint3D();
    // The row result keeps its weight, because dividing it out here would lose the rational blend
    // in u.
    across.poles.push_back(evalHomogeneous(along, v));
  }
  if (!across.isValid()) return ZORQPoint3D();
  return toPoint3D(zorq_geometry::eval(across, u));
}

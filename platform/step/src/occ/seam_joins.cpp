#include "occ/seam_joins.h"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace step {
namespace {

// Whether the end where the edge, as its wire uses it, starts (or ends) is its curves' first parameter.
bool atFirstParameter(const TopoDS_Edge& e, bool atStart) { return (e.Orientation() != TopAbs_REVERSED) == atStart; }

std::optional<gp_Pnt2d> endOnFace(const TopoDS_Edge& e, const TopoDS_Face& face, bool atStart) {
  double first = 0, last = 0;
  const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(e, face, first, last);
  if (curve.IsNull()) return std::nullopt;
  return curve->Value(atFirstParameter(e, atStart) ? first : last);
}

// The curve with its end at the first (or last) parameter moved by the shift: each pole by its share along the
// curve, so that the other end stays and a straight seam stays straight.
Handle(Geom2d_Curve)
    shifted(const Handle(Geom2d_Curve) & curve, double first, double last, bool atFirst, const gp_Vec2d& shift) {
  Handle(Geom2d_BSplineCurve) spline = Geom2dConvert::CurveToBSplineCurve(new Geom2d_TrimmedCurve(curve, first, last));
  const int n = spline->NbPoles();
  for (int i = 1; i <= n; ++i) {
    const double share = n == 1 ? 1.0 : static_cast<double>(i - 1) / (n - 1);
    spline->SetPole(i, spline->Pole(i).Translated(shift * (atFirst ? 1 - share : share)));
  }
  return spline;
}

// A shift round half a period or more is a loop that is a period out, not a seam a gap away.
bool shortWay(const gp_Vec2d& shift, const Handle(Geom_Surface) & surface) {
  if (surface->IsUPeriodic() && std::abs(shift.X()) >= surface->UPeriod() / 2) return false;
  if (surface->IsVPeriodic() && std::abs(shift.Y()) >= surface->VPeriod() / 2) return false;
  return true;
}

class SeamFitter {
 public:
  explicit SeamFitter(const TopoDS_Face& face) : face_(face), surface_(BRep_Tool::Surface(face)) {}

  void fitWire(const TopoDS_Shape& wire) {
    std::vector<TopoDS_Edge> edges;
    for (TopoDS_Iterator it(wire); it.More(); it.Next()) edges.push_back(TopoDS::Edge(it.Value()));
    for (std::size_t i = 0; i < edges.size(); ++i) {
      const TopoDS_Edge& before = edges[i];
      const TopoDS_Edge& after = edges[(i + 1) % edges.size()];
      const TopoDS_Vertex corner = TopExp::LastVertex(before, true);
      if (!corner.IsSame(TopExp::FirstVertex(after, true))) continue;
      if (BRep_Tool::Degenerated(before) || BRep_Tool::Degenerated(after)) continue;
      const bool seamBefore = BRep_Tool::IsClosed(before, face_), seamAfter = BRep_Tool::IsClosed(after, face_);
      if (seamBefore == seamAfter) continue;
      const std::optional<gp_Pnt2d> target =
          seamBefore ? endOnFace(after, face_, true) : endOnFace(before, face_, false);
      if (target) fitEnd(seamBefore ? before : after, seamAfter, *target, corner);
    }
  }

 private:
  // Moves the seam's end at the corner to the point where its neighbour ends, when that point and the way there
  // lie within the corner's tolerance. An end is fitted once: the seam's other use in the loop then joins too.
  void fitEnd(const TopoDS_Edge& seam, bool atStart, const gp_Pnt2d& target, const TopoDS_Vertex& corner) {
    const bool atFirst = atFirstParameter(seam, atStart);
    if (!fitted_.insert({seam.TShape().get(), atFirst}).second) return;
    const TopoDS_Edge forward = TopoDS::Edge(seam.Oriented(TopAbs_FORWARD));
    const TopoDS_Edge reversed = TopoDS::Edge(seam.Oriented(TopAbs_REVERSED));
    double first = 0, last = 0;
    const Handle(Geom2d_Curve) along = BRep_Tool::CurveOnSurface(forward, face_, first, last);
    const Handle(Geom2d_Curve) against = BRep_Tool::CurveOnSurface(reversed, face_, first, last);
    if (along.IsNull() || against.IsNull()) return;
    const gp_Pnt2d from = (seam.Orientation() == TopAbs_REVERSED ? against : along)->Value(atFirst ? first : last);
    const gp_Vec2d shift(from, target);
    if (shift.Magnitude() <= Precision::PConfusion() || !shortWay(shift, surface_)) return;
    const gp_Pnt point = BRep_Tool::Pnt(corner);
    const double reach = BRep_Tool::Tolerance(corner);
    for (double part : {0.5, 1.0}) {
      const gp_Pnt2d on = from.Translated(shift * part);
      if (surface_->Value(on.X(), on.Y()).Distance(point) > reach) return;
    }
    // The seam now leaves its 3D curve by as much as its end moved in space.
    const double moved = surface_->Value(from.X(), from.Y()).Distance(surface_->Value(target.X(), target.Y()));
    BRep_Builder().UpdateEdge(forward, shifted(along, first, last, atFirst, shift),
                              shifted(against, first, last, atFirst, shift), face_,
                              std::max(BRep_Tool::Tolerance(seam), moved));
  }

  const TopoDS_Face& face_;
  const Handle(Geom_Surface) surface_;
  std::set<std::pair<const void*, bool>> fitted_;  // seam and end
};

}  // namespace

void fitSeamsToTheirNeighbours(const TopoDS_Face& face) {
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
  if (!surface->IsUPeriodic() && !surface->IsVPeriodic()) return;
  SeamFitter fitter(face);
  for (TopExp_Explorer wire(face, TopAbs_WIRE); wire.More(); wire.Next()) fitter.fitWire(wire.Current());
}

}  // namespace step

/*
 * Answers questions about a kernel edge by asking the kernel anew on each call, and widens the
 * edge's tolerance where its curve strays from the neighbouring faces. No state is kept here: the
 * object pointer is the tag, and results start from a default that stands when the kernel writes
 * nothing. getCurve and getDomain first run resetPrecision, which may change the edge, and then
 * read the geometry. The curve wrappers and setTolerance build on these two and turn the interval
 * of a reversed edge back into curve parameters.
 */
#include "topology/ps_edgetag.h"

#include <algorithm>

#include "conversion/ps_domain.h"
#include "gk_linmap.h"
#include "jmil/jmil.h"
#include "jmil/repair.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "ps_curve.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_geomdistance.h"
#include "topology/ps_looptag.h"
#include "topology/ps_taglist.h"
#include "topology/ps_vertextag.h"
#include "zorqcurve3d.h"
#include "zorqoption.h"

namespace {

enum EdgeEnd { Start = 0, End = 1 };

Ps_VertexTag* vertexAt(ZORQMILTag edge, EdgeEnd end) {
  ZORQMILTag vertices[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
  PS_CALL(ZORQMILEdgeGetVertices, edge, vertices);
  return Ps_AsTag<Ps_VertexTag>(vertices[end]);
}

// What the kernel reports of the edge's geometry: the curve, the interval in the curve's parameters and
// whether the edge runs with the curve.
struct EdgeGeometry {
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  ZORQMILDomain interval{0.0, 0.0};
  bool sense = true;
};

EdgeGeometry geometryOf(ZORQMILTag edge) {
  EdgeGeometry geometry;
  int curveClass = ZORQMIL_CLASS_NONE;
  PS_CALL(ZORQMILEdgeGetGeometry, edge, true, &geometry.curve, &curveClass, nullptr, &geometry.interval,
          &geometry.sense);
  return geometry;
}

// A tolerant edge between two vertices is made exact again when the option asks for it, so that it has
// a curve of its own to hand out; a reset that the kernel answers with a bad status is rolled back.
void resetPrecision(ZORQMILTag edge) {
  if (!ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::EdgeResetPrecision)) return;
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  bool sense = true;
  // An edge that already has a curve of its own needs no reset. The query is made without PS_CALL,
  // so a failure just ends the attempt.
  if (ZORQMILEdgeGetOrientedCurve(edge, &curve, &sense) != ZORQMIL_OK || curve != ZORQMIL_NO_TAG) return;
  ZORQMILTag vertices[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
  PS_CALL(ZORQMILEdgeGetVertices, edge, vertices);
  // A ring edge has no vertices and is left as it is.
  if (vertices[Start] == ZORQMIL_NO_TAG || vertices[End] == ZORQMIL_NO_TAG) return;
  Ps_Rollback::protect([&] {
    // Starting from failed means that a call which leaves the status unwritten is rolled back too.
    ZORQMILTolerResetResultEnm status = ZORQMIL_RESET_FAILED;
    if (ZORQMILEdgeResetTolerance(edge, &status) != ZORQMIL_OK || status != ZORQMIL_RESET_EXACT)
      Ps_Rollback::getSeriousErrorStatus() = true;
  });
}

// Taking an edge's interval back into its curve's parameters, and its identity.
const Gk_LinMap Reversal(-1.0, -0.0, true, true);
const Gk_LinMap Identity(1.0, 0.0, true, false);

constexpr int ToleranceSamples = 20;
constexpr double NoGap = 1e-8;
constexpr double SmallestTolerance = 1e-5;

}  // namespace

bool Ps_EdgeTag::isWire() const {
  ZORQMILEdgeGetType type;
  // The preset kind makes the answer false when the kernel fills in nothing.
  type.useKind = ZORQMIL_EDGE_LAMINAR;
  PS_CALL(ZORQMILGetEdgeType, getDef(), &type);
  return type.useKind == ZORQMIL_EDGE_WIRE;
}

Ps_VertexTag* Ps_EdgeTag::getStartVertex() const { return vertexAt(getDef(), Start); }

Ps_VertexTag* Ps_EdgeTag::getEndVertex() const { return vertexAt(getDef(), End); }

ZORQDynamicArray<Ps_CoedgeTag*> Ps_EdgeTag::getCoedges() const {
  return PS_LIST(Ps_CoedgeTag, ZORQMILEdgeGetCoedges, getDef());
}

// Fetches the whole list to count it; getCoedgeAt does the same for each index, so a loop over the
// coedges should take getCoedges once.
int Ps_EdgeTag::getNumberOfCoedges() const { return getCoedges().count(); }

Ps_CoedgeTag* Ps_EdgeTag::getCoedgeAt(int index) const { return Ps_TagAt(getCoedges(), index); }

Ps_CoedgeTag* Ps_EdgeTag::getCoedge() const {
  ZORQMILTag coedge = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILEdgeGetFirstCoedge, getDef(), &coedge);
  return Ps_AsTag<Ps_CoedgeTag>(coedge);
}

bool Ps_EdgeTag::isForward() const { return geometryOf(getDef()).sense; }

Ps_CurveTag* Ps_EdgeTag::getCurve() const {
  // The reset has to come before the read, because a tolerant edge has no curve to hand out until
  // it succeeds.
  resetPrecision(getDef());
  return Ps_AsTag<Ps_CurveTag>(geometryOf(getDef()).curve);
}

Gk_Domain Ps_EdgeTag::getDomain() const {
  resetPrecision(getDef());
  // Read once, after the reset, so that interval and sense describe the same state of the edge.
  const EdgeGeometry geometry = geometryOf(getDef());
  const Gk_Domain interval = Ps_Domain(geometry.interval);
  return geometry.sense ? interval : -interval;
}

// The base curve always holds the curve's own interval; only the map tells which way the edge runs.
ZORQCurve3DHandle Ps_EdgeTag::wrappedCurve() const {
  const bool forward = isForward();
  Ps_CurveTag* curve = getCurve();
  if (!curve) return ZORQCurve3DHandle();
  // getDomain hands out a reversed edge's interval negated; Reversal undoes this, as the base
  // curve works in the curve's own parameters.
  const Gk_Domain domain = forward ? getDomain() : getDomain().apply(Reversal);
  return ZORQCurve3D::Create(ZORQBaseCurve3DHandle(new Ps_BaseCurve(curve, domain)), forward ? &Identity : &Reversal);
}

ZORQCurve3DHandle Ps_EdgeTag::GetCurve() const {
  const bool forward = isForward();
  Ps_CurveTag* curve = getCurve();
  if (!curve) return ZORQCurve3DHandle();
  const Gk_Domain domain = forward ? getDomain() : getDomain().apply(Reversal);
  return ZORQCurve3D::Create(ZORQBaseCurve3DHandle(new Ps_BaseCurve(curve, domain)));
}

double Ps_EdgeTag::getDistance(const ZORQPoint3D& point) const {
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  bool sense = true;
  PS_CALL(ZORQMILEdgeGetOrientedCurve, getDef(), &curve, &sense);
  if (curve == ZORQMIL_NO_TAG) return 0.0;
  ZORQMIRangeResultEnm found = ZORQMIL_RANGE_NOT_FOUND;
  return Ps_MinDistance(curve, point, found);
}

bool Ps_EdgeTag::setTolerance() {
  Ps_CurveTag* curve = getCurve();
  if (!curve) return false;
  Ps_CoedgeTag* coedge = getCoedge();
  if (!coedge) return false;
  Ps_CoedgeTag* partner = coedge->outPartner();
  // The second negation cancels the one in getDomain, since eval takes the curve's own parameters.
  const Gk_Domain domain = isForward() ? getDomain() : -getDomain();
  Ps_FaceTag* first = coedge->getLoop()->getFace();
  // Without a partner coedge the gap is measured against one face only.
  Ps_FaceTag* second = partner ? partner->getLoop()->getFace() : nullptr;

  double gap = 0.0, length = 0.0;
  ZORQPoint3D previous;
  for (int i = 0; i < ToleranceSamples; ++i) {
    // Dividing by 19 puts the first sample at 0 and the twentieth at 1, so both ends are measured.
    const ZORQPoint3D p = curve->eval(domain.locate(i / static_cast<double>(ToleranceSamples - 1)));
    // The length is the sum of 19 chords, which is at most the true length of a curved edge.
    if (i > 0) length += (p - previous).Length();
    previous = p;
    gap = std::max(gap, first->getDistance(p));
    if (second) gap = std::max(gap, second->getDistance(p));
  }
  if (gap <= NoGap) return true;
  double tolerance = 0.0;
  PS_CALL(ZORQMILEdgeGetTolerance, getDef(), &tolerance);
  // A tolerance that already covers the gap is kept; setting it to the gap would narrow it.
  if (tolerance >= gap) return true;

  const double limit = length / 100.0;
  const double step = limit / 10.0;
  // With a length of 0.5 the limit is 0.005 and the step 0.0005, so a gap of 0.002 is tried as
  // 0.002, 0.0025 and so on up to the limit. A gap above the limit gets a single try, at the
  // limit. Below a length of 0.001 the limit is under SmallestTolerance and no try is made, which
  // also keeps a zero length, whose step is 0, from looping forever.
  for (double candidate = std::max(std::min(gap, limit), SmallestTolerance); candidate <= limit; candidate += step) {
    Ps_KernelArray<ZORQMILTag> widened;
    if (ZORQMILEdgeSetTolerance(getDef(), candidate, widened.count(), widened.data()) == ZORQMIL_OK) return true;
  }
  return false;
}

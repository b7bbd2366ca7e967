/*
 * Asks the kernel for a coedge's neighbours on each call and builds the 2D curve it follows on its
 * face's surface. GetPCurve first has getNatvPCurve join the pieces recorded on the fin; a missing
 * or short record may lead, under an option, to a fresh projection in getAlternateNatvPCur. When
 * neither gives a curve, getPCurve projects the coedge's geometry and copies the one clear piece
 * onto the coedge's domain. GetPCurve2 takes the same native route, but after it only reports.
 * Sense, pieces and intervals are read from the fin separately and are matched by position.
 */
#include "topology/ps_coedgetag.h"

#include <algorithm>

#include "attributes/ps_attent.h"
#include "conversion/ps_domain.h"
#include "geometry/ps_pcurvetag.h"
#include "geometry/ps_surfacetag.h"
#include "gk_def.h"
#include "gk_linmap.h"
#include "jmil/curve.h"
#include "jmil/jmil.h"
#include "jmil/pcurve.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "ps_pcurve.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_looptag.h"
#include "topology/ps_taglist.h"
#include "zorqcurve2d.h"
#include "zorqerror.h"
#include "zorqoption.h"

namespace {

const Gk_LinMap Identity(1.0, 0.0, true, false);

// The fin's record: integers [sense, piece 1 .. piece n], doubles [low 1, high 1, .. low n, high n].
constexpr int SenseAndPieces = 2;
// Doubles per piece: piece i, counted from 0, has its low at 2i and its high at 2i + 1, so the
// second piece is read from 2 and 3.
constexpr int AnInterval = 2;

ZORQMILTag curve2DOf(ZORQMILTag piece, ZORQMILDomain* interval = nullptr) {
  ZORQMILPCurveDef def;
  PS_CALL(ZORQMILPCurveGetData, piece, &def);
  if (interval) *interval = def.interval;
  return def.curve2D;
}

// The kernel may answer with the coedge itself; that becomes null, so that a caller walking to the
// partner does not take the same coedge for another use of the edge.
Ps_CoedgeTag* unlessSelf(ZORQMILTag partner, ZORQMILTag coedge) {
  return partner == coedge ? nullptr : Ps_AsTag<Ps_CoedgeTag>(partner);
}

// A piece along a pole: both its ends are one point in space.
bool collapses(Ps_SurfaceTag* surface, Ps_PCurveTag* piece, double low, double high) {
  return surface->eval(piece->eval(low)).IsWithinTolerance(surface->eval(piece->eval(high)), Gk_Def::FuzzReal);
}

// Drops the pieces along poles with their intervals, unless there is only one piece.
void dropCollapsedPieces(Ps_SurfaceTag* surface, ZORQDynamicArray<Ps_PCurveTag*>& pieces,
                         ZORQDynamicArray<double>& intervals) {
  // A single piece stays even along a pole, since without it the coedge would have no curve left
  // to join.
  if (pieces.count() < 2) return;
  ZORQDynamicArray<Ps_PCurveTag*> kept;
  ZORQDynamicArray<double> keptIntervals;
  for (int i = 0; i < pieces.count(); ++i) {
    const double low = intervals[AnInterval * i], high = intervals[AnInterval * i + 1];
    if (collapses(surface, pieces[i], low, high)) continue;
    kept.add(pieces[i]);
    keptIntervals.add(low);
    keptIntervals.add(high);
  }
  // Both arrays are replaced together, because the interval of piece i is found only by its
  // position.
  pieces = kept;
  intervals = keptIntervals;
}

ZORQCurve2DHandle joined(const ZORQDynamicArray<Ps_PCurveTag*>& pieces, const ZORQDynamicArray<double>& intervals,
                         const Gk_Domain& domain, bool sense) {
  const ZORQBSCurve2DHandle curve = Ps_PCurveTag::getBSCurve(pieces, intervals, domain, sense);
  if (!curve.IsValid()) return ZORQCurve2DHandle();
  return ZORQCurve2D::Create(curve, Identity);
}

// The pieces that a projection gives, which delete themselves: only a new curve built from one of them
// leaves the projection.
struct Projection {
  // Filled by the kernel through count() and data(). Whatever is to outlive this struct has to be
  // copied out of the pieces before it goes out of scope.
  Ps_KernelArray<ZORQMILTag> pieces;
  ~Projection() {
    if (!pieces.empty()) ZORQMILDeleteEntity(static_cast<int>(pieces.size()), pieces.begin());
  }
};

void project(ZORQMILTag curve, const ZORQMILDomain& interval, ZORQMILTag surface, bool withCurve, Projection& made) {
  for (double tolerance : {1e-4, 1e-3}) {
    // The result code is not looked at: an empty array is the sign of failure. The looser 1e-3 is
    // tried only when 1e-4 gave no piece, so a projection that works at the finer tolerance keeps
    // it.
    ZORQMILCreatePCurveFromCurveAndSurface(curve, &interval, surface, false, withCurve, tolerance, made.pieces.count(),
                                           made.pieces.data());
    if (!made.pieces.empty()) return;
  }
}

// The one piece that carries the projection: the longest, when no other reaches 2% of its length.
// -1 when there is none or the choice is not clear.
int clearPiece(const Projection& made) {
  const int count = static_cast<int>(made.pieces.size());
  // A lone piece is taken without measuring it.
  if (count == 1) return 0;
  ZORQDynamicArray<double> lengths;
  for (ZORQMILTag piece : made.pieces) {
    ZORQMILDomain domain{0.0, 0.0}, used{0.0, 0.0};
    double length = 0.0;
    PS_CALL(ZORQMILGetCurveDomain, piece, &domain);
    // A length that cannot be measured leaves the comparison open, so no piece is chosen.
    if (PS_CALL(ZORQMILGetCurveLength, piece, &domain, &length, &used) != ZORQMIL_OK) return -1;
    lengths.add(length);
  }
  int longest = 0;
  for (int i = 1; i < count; ++i)
    if (lengths[i] > lengths[longest]) longest = i;
  // The longest piece counts itself, so a clear choice gives exactly 1. Lengths 10 and 0.1 have
  // the threshold 0.2, only the first reaches it and its index is returned; with 10 and 0.5 both
  // reach it and the answer is -1.
  int qualifying = 0;
  for (double length : lengths)
    if (Gk_Func::lesseq(0.02 * lengths[longest], length, Gk_Def::FuzzReal)) ++qualifying;
  return qualifying >= 2 ? -1 : longest;
}

// Identity and plain reversal skip the multiplication and addition, so the knots keep their exact
// values. Otherwise factor 4 and offset 2 take 0.5 to 4.
double mapped(const Gk_LinMap& map, double t) {
  if (map.isIdentity()) return t;
  if (map.isIdentityOrReversal() && map.isReversed()) return -t;
  return map.factor() * t + map.offset();
}

// A new B-spline curve: the piece's 2D curve with its knots taken onto the coedge's domain.
ZORQMILTag reparametrised(ZORQMILTag curve2D, const Gk_Domain& domain) {
  // Only the knots change, the poles stay, so the curve keeps its shape and just its parameter
  // moves. A curve over [0, 1] taken onto [2, 6] has its knot 0.5 moved to 4.
  const Gk_LinMap map = Ps_AsTag<Ps_PCurveTag>(curve2D)->getDomain().mapTo(domain);
  ZORQMILBSplCrvDef def;
  PS_CALL(ZORQMILGetBSplineCurve, curve2D, &def);
  for (int i = 0; i < def.nKnots; ++i) def.knots[i] = mapped(map, def.knots[i]);
  ZORQMILTag made = ZORQMIL_NO_TAG;
  // The kernel may refuse the closed flag taken over from the source curve. That one error is
  // answered by a second attempt with the curve declared open; any other error ends in no tag.
  ZORQMILResult result = ZORQMILCreateBSplineCurve(&def, &made);
  if (result == ZORQMIL_ERR_CLOSED_FLAG_WRONG) {
    def.closed = false;
    result = PS_CALL(ZORQMILCreateBSplineCurve, &def, &made);
  }
  // Freed only here because the second attempt still reads the same definition.
  ZORQMILBSplCrvMemoryFree(def);
  return result == ZORQMIL_OK ? made : ZORQMIL_NO_TAG;
}

ZORQMILTag definitionOfNativeGeometry() {
  // Starts as no tag, so a lookup that sets nothing is seen by clearFinAttribs as no definition,
  // and it then deletes no attributes.
  ZORQMILTag definition = ZORQMIL_NO_TAG;
  ZORQMILGetAttribDefByName(Ps_AttEnt::definition.name, &definition);
  return definition;
}

const char* madeCurveName(int curveClass) {
  switch (curveClass) {
    case ZORQMIL_CLASS_LINE: return "line created\n";
    case ZORQMIL_CLASS_CIRCLE: return "circle created\n";
    case ZORQMIL_CLASS_ELLIPSE: return "ellipse created\n";
    case ZORQMIL_CLASS_BCURVE: return "bcurve created\n";
    case ZORQMIL_CLASS_SP_CURVE: return "spcurve created\n";
    case ZORQMIL_CLASS_TRIMMED_CURVE: return "trcurve created\n";
    case ZORQMIL_CLASS_INTERSECTION_CURVE: return "icurve created\n";
    default: return "unknown curve created\n";
  }
}

// A surface-parameter curve of the kernel's own stands where an exact edge curve should be: say so, and
// try to make the edge exact again.
void reportSurfaceParameterCurve(ZORQMILTag edge) {
  ZORQWarning::Printf("Found an SPCurve from PS\n");
  // Starts as failed, so that a reset call which sets no status ends in the default message below.
  ZORQMILTolerResetResultEnm status = ZORQMIL_RESET_FAILED;
  ZORQMILEdgeResetTolerance(edge, &status);
  switch (status) {
    case ZORQMIL_RESET_EXACT: {
      double tolerance = 0.0;
      PS_CALL(ZORQMILEdgeGetTolerance, edge, &tolerance);
      ZORQWarning::Printf("Accurate curve created from SPCurve geometry\n");
      ZORQMILTag curve = ZORQMIL_NO_TAG;
      int curveClass = ZORQMIL_CLASS_NONE;
      ZORQMILDomain interval{0.0, 0.0};
      bool sense = true;
      // The edge's geometry is read again after the reset, to name the class of the curve it has
      // now.
      PS_CALL(ZORQMILEdgeGetGeometry, edge, true, &curve, &curveClass, nullptr, &interval, &sense);
      ZORQWarning::Printf("%s", madeCurveName(curveClass));
      break;
    }
    case ZORQMIL_RESET_NEAR_TANGENT:
      ZORQWarning::Printf("Accurate curve not created from SPCurve geometry due to near tangent surfaces\n");
      break;
    default: ZORQWarning::Printf("Accurate curve not created from SPCurve geometry\n");
  }
}

bool analyticWithoutPCurves(ZORQMILTag surface) {
  return Ps_AsTag<Ps_SurfaceTag>(surface)->isAnalytic() &&
         !ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::PCurvesForAnalyticSurf);
}

}  // namespace

Ps_EdgeTag* Ps_CoedgeTag::getEdge() const {
  ZORQMILTag edge = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCoedgeGetEdge, getDef(), &edge);
  return Ps_AsTag<Ps_EdgeTag>(edge);
}

Ps_LoopTag* Ps_CoedgeTag::getLoop() const {
  ZORQMILTag loop = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCoedgeGetLoop, getDef(), &loop);
  return Ps_AsTag<Ps_LoopTag>(loop);
}

Ps_FaceTag* Ps_CoedgeTag::getFace() const { return getLoop()->getFace(); }

Ps_CoedgeTag* Ps_CoedgeTag::getNext() const {
  ZORQMILTag next = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCoedgeGetNext, getDef(), &next);
  return Ps_AsTag<Ps_CoedgeTag>(next);
}

Ps_CoedgeTag* Ps_CoedgeTag::getPrevious() const {
  ZORQMILTag previous = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCoedgeGetPrevious, getDef(), &previous);
  return Ps_AsTag<Ps_CoedgeTag>(previous);
}

Ps_CoedgeTag* Ps_CoedgeTag::outPartner() const {
  ZORQMILTag partner = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCoedgeGetOutPartner, getDef(), &partner);
  return unlessSelf(partner, getDef());
}

Ps_CoedgeTag* Ps_CoedgeTag::inPartner() const {
  ZORQMILTag partner = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCoedgeGetInPartner, getDef(), &partner);
  return unlessSelf(partner, getDef());
}

// The side depends on the direction, so two coedges of one edge that run opposite ways look for
// their partner on different sides.
Ps_CoedgeTag* Ps_CoedgeTag::getPartner() const { return isForward() ? outPartner() : inPartner(); }

bool Ps_CoedgeTag::isForward() const {
  bool forward = true;
  PS_CALL(ZORQMILCoedgeIsForward, getDef(), &forward);
  return forward;
}

Ps_VertexTag* Ps_CoedgeTag::startVertex() const {
  return isForward() ? getEdge()->getStartVertex() : getEdge()->getEndVertex();
}

Ps_VertexTag* Ps_CoedgeTag::endVertex() const {
  return isForward() ? getEdge()->getEndVertex() : getEdge()->getStartVertex();
}

Gk_Domain Ps_CoedgeTag::getDomain() const {
  const Gk_Domain edge = getEdge()->getDomain();
  return isForward() ? edge : -edge;
}

// The loop holds the pointer, with this coedge as part of the key; getPtr must be asked with the
// same mark.
void Ps_CoedgeTag::setPtr(const Gk_Marker& mark, void* object) { getLoop()->setVDCPtr(mark, this, object); }

void* Ps_CoedgeTag::getPtr(const Gk_Marker& mark) const { return getLoop()->getVDCPtr(mark, this); }

ZORQDynamicArray<int> Ps_CoedgeTag::extractAttributeSPCurv(bool& found) const {
  const ZORQDynamicArray<int> recorded = Ps_RecordedIntegers(getDef());
  // A sense with no piece after it does not count as a record. From [1, 57, 58] come the pieces 57
  // and 58, and extractAttributeSense reads the leading 1 as true.
  found = recorded.count() >= SenseAndPieces;
  ZORQDynamicArray<int> pieces;
  if (found)
    for (int i = 1; i < recorded.count(); ++i) pieces.add(recorded[i]);
  return pieces;
}

ZORQDynamicArray<Ps_PCurveTag*> Ps_CoedgeTag::extractAttributePCurv(bool& found) const {
  ZORQDynamicArray<Ps_PCurveTag*> curves;
  // One curve per piece in recorded order, so that the curves still line up with the recorded
  // intervals.
  for (int piece : extractAttributeSPCurv(found)) curves.add(Ps_AsTag<Ps_PCurveTag>(curve2DOf(piece)));
  return curves;
}

bool Ps_CoedgeTag::extractAttributeSense(bool& found) const {
  const ZORQDynamicArray<int> recorded = Ps_RecordedIntegers(getDef());
  found = recorded.count() >= SenseAndPieces;
  // False stands both for a reversed sense and for no record; only found tells them apart.
  return found && recorded[0] != 0;
}

ZORQDynamicArray<double> Ps_CoedgeTag::extractAttributeInterval(bool& found) const {
  ZORQDynamicArray<double> recorded = Ps_RecordedDoubles(getDef());
  // This asks for one interval at least. Whether there are enough for the pieces is checked in
  // getNatvPCurve, which knows their number.
  found = recorded.count() >= AnInterval;
  return found ? recorded : ZORQDynamicArray<double>();
}

// Recorded intervals count only when every piece has its own: a shorter field, as a file may bring,
// is not read past its end.
ZORQCurve2DHandle Ps_CoedgeTag::getNatvPCurve(bool& found) const {
  bool recorded = false;
  ZORQDynamicArray<Ps_PCurveTag*> pieces = extractAttributePCurv(recorded);
  bool sensed = false;
  const bool sense = extractAttributeSense(sensed);
  ZORQDynamicArray<double> intervals = extractAttributeInterval(found);
  // Two pieces need four doubles. With three, the record is passed over as a whole and the option
  // below decides whether a projection takes its place.
  found = found && intervals.count() >= AnInterval * pieces.count();
  if (found && ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::ExposeDegeneracies))
    dropCollapsedPieces(getFace()->getSurface(), pieces, intervals);
  // A record that is complete but cannot be joined ends the search with found false; the
  // alternative projection is not tried for it.
  if (found) {
    ZORQCurve2DHandle curve = joined(pieces, intervals, getDomain(), sense);
    if (!curve.IsValid()) found = false;
    return curve;
  }
  if (!ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::UseNativeRegion)) return ZORQCurve2DHandle();
  // The alternative piece is projected to run with the coedge already.
  found = true;
  // getAlternateNatvPCur clears found on failure but does not set it on success, so it has to be
  // true before the call. The intervals read from the record are replaced by the projected piece's
  // own.
  const ZORQDynamicArray<Ps_PCurveTag*> alternative = getAlternateNatvPCur(intervals, found);
  if (!found) return ZORQCurve2DHandle();
  ZORQCurve2DHandle curve = joined(alternative, intervals, getDomain(), true);
  if (!curve.IsValid()) found = false;
  return curve;
}

// The projection runs over the edge's interval in the curve's own parameters, the stretch the coedge
// uses, and runs with the coedge.
ZORQDynamicArray<Ps_PCurveTag*> Ps_CoedgeTag::getAlternateNatvPCur(ZORQDynamicArray<double>& intervals,
                                                                   bool& found) const {
  intervals.clear();
  const ZORQMILTag surface = Ps_TagOf(getFace()->getSurface());
  // Analytic and approximated surfaces get no alternative piece, whatever the options say.
  if (surface == ZORQMIL_NO_TAG || Ps_AsTag<Ps_SurfaceTag>(surface)->isAnalytic() ||
      Ps_AsTag<Ps_SurfaceTag>(surface)->isApproximated()) {
    found = false;
    return {};
  }
  Ps_EdgeTag* edge = getEdge();
  Ps_CurveTag* curve = edge->getCurve();
  if (!curve) {
    Ps_Assert();
    found = false;
    return {};
  }
  const bool edgeForward = edge->isForward();
  // The edge's domain runs in the edge's direction. For an edge against its curve it is negated,
  // which brings it back to the curve's own parameters.
  const ZORQMILDomain own = Ps_Domain(edgeForward ? edge->getDomain() : -edge->getDomain());
  Ps_KernelArray<ZORQMILTag> pieces;
  // The coedge runs with the curve when both directions agree: coedge with edge and edge with
  // curve, or both against, since two reversals cancel. If just one is reversed, the flag is false
  // and the piece is made to run against the curve.
  ZORQMILCreatePCurveFromCurveAndSurface(Ps_TagOf(curve), &own, surface, false, isForward() == edgeForward, 1e-8,
                                         pieces.count(), pieces.data());
  if (pieces.empty()) {
    found = false;
    return {};
  }
  ZORQMILDomain pieceInterval{0.0, 0.0};
  // Only the first piece is used. Its interval is in the 2D curve's parameters, not the edge's;
  // joined later takes it onto the coedge's domain.
  const ZORQMILTag curve2D = curve2DOf(pieces[0], &pieceInterval);
  intervals.add(pieceInterval.low);
  intervals.add(pieceInterval.high);
  ZORQDynamicArray<Ps_PCurveTag*> result;
  result.add(Ps_AsTag<Ps_PCurveTag>(curve2D));
  return result;
}

Ps_PCurveTag* Ps_CoedgeTag::getPCurve() const {
  const ZORQMILTag surface = Ps_TagOf(getFace()->getSurface());
  if (analyticWithoutPCurves(surface) || Ps_AsTag<Ps_SurfaceTag>(surface)->isApproximated()) return nullptr;
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  int curveClass = ZORQMIL_CLASS_NONE;
  ZORQMILVector ends[2];
  ZORQMILDomain interval{0.0, 0.0};
  bool withCurve = true;
  const ZORQMILResult result = ZORQMILCoedgeGetGeom(getDef(), true, &curve, &curveClass, ends, &interval, &withCurve);
  Gk_ErrMgr::checkAbort();
  // A missing curve raises the assertion, while a failed call that still gave a curve just ends in
  // null.
  if (curve == ZORQMIL_NO_TAG) Ps_Assert();
  if (result != ZORQMIL_OK || curve == ZORQMIL_NO_TAG) return nullptr;
  Projection made;
  project(curve, interval, surface, withCurve, made);
  // With no piece at either tolerance the work ends here, so clearPiece is given at least one to
  // choose from.
  if (made.pieces.empty()) return nullptr;
  const int chosen = clearPiece(made);
  if (chosen < 0) return nullptr;
  // The new B-spline is built while the projection still lives; its pieces are deleted on return,
  // and a tag to one of them would then be dead.
  return Ps_AsTag<Ps_PCurveTag>(reparametrised(curve2DOf(made.pieces[chosen]), getDomain()));
}

ZORQCurve2DHandle Ps_CoedgeTag::GetPCurve() const {
  bool found = false;
  ZORQCurve2DHandle native = getNatvPCurve(found);
  if (found) return native;
  if (Ps_PCurveTag* computed = getPCurve())
    return ZORQCurve2D::Create(ZORQBaseCurve2DHandle(new Ps_BasePCurve(computed)), Identity);
  return ZORQCurve2DHandle();
}

ZORQCurve2DHandle Ps_CoedgeTag::GetPCurve2() const {
  bool found = false;
  ZORQCurve2DHandle native = getNatvPCurve(found);
  if (found) return native;
  if (analyticWithoutPCurves(Ps_TagOf(getFace()->getSurface()))) return ZORQCurve2DHandle();
  ZORQMILTag curve = ZORQMIL_NO_TAG;
  int curveClass = ZORQMIL_CLASS_NONE;
  ZORQMILDomain interval{0.0, 0.0};
  bool withCurve = true;
  // Only a surface-parameter curve goes on to the report. Whatever the report achieves, the answer
  // stays empty, so a caller gets no curve from this route.
  if (ZORQMILCoedgeGetGeom(getDef(), false, &curve, &curveClass, nullptr, &interval, &withCurve) != ZORQMIL_OK ||
      curve == ZORQMIL_NO_TAG || curveClass != ZORQMIL_CLASS_SP_CURVE)
    return ZORQCurve2DHandle();
  reportSurfaceParameterCurve(Ps_TagOf(getEdge()));
  return ZORQCurve2DHandle();
}

ZORQDynamicArray<int> Ps_CoedgeTag::clearFinAttribs(Ps_CoedgeTag* coedge) {
  bool found = false;
  // Read before the deletion: afterwards the record is gone and nothing would name the pieces any
  // more.
  const ZORQDynamicArray<int> pieces = coedge->extractAttributeSPCurv(found);
  if (const ZORQMILTag definition = definitionOfNativeGeometry())
    PS_CALL(ZORQMILEntityDeleteAttribs, Ps_TagOf(coedge), definition);
  return found ? pieces : ZORQDynamicArray<int>();
}

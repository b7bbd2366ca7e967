/*
 * Turns source edges into kernel wire bodies by way of their curves and puts the bodies into the
 * cocoon. One route hands the curves of a whole source body to the kernel in a single call; the
 * other takes listed edges one by one and, with clubbing on, imprints later curves into the wire
 * body already there. Both drop a curve with an end outside the model box, then pair kernel edges
 * with source edges for events and attributes. GetLastWireBody finds the club body through the
 * cocoon, so bodies that could not be clubbed stay out of it until mergeIntoClub runs last.
 */
#include "geometry/ps_curvetag.h"
#include "gk_def.h"
#include "gk_importcontext.h"
#include "gk_importmachine.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_system.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_edgetag.h"
#include "wire/ps_wiresessionflags.h"
#include "wire/zorqgenericwirecreator.h"
#include "zorqbrepexporter.h"
#include "zorqdocumentutils.h"
#include "zorqentityevents.h"
#include "zorqhashlist.h"
#include "zorqoption.h"
#include "zorqstreamformatter.h"

namespace {

constexpr const char* WireEdge = "WireEdge";
constexpr const char* BRep = "BRep";
constexpr const char* EdgeType = ZORQBRepExporter::ZORQBRepTypeEdge;
constexpr const char* VertexType = ZORQBRepExporter::ZORQBRepTypeVertex;
// Curves reaching beyond this, in target units, lie outside any model the target keeps.
constexpr double ModelBox = 500.0;

bool option(ZORQOption* which) { return ZORQOptionUtils::GetBoolValue(which); }

Gk_Domain edgeDomain(ZORQBRepExporter* exporter, const ZORQIdentifier& edge) {
  double range[2] = {0.0, 0.0};
  exporter->GetEdgeDomain(edge, range);
  return Gk_Domain(range[0], range[1], Gk_Def::FuzzKnot);
}

void reportFailedWire(const Gk_Domain& domain) {
  Ps_System::getSink() << "Wire create failed. Domain: " << domain.low() << " " << domain.high()
                       << ZORQStreamFormatter::endl;
}

}  // namespace

// Takes charge of the curve: it comes back unchanged when both ends of the domain lie in the box,
// and is deleted, with 0 returned, when one does not, so callers go on with the result only. A
// coordinate of exactly 500 passes; an end at (0, 0, 500.5) does not.
int ZORQGenericWireCreator::insideModelBox(int curve, const Gk_Domain& domain) {
  if (!curve) return 0;
  const Ps_CurveTag* tag = Ps_AsTag<Ps_CurveTag>(curve);
  for (double t : {domain.low(), domain.high()}) {
    const ZORQPoint3D end = tag->eval(t);
    for (int i = 0; i < 3; ++i)
      if (end[i] < -ModelBox || end[i] > ModelBox) {
        ZORQMILDeleteEntity(1, &curve);
        return 0;
      }
  }
  return curve;
}

// Searches from the back, so the wire body listed last wins. A body whose type cannot be read is
// passed over, and 0 means there is no wire body.
int ZORQGenericWireCreator::GetLastWireBody() const {
  const ZORQDynamicArray<Ps_BodyTag*> bodies = cocoon_->extractSolids();
  for (int i = bodies.count() - 1; i >= 0; --i) {
    ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
    const int tag = Ps_TagOf(bodies[i]);
    if (ZORQMILBodyGetType(tag, &type) == ZORQMIL_OK && type == ZORQMIL_BODY_WIRE) return tag;
  }
  return 0;
}

bool ZORQGenericWireCreator::CreateWireBodyFromCurves(const ZORQIdentifier& body) {
  if (!exporter_) return false;
  int w = 0;
  exporter_->GetNumberOfWiresFromBody(body, w);
  Ps_OptionDoc::ImportPhase.setMax(-1);
  if (w == 0) return false;

  const bool transferAttributes = option(Ps_OptionDoc::TransferAttribute);
  const bool transferLayers = option(Ps_OptionDoc::TransferLayer);
  ZORQDynamicArray<int> curves;
  ZORQDynamicArray<ZORQMILDomain> intervals;
  ZORQDynamicArray<ZORQIdentifier> sources;
  ZORQMILTag made = ZORQMIL_NO_TAG;
  int nEdges = 0;
  ZORQMILTag* edges = nullptr;
  int* indexes = nullptr;
  {
    const Ps_WireSessionFlags flags;
    for (int k = 0; k < w; ++k) {
      ZORQIdentifier wire;
      exporter_->GetWireFromBodyAt(body, k, wire);
      int n = 0;
      exporter_->GetNumberOfEdgesFromWire(wire, n);
      for (int i = 0; i < n; ++i) {
        ZORQStartTranslateEntityEvent::Fire(WireEdge, BRep, i + 1);
        ZORQIdentifier edge;
        exporter_->GetEdgeFromWireAt(wire, i, edge);
        Gk_Domain domain = edgeDomain(exporter_, edge);
        // GetEdgeCurve may rewrite domain, and insideModelBox takes it by reference, so the ends
        // tested are those of the imported curve.
        const int curve = insideModelBox(GetEdgeCurve(edge, domain), domain);
        // A skipped edge adds to none of the three arrays, which keeps them in step: if edge 1 of
        // edges 0, 1 and 2 has no curve, position 1 in each array belongs to edge 2.
        if (!curve) continue;
        curves.add(curve);
        intervals.add(ZORQMILDomain(domain.low(), domain.high()));
        sources.add(edge);
      }
    }
    if (curves.count() == 0) return false;
    ZORQMILCreateWireBodyFromCurveOpt options;
    // The curves come from all wires of the body, and some edges may have been dropped, so gaps
    // between them must be allowed.
    options.requireConnected = false;
    options.returnEdges = true;
    // The indexes lead from each kernel edge back to its input curve, and so to its entry in
    // sources.
    options.returnIndexes = true;
    ZORQMILCreateWireBodyFromCurve_2(curves.count(), curves.data(), intervals.data(), &options, &made, &nEdges, &edges,
                                     &indexes);
    if (made) cocoon_->insertSolids(Ps_AsTag<Ps_BodyTag>(made));
  }

  for (int j = 0; j < nEdges && edges && indexes; ++j) {
    const int e = edges[j];
    const ZORQIdentifier& s = sources[indexes[j]];
    carryAttributes(s, e, transferAttributes, transferLayers);
    announce(s, e, EdgeType, "Ps_EdgeTag");
    ZORQIdentifier ends[2];
    exporter_->GetEdgeStartVertex(s, ends[0]);
    exporter_->GetEdgeEndVertex(s, ends[1]);
    ZORQMILTag vertices[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
    ZORQMILEdgeGetVertices(e, vertices);
    for (int k = 0; k < 2; ++k)
      if (vertices[k]) carryAttributes(ends[k], vertices[k], transferAttributes, transferLayers);
    for (int k = 0; k < 2; ++k)
      if (vertices[k]) announce(ends[k], vertices[k], VertexType, "Ps_VertexTag");
  }
  if (edges) ZORQMILMemoryRelease(edges);
  if (indexes) ZORQMILMemoryRelease(indexes);
  return made != ZORQMIL_NO_TAG;
}

// Without clubbing, or while the cocoon has no wire body, a curve becomes a body of its own there.
// Otherwise it is imprinted into the club region, and if that fails it gets a body that waits in
// separate. With clubbing on, an empty cocoon and three good edges, the first makes the body and
// the other two are imprinted into it. The result is false only without an exporter.
bool ZORQGenericWireCreator::CreateWireBodies(const Edges& sourceEdges) {
  if (!exporter_) return false;
  const bool transferAttributes = option(Ps_OptionDoc::TransferAttribute);
  const bool transferLayers = option(Ps_OptionDoc::TransferLayer);
  const bool club = option(Ps_OptionDoc::ClubWireBodies);
  const Ps_WireSessionFlags flags;
  int clubTarget = 0;
  ZORQHashList<int> reported(17);
  ZORQDynamicArray<Ps_BodyTag*> separate;
  const char* target = context_ ? ZORQDocumentUtils::GetXType(context_->getTargetDocument()) : nullptr;
  const char* source = context_ ? ZORQDocumentUtils::GetXType(context_->getSourceDocument()) : nullptr;
  Gk_ObsWraper callback = Gk_ImportMachine::fetchCallbackForEntity(WireEdge, target, source, false);

  // An edge is announced against the source edge being processed when it first appears.
  const auto reportEdge = [&](const ZORQIdentifier& s, int e) {
    // After an imprint the whole club body is listed again, so edges known from earlier rounds
    // must be turned away here, or they would be announced again for a later source edge.
    if (!reported.add(e)) return;
    carryAttributes(s, e, transferAttributes, transferLayers);
    announce(s, e, EdgeType, "Ps_EdgeTag");
    callback.setEntityCallback(s.GetEntity(), e);
    transferLayer(s, e);
  };
  const auto reportWireEdges = [&](const ZORQIdentifier& s, int body) {
    const Ps_BodyTag* tag = Ps_AsTag<Ps_BodyTag>(body);
    const int m = tag ? tag->getNumberOfWireEdges() : 0;
    for (int j = 0; j < m; ++j) reportEdge(s, Ps_TagOf(tag->getWireEdgeAt(j)));
  };
  // A wire body of the curve alone; the curve goes when the kernel gives none.
  const auto wireOf = [&](int curve, const ZORQMILDomain& interval, const Gk_Domain& domain) {
    ZORQMILTag body = ZORQMIL_NO_TAG;
    PS_CALL(ZORQMILCreateWireBodyFromCurve, curve, &interval, &body);
    if (!body) {
      ZORQMILDeleteEntity(1, &curve);
      reportFailedWire(domain);
    }
    return static_cast<int>(body);
  };

  for (int i = 0; i < sourceEdges.count(); ++i) {
    const ZORQIdentifier& s = sourceEdges[i];
    Gk_Domain domain = edgeDomain(exporter_, s);
    const int curve = insideModelBox(GetEdgeCurve(s, domain), domain);
    // Computed after GetEdgeCurve, so it uses the domain the import left. A domain of no length,
    // such as 0 to 0, gives no edge to build and is replaced by 0 to 1.
    const ZORQMILDomain interval =
        domain.low() == domain.high() ? ZORQMILDomain(0.0, 1.0) : ZORQMILDomain(domain.low(), domain.high());
    if (curve) {
      const int last = GetLastWireBody();
      if (!last || !club) {
        if (const int body = wireOf(curve, interval, domain)) {
          Ps_KernelArray<ZORQMILTag> lumps;
          // Only a body made while the cocoon had no wire body supplies the club target: its first
          // region, which receives the later curves.
          if (!last) PS_CALL(ZORQMILBodyGetLumps, body, lumps.count(), lumps.data());
          cocoon_->insertSolids(Ps_AsTag<Ps_BodyTag>(body));
          const int wire = GetLastWireBody();
          // The kernel split the curve into several edges, each with a copy of it.
          if (Ps_AsTag<Ps_BodyTag>(wire)->getNumberOfWireEdges() > 1) ZORQMILDeleteEntity(1, &curve);
          reportWireEdges(s, wire);
          if (!lumps.empty()) clubTarget = lumps[0];
        }
      } else {
        if (!SplitAtIntersections(curve, interval, clubTarget)) {
          // The club body could not take the curve: it becomes a body of its own, merged in at the end.
          if (const int body = wireOf(curve, interval, domain)) {
            separate.add(Ps_AsTag<Ps_BodyTag>(body));
            reportWireEdges(s, body);
          }
        }
        // Separate bodies are not in the cocoon yet, so this is still the club body, now with the
        // imprinted edges and the pieces cut from older ones. It is read even after a failed
        // imprint, because the splitting before it may already have changed the edges.
        Ps_KernelArray<ZORQMILTag> edges;
        PS_CALL(ZORQMILBodyGetEdges, GetLastWireBody(), edges.count(), edges.data());
        for (int e : edges) reportEdge(s, e);
      }
    }
    exporter_->ReleaseGeometryOfTopology(s, ZORQBRepExporter::CurveGeometry);
    ZORQStartTranslateEntityEvent::Fire(WireEdge, BRep, i + 1);
  }
  for (const ZORQIdentifier& s : sourceEdges) releaseVertexGeometry(s);

  if (separate.count() > 0) mergeIntoClub(separate);
  return true;
}

void ZORQGenericWireCreator::mergeIntoClub(ZORQDynamicArray<Ps_BodyTag*>& separate) {
  Ps_BodyTag* clubBody = Ps_AsTag<Ps_BodyTag>(GetLastWireBody());
  if (clubBody) separate.add(clubBody);
  // The merge consumes its bodies: the merged body takes the club body's place in the cocoon.
  Ps_BodyTag* merged = Ps_BodyTag::mergeBodies(separate);
  if (!merged) return;
  // The old club pointer is only compared, not followed, since its body is used up. A list of A,
  // club, B becomes A, merged, B; if the club body is not listed, the merged one goes to the end.
  ZORQDynamicArray<Ps_BodyTag*> listed = cocoon_->extractSolids();
  bool replaced = false;
  for (Ps_BodyTag*& body : listed)
    if (body == clubBody && !replaced) body = merged, replaced = true;
  if (!replaced) listed.add(merged);
  cocoon_->setBodyVector(listed);
}

// Etches a vertex into each club edge where the new curve crosses it, then imprints the curve into
// the region. The result tells of the imprint alone: a point that cannot be made or etched is
// passed over.
bool ZORQGenericWireCreator::SplitAtIntersections(int curve, const ZORQMILDomain& interval, int club) {
  const int last = GetLastWireBody();
  Ps_KernelArray<ZORQMILTag> edges;
  PS_CALL(ZORQMILBodyGetEdges, last, edges.count(), edges.data());
  const ZORQMILCurveIntersectCurveOpt options;
  for (int e : edges) {
    ZORQMILTag edgeCurve = ZORQMIL_NO_TAG;
    ZORQMILDomain edgeDomain;
    PS_CALL(ZORQMILEdgeGetCurve, e, &edgeCurve);
    PS_CALL(ZORQMILEdgeGetDomain, e, &edgeDomain);
    int count = 0;
    ZORQMILVector* points = nullptr;
    double *first = nullptr, *second = nullptr;
    int* kinds = nullptr;
    PS_CALL(ZORQMILCurveIntersectCurve, curve, &interval, edgeCurve, &edgeDomain, &options, &count, &points, &first,
            &second, &kinds);
    for (int k = 0; k < count && points; ++k) {
      const ZORQMILPointDef def{points[k].x, points[k].y, points[k].z};
      ZORQMILTag point = ZORQMIL_NO_TAG;
      if (PS_CALL(ZORQMILCreatePoint, &def, &point) != ZORQMIL_OK) continue;
      ZORQMILTag vertex = ZORQMIL_NO_TAG;
      ZORQMILTag held = ZORQMIL_NO_TAG;
      const bool etched = ZORQMILEdgeEtchPoint(e, point, &vertex) == ZORQMIL_OK && vertex;
      // A successful etch does not show which point the vertex holds, so it is asked: deleting a
      // point in use would harm the vertex, and keeping an unused one would leave a stray in the
      // session.
      if (etched) ZORQMILVertexGetPoint(vertex, &held);
      // The point stays only as the new vertex's own point.
      if (!etched || held != point) ZORQMILDeleteEntity(1, &point);
    }
    if (points) ZORQMILArrayDelete(points);
    if (first) ZORQMILMemoryRelease(first);
    if (second) ZORQMILMemoryRelease(second);
    if (kinds) ZORQMILMemoryRelease(kinds);
  }
  int nEdges = 0, nVertices = 0;
  ZORQMILTag *newEdges = nullptr, *newVertices = nullptr;
  // The new edges and vertices are released unread, because the caller lists the body's edges
  // afresh and so also finds the pieces made by etching.
  const ZORQMILResult result =
      PS_CALL(ZORQMILRegionImprintCurveOn, club, curve, &interval, &nEdges, &newEdges, &nVertices, &newVertices);
  if (newEdges) ZORQMILMemoryRelease(newEdges);
  if (newVertices) ZORQMILMemoryRelease(newVertices);
  return result == ZORQMIL_OK;
}

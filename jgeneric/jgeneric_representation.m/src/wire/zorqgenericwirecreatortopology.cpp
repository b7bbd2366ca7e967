/*
 * Builds wire bodies from the topology down: entities and relations are listed first, the kernel
 * makes a bare body from them, and then points and curves are attached to its vertices and edges.
 * WireLayout describes a whole wire and oneEdgeTopology a single edge; both are built by
 * WireTopology, and the indexes given out while listing find the created tags again.
 * CreateWireBodiesByTopology joins the wires of a source body into one body, or fails as a whole,
 * while CreateWireBodyByTopology makes a body for each edge. In both, vertex points go on before
 * the curve is attached.
 */
#include "attributes/zorqgenericmfgattributetransfer.h"
#include "geometry/zorqgenericcurveimporter.h"
#include "gk_def.h"
#include "gk_importcontext.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_entitytag.h"
#include "wire/ps_wiresessionflags.h"
#include "wire/zorqgenericwirecreator.h"
#include "zorqbrepexporter.h"
#include "zorqentityevents.h"
#include "zorqgeometryexporter.h"
#include "zorqoption.h"
#include "zorqpoint.h"

namespace {

constexpr const char* WireEdge = "WireEdge";
constexpr const char* BRep = "BRep";
constexpr const char* EdgeType = ZORQBRepExporter::ZORQBRepTypeEdge;
constexpr const char* VertexType = ZORQBRepExporter::ZORQBRepTypeVertex;

bool option(ZORQOption* which) { return ZORQOptionUtils::GetBoolValue(which); }

// Entities and relations of one wire, in the order the kernel is told them.
class WireTopology {
 public:
  // The returned index is the entity's position in the list, counted from 0. It names the entity
  // in relate, and after build the same position in created holds its kernel tag.
  int entity(ZORQMILClassEnm code) {
    classes_.add(code);
    return classes_.count() - 1;
  }
  // The order of calls matters: it sets the order of edges around a loop and of vertices on an
  // edge. Only relations from a loop to an edge carry a sense here.
  void relate(int parent, int child, ZORQMILTplgySenseEnm sense = ZORQMIL_SENSE_NONE) {
    parents_.add(parent);
    children_.add(child);
    senses_.add(sense);
  }
  // The body, or 0 when the kernel refuses the topology; created holds one tag per entity.
  int build(ZORQDynamicArray<int>& created) const {
    // Sized before the call, because the kernel writes one tag per entity straight into this
    // memory.
    created = ZORQDynamicArray<int>(classes_.count(), 0);
    ZORQMILTag body = ZORQMIL_NO_TAG;
    ZORQMILBodyFaultsEnm fault = ZORQMIL_BODYFAULT_GOOD;
    int faultIndex = -1;
    const ZORQMILResult result =
        ZORQMILBodyCreateWireTplgy(classes_.count(), classes_.data(), parents_.count(), parents_.data(),
                                   children_.data(), senses_.data(), &body, created.data(), &fault, &faultIndex);
    // Both answers must be good: a call that succeeds but reports a fault in the topology also
    // counts as refused.
    return result == ZORQMIL_OK && fault == ZORQMIL_BODYFAULT_GOOD ? body : 0;
  }

 private:
  ZORQDynamicArray<int> classes_, parents_, children_;
  ZORQDynamicArray<ZORQMILTplgySenseEnm> senses_;
};

// A source wire of n edges: shell, face, one loop out and back (open) or two loops (closed), the edges and
// their vertices, edge i running from vertex i to vertex i+1 (wrapping for a closed wire).
struct WireLayout {
  WireTopology topology;
  int firstEdge = 0;
  int firstVertex = 0;

  // Indexes follow the order of the entity calls, and the body itself is not listed. An open wire
  // of 3 edges gives shell 0, face 1, loop 2, edges 3 to 5 and vertices 6 to 9. A closed one has
  // loops 2 and 3, edges 4 to 6 and vertices 7 to 9.
  WireLayout(int n, bool closed) {
    const int shell = topology.entity(ZORQMIL_CLASS_SHELL);
    const int face = topology.entity(ZORQMIL_CLASS_FACE);
    const int forward = topology.entity(ZORQMIL_CLASS_LOOP);
    const int backward = closed ? topology.entity(ZORQMIL_CLASS_LOOP) : forward;
    firstEdge = forward + (closed ? 2 : 1);
    for (int i = 0; i < n; ++i) topology.entity(ZORQMIL_CLASS_EDGE);
    firstVertex = firstEdge + n;
    const int vertices = closed ? n : n + 1;
    for (int j = 0; j < vertices; ++j) topology.entity(ZORQMIL_CLASS_VERTEX);

    topology.relate(shell, face);
    topology.relate(face, forward);
    if (closed) topology.relate(face, backward);
    for (int i = 0; i < n; ++i) topology.relate(forward, firstEdge + i, ZORQMIL_SENSE_ALONG);
    // The way back runs through the edges in reverse. For an open wire backward is the same loop
    // as forward, so with edges 3 to 5 that loop reads 3, 4, 5 along and then 5, 4, 3 against.
    for (int j = 0; j < n; ++j) topology.relate(backward, firstEdge + (n - 1 - j), ZORQMIL_SENSE_AGAINST);
    for (int i = 0; i < n; ++i) {
      // The start vertex is related before the end vertex, which gives the edge its direction. In
      // the closed wire of 3 edges, edge 6 starts at vertex 9 and wraps round to end at vertex 7.
      topology.relate(firstEdge + i, firstVertex + i);
      // A closed wire of one edge meets its only vertex once.
      if (!closed || n > 1) topology.relate(firstEdge + i, firstVertex + (closed ? (i + 1) % n : i + 1));
    }
  }
};

// Entity indexes of the one-edge topology.
enum OneEdge : int { OneEdgeBody, OneEdgeShell, OneEdgeFace, OneEdgeLoop, OneEdgeEdge, OneEdgeStart, OneEdgeEnd };

// The class list must keep the order of the OneEdge enum, because entity gives out indexes by
// call: the edge gets 4 and its vertices 5 and 6. Unlike WireLayout, this one lists the body too,
// as entity 0.
WireTopology oneEdgeTopology() {
  WireTopology topology;
  for (ZORQMILClassEnm code : {ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_SHELL, ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_LOOP,
                               ZORQMIL_CLASS_EDGE, ZORQMIL_CLASS_VERTEX, ZORQMIL_CLASS_VERTEX})
    topology.entity(code);
  topology.relate(OneEdgeBody, OneEdgeShell);
  topology.relate(OneEdgeShell, OneEdgeFace);
  topology.relate(OneEdgeFace, OneEdgeLoop);
  topology.relate(OneEdgeLoop, OneEdgeEdge, ZORQMIL_SENSE_ALONG);
  topology.relate(OneEdgeLoop, OneEdgeEdge, ZORQMIL_SENSE_AGAINST);
  topology.relate(OneEdgeEdge, OneEdgeStart);
  topology.relate(OneEdgeEdge, OneEdgeEnd);
  return topology;
}

// Takes the point off the vertex and deletes it.
void detachPoint(int vertex, int point) {
  if (!point) return;
  ZORQMILTplgyDeleteGeom(vertex);
  ZORQMILDeleteEntity(1, &point);
}

// Accepts a null exporter or an invalid point and answers false, so callers need no checks of
// their own.
bool readPoint(ZORQGeometryExporter* geometry, const ZORQIdentifier& point, double xyz[3]) {
  return geometry && point.IsValid() && geometry->GetCartesianPointData(point, xyz) == ZORIResult::Success;
}

}  // namespace

// The domain goes in as a request and comes back as the one the importer settled on, so callers
// must read it after the call. Transform and domain have to be set before Import. A result of 0
// means no curve; the early exits leave the domain as it was.
int ZORQGenericWireCreator::GetEdgeCurve(const ZORQIdentifier& edge, Gk_Domain& domain) {
  if (!exporter_ || !context_) return 0;
  ZORQIdentifier curve;
  exporter_->GetEdgeCurve(edge, curve);
  if (!curve.IsValid()) return 0;
  ZORQGeometryExporter* geometry = geometryExporter();
  if (!geometry) return 0;
  bool forward = true;
  exporter_->GetEdgeCurveOrientation(edge, forward);
  ZORQGenericCurveImporter importer;
  importer.SetTransform(context_->getMorph());
  importer.SetDomain(domain);
  importer.Import(curve, geometry, &forward);
  domain = importer.GetDomain();
  return importer.GetCurve();
}

// Scales the source coordinates into target units: with a factor of 1000, (0.002, 0, 0.01) becomes
// (2, 0, 10). The point is written on success only.
bool ZORQGenericWireCreator::vertexPoint(const ZORQIdentifier& vertex, int& point) const {
  ZORQIdentifier pointId;
  exporter_->GetVertexPoint(vertex, pointId);
  double xyz[3] = {};
  if (!readPoint(geometryExporter(), pointId, xyz)) return false;
  const double scale = context_ ? context_->getMorph().scaleFactor() : 1.0;
  const ZORQMILPointDef def{xyz[0] * scale, xyz[1] * scale, xyz[2] * scale};
  ZORQMILTag made = ZORQMIL_NO_TAG;
  if (ZORQMILCreatePoint(&def, &made) != ZORQMIL_OK || !made) return false;
  point = made;
  return true;
}

// A failure shows only in point keeping the caller's value, so callers set it to 0 first. The
// vertex may be filled in even when its point could not be made.
void ZORQGenericWireCreator::createVertexPoint(const ZORQIdentifier& edge, bool start, int& point,
                                               ZORQIdentifier& vertex) {
  if (!exporter_ || !geometryExporter()) return;
  if (start)
    exporter_->GetEdgeStartVertex(edge, vertex);
  else
    exporter_->GetEdgeEndVertex(edge, vertex);
  vertexPoint(vertex, point);
}

void ZORQGenericWireCreator::CreateStartPoint(const ZORQIdentifier& edge, int& point, ZORQIdentifier& vertex) {
  createVertexPoint(edge, true, point, vertex);
}

void ZORQGenericWireCreator::CreateEndPoint(const ZORQIdentifier& edge, int& point, ZORQIdentifier& vertex) {
  createVertexPoint(edge, false, point, vertex);
}

void ZORQGenericWireCreator::CreateEdgeEndPoints(const ZORQIdentifier& edge, int points[2]) {
  ZORQIdentifier start, end;
  createVertexPoint(edge, true, points[0], start);
  createVertexPoint(edge, false, points[1], end);
}

// Compares the start of the first edge with the end of the last, relying on the edges being in
// order. The same vertex or the same point entity settles it; otherwise the unscaled source
// coordinates decide, so ends 5e-11 apart along one axis close the wire and ends 1e-9 apart do
// not. A wire of one edge is tested against itself.
bool ZORQGenericWireCreator::IsWireClosed(const ZORQIdentifier& wire) {
  if (!exporter_) return false;
  int n = 0;
  exporter_->GetNumberOfEdgesFromWire(wire, n);
  if (n == 0) return false;
  ZORQIdentifier first, last, start, end;
  exporter_->GetEdgeFromWireAt(wire, 0, first);
  last = first;
  if (n > 1) exporter_->GetEdgeFromWireAt(wire, n - 1, last);
  exporter_->GetEdgeStartVertex(first, start);
  exporter_->GetEdgeEndVertex(last, end);
  if (start.IsValid() && start.GetEntity() == end.GetEntity()) return true;
  ZORQIdentifier startPoint, endPoint;
  exporter_->GetVertexPoint(start, startPoint);
  exporter_->GetVertexPoint(end, endPoint);
  if (!startPoint.IsValid() || !endPoint.IsValid()) return false;
  if (startPoint.GetEntity() == endPoint.GetEntity()) return true;
  ZORQGeometryExporter* geometry = geometryExporter();
  double a[3] = {}, b[3] = {};
  if (!readPoint(geometry, startPoint, a) || !readPoint(geometry, endPoint, b)) return false;
  return ZORQPoint3D(a).IsWithinTolerance(ZORQPoint3D(b), 1e-10);
}

ZORQGenericWireCreator::WireEnd ZORQGenericWireCreator::attachVertexPoints(const ZORQIdentifier& wire, int n,
                                                                           bool closed, const int* vertices) {
  // The kernel bounds an edge's curve by the points of its vertices, so they come first.
  ZORQIdentifier edge;
  for (int i = 0; i < n; ++i) {
    exporter_->GetEdgeFromWireAt(wire, i, edge);
    int point = 0;
    ZORQIdentifier start;
    CreateStartPoint(edge, point, start);
    if (!point) return WireEnd::PointMissing;
    ZORQMILVertexAttachPoint(1, &vertices[i], &point);
  }
  // A closed wire has no vertex n, as its last edge ends at vertex 0. In an open wire of 3 edges,
  // the starts filled vertices 0 to 2, and the end of the last edge, still held in edge, fills
  // vertex 3.
  if (closed) return WireEnd::Placed;
  int point = 0;
  ZORQIdentifier end;
  CreateEndPoint(edge, point, end);
  if (!point) return WireEnd::LastPointMissing;
  ZORQMILVertexAttachPoint(1, &vertices[n], &point);
  return WireEnd::Placed;
}

bool ZORQGenericWireCreator::CreateWireBodiesByTopology(const ZORQIdentifier& body) {
  if (!exporter_) return false;
  int w = 0;
  exporter_->GetNumberOfWiresFromBody(body, w);
  Ps_OptionDoc::ImportPhase.setMax(-1);
  if (w == 0) return false;

  bool ok = true;
  // One slot per source wire; 0 marks a wire that has no edges or was refused, and the steps below
  // skip it.
  ZORQDynamicArray<int> bodies(w, 0);
  {
    const Ps_WireSessionFlags flags;
    const bool transferAttributes = option(Ps_OptionDoc::TransferAttribute);
    const bool transferLayers = option(Ps_OptionDoc::TransferLayer);
    for (int k = 0; k < w; ++k) {
      ZORQIdentifier wire;
      exporter_->GetWireFromBodyAt(body, k, wire);
      int n = 0;
      exporter_->GetNumberOfEdgesFromWire(wire, n);
      if (n == 0) continue;
      const bool closed = IsWireClosed(wire);
      const WireLayout layout(n, closed);
      ZORQDynamicArray<int> created;
      bodies[k] = layout.topology.build(created);
      // A refused wire fails the route, so that the curve route gets its chance at the whole body.
      if (!bodies[k]) {
        ok = false;
        continue;
      }
      const auto edgeAt = [&](int i) { return created[layout.firstEdge + i]; };
      const auto vertexAt = [&](int j) { return created[layout.firstVertex + j]; };
      const WireEnd end = attachVertexPoints(wire, n, closed, created.data() + layout.firstVertex);
      // A missing point at the far end of an open wire stops the work on all further wires, while
      // a missing start point gives up this wire only. Either way the bodies made so far are
      // deleted below.
      if (end == WireEnd::LastPointMissing) {
        ok = false;
        break;
      }
      if (end == WireEnd::PointMissing) {
        ok = false;
        continue;
      }
      // A failed wire fails the route; the remaining wires are still built, and then deleted with it.
      for (int i = 0; i < n; ++i) {
        ZORQStartTranslateEntityEvent::Fire(WireEdge, BRep, i + 1);
        ZORQIdentifier edge, start;
        exporter_->GetEdgeFromWireAt(wire, i, edge);
        Gk_Domain domain(0.0, 0.0, Gk_Def::FuzzKnot);
        const int curve = GetEdgeCurve(edge, domain);
        const int madeEdge = edgeAt(i);
        // Without a curve the attach call is not made, and either failure ends the work on this
        // wire.
        if (!curve || ZORQMILEdgeAttachCurves(1, &madeEdge, &curve) != ZORQMIL_OK) {
          ok = false;
          break;
        }
        // Each edge announces its start vertex only, so a vertex shared by two edges is reported
        // once. The last edge of an open wire adds its end: 3 edges give 4 vertices when open and
        // 3 when closed.
        exporter_->GetEdgeStartVertex(edge, start);
        announce(edge, madeEdge, EdgeType, "Ps_EdgeTag");
        carryAttributes(edge, madeEdge, transferAttributes, transferLayers);
        announce(start, vertexAt(i), VertexType, "Ps_VertexTag");
        carryAttributes(start, vertexAt(i), transferAttributes, transferLayers);
        if (i == n - 1 && !closed) {
          ZORQIdentifier last;
          exporter_->GetEdgeEndVertex(edge, last);
          announce(last, vertexAt(n), VertexType, "Ps_VertexTag");
          carryAttributes(last, vertexAt(n), transferAttributes, transferLayers);
        }
      }
    }
  }

  if (!ok) {
    for (int made : bodies)
      if (made) ZORQMILDeleteEntity(1, &made);
    return false;
  }
  if (w == 1) {
    if (bodies[0]) cocoon_->insertSolids(Ps_AsTag<Ps_BodyTag>(bodies[0]));
    return true;
  }
  Ps_KernelArray<ZORQMILTag> lumps;
  if (bodies[0]) ZORQMILBodyGetLumps(bodies[0], lumps.count(), lumps.data());
  if (lumps.empty()) return false;
  // The other wires are combined into the first body's region, which leaves bodies[0] as the only
  // one to put into the cocoon.
  for (int k = 1; k < w; ++k)
    if (bodies[k]) ZORQMILRegionCombineBodies(lumps[0], bodies[k]);
  cocoon_->insertSolids(Ps_AsTag<Ps_BodyTag>(bodies[0]));
  return true;
}

void ZORQGenericWireCreator::CreateWireTopology(const ZORQIdentifier& edge, int& body, bool transferAttributes,
                                                bool transferLayers) {
  ZORQDynamicArray<int> created;
  const int made = oneEdgeTopology().build(created);
  if (!made) return;
  const int madeEdge = created[OneEdgeEdge];
  if (ZORQEndTranslateEntityEvent::Fire(
          ZORIResult::Success, edge,
          ZORQIdentifier(ZORQIdentifier::EntityOf(madeEdge), EdgeType, nullptr, "Ps_EdgeTag")))
    ZORQGenericMfgAttributeTransfer::SetAttTag(madeEdge, madeEdge);
  // Handed out before any geometry is attached, so the caller receives the body even if the curve
  // fails later. It keeps the caller's value only when the kernel refuses the topology.
  body = made;
  int points[2] = {0, 0};
  CreateEdgeEndPoints(edge, points);
  const int vertices[2] = {created[OneEdgeStart], created[OneEdgeEnd]};
  // The kernel bounds the curve by the vertices' points, so they come first; a curve that does not attach
  // takes them off again and leaves the vertices unannounced.
  for (int end = 0; end < 2; ++end)
    if (points[end]) ZORQMILVertexAttachPoint(1, &vertices[end], &points[end]);
  Gk_Domain domain(0.0, 0.0, Gk_Def::FuzzKnot);
  const int curve = GetEdgeCurve(edge, domain);
  const bool attached = curve && ZORQMILEdgeAttachCurves(1, &madeEdge, &curve) == ZORQMIL_OK;
  // The edge stays in the body with or without a curve, so it gets its attributes before the
  // failure exit.
  carryAttributes(edge, madeEdge, transferAttributes, transferLayers);
  if (!attached) {
    for (int end = 0; end < 2; ++end) detachPoint(vertices[end], points[end]);
    return;
  }

  // An attached curve means GetEdgeCurve had an exporter, so exporter_ can be used here without a
  // test.
  ZORQIdentifier start, finish;
  exporter_->GetEdgeStartVertex(edge, start);
  exporter_->GetEdgeEndVertex(edge, finish);
  const ZORQIdentifier sources[2] = {start, finish};
  for (int end = 0; end < 2; ++end) {
    ZORQEndTranslateEntityEvent::Fire(
        ZORIResult::Success, sources[end],
        ZORQIdentifier(ZORQIdentifier::EntityOf(vertices[end]), VertexType, nullptr, "Ps_VertexTag"));
    carryAttributes(sources[end], vertices[end], transferAttributes, transferLayers);
  }
}

// Neighbouring edges are not joined: three edges give up to three bodies in the cocoon. The result
// is true whatever becomes of the single edges.
bool ZORQGenericWireCreator::CreateWireBodyByTopology(const Edges& edges) {
  const Ps_WireSessionFlags flags;
  const bool transferAttributes = option(Ps_OptionDoc::TransferAttribute);
  const bool transferLayers = option(Ps_OptionDoc::TransferLayer);
  for (int k = 0; k < edges.count(); ++k) {
    int body = 0;
    CreateWireTopology(edges[k], body, transferAttributes, transferLayers);
    if (body) cocoon_->insertSolids(Ps_AsTag<Ps_BodyTag>(body));
    if (exporter_) exporter_->ReleaseGeometryOfTopology(edges[k], ZORQBRepExporter::CurveGeometry);
    ZORQStartTranslateEntityEvent::Fire(WireEdge, BRep, k + 1);
  }
  // Vertex geometry waits until the last edge is done, because neighbouring edges can share a
  // vertex and each reads its point anew.
  if (exporter_)
    for (const ZORQIdentifier& edge : edges) releaseVertexGeometry(edge);
  return true;
}

/*
 * Puts the source's geometry on the topology already built in the kernel, then carries attributes,
 * tags and layers from the source entities to the made ones. Both stages walk maps from source
 * entity to index, and createdTag turns that index into the kernel entity. AttachGeometry places
 * surfaces, then vertex points, then edge curves, reporting progress on the way.
 * TransferEntityAttributes belongs after it, because it releases the source curves and surfaces
 * that AttachGeometry reads.
 */
#include "attributes/ps_attribtransfer.h"
#include "attributes/zorqgenericmfgattributetransfer.h"
#include "context/ps_translatortypes.h"
#include "creator/ps_creatorgeometry.h"
#include "creator/zorqgenericbrepcreator.h"
#include "gk_importcontext.h"
#include "gk_importmachine.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "layer/zorqgenericlayerimporter.h"
#include "options/ps_optiondoc.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_entitytag.h"
#include "zorcconversionstageevent.h"
#include "zorqbrepexporter.h"
#include "zorqentityevents.h"
#include "zorqoption.h"

namespace {

constexpr const char* BRep = "BRep";

// One pass of the attribute transfer: the kind's stage name, its type constant and its tag class name.
struct EntityKind {
  const char* name;
  const char* type;
  const char* typeName;
  bool tagged;  // whether the made entity may carry its own tag
  // Whether the pass offers the entity to transferLayer. Loops have both flags off: they still go
  // through attribute transfer and callbacks, but neither SetAttTag nor transferLayer runs for
  // them.
  bool layered;
};

constexpr EntityKind Edges{"Edge", ZORQBRepExporter::ZORQBRepTypeEdge, "Ps_EdgeTag", true, true};
constexpr EntityKind Loops{"Loop", ZORQBRepExporter::ZORQBRepTypeLoop, "Ps_LoopTag", false, false};
constexpr EntityKind Faces{"Face", ZORQBRepExporter::ZORQBRepTypeFace, "Ps_FaceTag", true, true};
constexpr EntityKind Vertices{"Vertex", ZORQBRepExporter::ZORQBRepTypeVertex, "Ps_VertexTag", true, true};

ZORQIdentifier madeIdentifier(const EntityKind& kind, int tag) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(tag), kind.type, nullptr, kind.typeName);
}

void finish(ZORQConversionStageEvent& stage) {
  stage.SetFinished();
  ZORCEventBus::Fire(stage);
}

}  // namespace

// Answers false without an exporter, a context or a geometry exporter, when tags and classes
// differ in number, or when no face got its surface. Points and curves that fail do not change the
// answer.
bool ZORQGenericBRepCreator::AttachGeometry() {
  if (!exporter_) return false;
  Ps_OptionDoc::ImportSurfacePhase.setMax(faces_.count());
  Ps_OptionDoc::ImportCurvePhase.setMax(edges_.count());
  Ps_OptionDoc::ImportVertexPhase.setMax(vertices_.count());
  // Geometry goes onto a built body only.
  if (!context_ || tags.count() != classes.count()) return false;
  // Source geometry is taken as it comes; healing mends what these checks would refuse.
  const ContinuityCheckGuard continuity(false);
  // Both guards are named locals, so they last until the method returns and cover the point and
  // curve steps as well as the surfaces.
  const SelfIntersectionCheckGuard selfIntersection(false);

  ZORQConversionStageEvent faceStage("Face", faces_.count(), 0.7, true);
  ZORCEventBus::Fire(faceStage);
  ZORQGeometryExporter* geometryExporter = nullptr;
  exporter_->GetGeometryExporter(geometryExporter);
  if (!geometryExporter) return false;
  Ps_CreatorGeometry geometry(geometryExporter, context_->getMorph());

  int failed = 0;
  attachSurfaces(geometry, failed);
  // Some faces may fail and the import still goes on: with 5 faces, 4 failures lead on to the
  // points and curves, while 5 return false here.
  if (failed == faces_.count()) return false;
  finish(faceStage);

  // The kernel bounds an edge's curve by the edge's vertices, so they are placed first.
  attachPoints(geometry);
  ZORQConversionStageEvent edgeStage("Edge", edges_.count(), 0.3, true);
  ZORCEventBus::Fire(edgeStage);
  attachCurves(geometry);
  finish(edgeStage);

  Ps_OptionDoc::ImportSurfacePhase.setOver();
  Ps_OptionDoc::ImportCurvePhase.setOver();
  Ps_OptionDoc::ImportVertexPhase.setOver();
  return true;
}

void ZORQGenericBRepCreator::attachSurfaces(Ps_CreatorGeometry& geometry, int& failed) {
  int done = 0;
  for (const auto& [face, index] : faces_) {
    ZORQIdentifier surfaceId;
    exporter_->GetFaceSurface(face, surfaceId);
    // One variable goes first to geometry.surface and then to the attach call, so the kernel sees
    // the value it has after the surface was built.
    bool sense = false;
    exporter_->GetFaceSurfaceOrientation(face, sense);
    ZORIResult result = ZORIResult::Success;
    const int surface = geometry.surface(surfaceId, sense, result);
    const int made = createdTag(index);
    // The test on surface keeps a zero tag away from the attach call. A face adds at most one to
    // failed, and it also counts when its surface was attached but the build reported something
    // other than Success.
    const bool attached = surface && ZORQMILFacesAttachSurfaces(1, &made, &surface, &sense) == ZORQMIL_OK;
    if (result != ZORIResult::Success || !attached) ++failed;
    Ps_OptionDoc::ImportSurfacePhase.setDone(++done);
    ZORQStartTranslateEntityEvent::Fire("Face", BRep, done);
  }
}

void ZORQGenericBRepCreator::attachCurves(Ps_CreatorGeometry& geometry) {
  int done = 0;
  for (const auto& [edge, index] : edges_) {
    ZORQIdentifier curveId;
    exporter_->GetEdgeCurve(edge, curveId);
    // Stays true when the exporter sets no orientation, so such an edge is taken as running along
    // its curve.
    bool along = true;
    exporter_->GetEdgeCurveOrientation(edge, along);
    const int curve = geometry.curve(curveId, along);
    const int made = createdTag(index);
    // An edge the kernel gives no curve stays without one; healing sees it.
    if (curve) ZORQMILEdgeAttachCurves(1, &made, &curve);
    // Counts edges visited, not curves attached, so progress reaches the maximum set in
    // AttachGeometry even when some edges stay without a curve.
    Ps_OptionDoc::ImportCurvePhase.setDone(++done);
    ZORQStartTranslateEntityEvent::Fire("Edge", BRep, done);
  }
}

void ZORQGenericBRepCreator::attachPoints(Ps_CreatorGeometry& geometry) {
  int done = 0;
  for (const auto& [vertex, index] : vertices_) {
    ZORQIdentifier pointId;
    exporter_->GetVertexPoint(vertex, pointId);
    double xyz[3] = {};
    const bool known = geometry.point(pointId, xyz);
    // The coordinates are already in xyz, so the source's point can be released whether or not it
    // was known.
    exporter_->ReleaseGeometryOfTopology(vertex, ZORQBRepExporter::PointGeometry);
    // A vertex whose place the source cannot tell gets no point rather than one at the origin.
    if (known) {
      const ZORQMILPointDef def{xyz[0], xyz[1], xyz[2]};
      ZORQMILTag point = ZORQMIL_NO_TAG;
      const int made = createdTag(index);
      if (PS_CALL(ZORQMILCreatePoint, &def, &point) == ZORQMIL_OK) PS_CALL(ZORQMILVertexAttachPoint, 1, &made, &point);
    }
    Ps_OptionDoc::ImportVertexPhase.setDone(++done);
  }
}

void ZORQGenericBRepCreator::transferLayer(const ZORQIdentifier& source, int made) {
  if (!layers_ || !ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferLayer)) return;
  layers_->TransferLayer(source.GetEntity(), made, attributes_);
}

void ZORQGenericBRepCreator::TransferEntityAttributes() {
  const bool transferAttributes = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferAttribute);
  const bool transferLayers = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferLayer);
  const Ps_TranslatorTypes types = Ps_TranslatorTypes::of(context_);

  const auto pass = [&](const EntityKind& kind, const IndexMap& map) {
    Gk_ObsWraper observer = Gk_ImportMachine::fetchCallbackForEntity(kind.name, types.target, types.source, false);
    for (const auto& [key, index] : map) {
      ZORQIdentifier source = key;
      // Kinds are told apart by address, so a pass must be given the constants above and not
      // copies of them. The type is set on a local copy, which leaves the map's key as it was.
      if (&kind == &Faces) source.SetType(ZORQBRepExporter::ZORQBRepTypeFace);
      const int made = createdTag(index);
      if (transferAttributes)
        Ps_AttribTransfer::transferAttribs(source, Ps_AsTag<Ps_EntityTag>(made), attributes_, transferLayers);
      // Fired for every entity of the pass. Its answer and the kind's tagged flag must both be
      // true before the made entity gets its own tag number as an attribute.
      const bool wantsTag = ZORQEndTranslateEntityEvent::Fire(ZORIResult::Success, source, madeIdentifier(kind, made));
      if (wantsTag && kind.tagged) ZORQGenericMfgAttributeTransfer::SetAttTag(made, made);
      observer.setEntityCallback(source.GetEntity(), made);
      if (kind.layered) transferLayer(source, made);
      // Released at the end of each round, after the attribute, event and layer steps have used
      // the source entity, so source geometry is given up as the pass advances.
      if (&kind == &Edges) releaseEdgeGeometry(source);
      if (&kind == &Faces && exporter_) exporter_->ReleaseGeometryOfTopology(source, ZORQBRepExporter::SurfaceGeometry);
    }
  };
  pass(Edges, edges_);
  pass(Loops, loops_);
  pass(Faces, faces_);
  pass(Vertices, vertices_);
}

void ZORQGenericBRepCreator::releaseEdgeGeometry(const ZORQIdentifier& edge) {
  if (!exporter_) return;
  exporter_->ReleaseGeometryOfTopology(edge, ZORQBRepExporter::CurveGeometry);
  // Remains 0 when the exporter gives no count; then the edge's own curve is released and no
  // coedge is visited.
  int count = 0;
  exporter_->GetNumberOfCoedgesFromEdge(edge, count);
  for (int i = 0; i < count; ++i) {
    ZORQIdentifier coedge;
    exporter_->GetCoedgeFromEdgeAt(edge, i, coedge);
    exporter_->ReleaseGeometryOfTopology(coedge, ZORQBRepExporter::PCurveGeometry);
  }
}

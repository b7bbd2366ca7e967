/*
 * Drives the making of wire and point bodies from one source body and tells the framework about
 * them. Run either works on the body's own wires and acorns or passes to ImportFaceEdgesAsWires;
 * both gather their results in the cocoon. Both also end in report, which has to come last because
 * it walks the cocoon and gives the bodies there the source body's attributes, end event, observer
 * call and layer. The helpers share the borrowed attribute exporter and layer importer, either of
 * which may be null.
 */
#include "wire/zorqgenericwirecreator.h"

#include "attributes/ps_attribtransfer.h"
#include "attributes/zorqgenericmfgattributetransfer.h"
#include "gk_importcontext.h"
#include "gk_importmachine.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/memory.h"
#include "jmil/topology.h"
#include "layer/zorqgenericlayerimporter.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_entitytag.h"
#include "zorcconversionstageevent.h"
#include "zorqattributeexporter.h"
#include "zorqbrepexporter.h"
#include "zorqdocumentutils.h"
#include "zorqentityevents.h"
#include "zorqgeometryexporter.h"
#include "zorqhashlist.h"
#include "zorqoption.h"
#include "zorqpoint.h"

namespace {

constexpr const char* WireBody = "WireBody";
constexpr const char* WireEdge = "WireEdge";

bool option(ZORQOption* which) { return ZORQOptionUtils::GetBoolValue(which); }

// Sends the event a second time, now marked finished, to close the stage that the caller opened
// with the first send.
void finish(ZORQConversionStageEvent& stage) {
  stage.SetFinished();
  ZORCEventBus::Fire(stage);
}

// Calls visit with every identifier of the parent's count-and-index pair.
template <class Count, class At, class Visit>
void each(ZORQBRepExporter* exporter, const ZORQIdentifier& parent, Count count, At at, Visit visit) {
  int n = 0;
  (exporter->*count)(parent, n);
  for (int i = 0; i < n; ++i) {
    ZORQIdentifier child;
    (exporter->*at)(parent, i, child);
    visit(child);
  }
}

}  // namespace

ZORQGenericWireCreator::ZORQGenericWireCreator(Ps_CocoonTag* cocoon, ZORQBRepExporter* exporter,
                                               Gk_ImportContext* context, ZORQGenericLayerImporter* layers)
    : cocoon_(cocoon), context_(context), exporter_(exporter), layers_(layers) {
  // Without an exporter attributes_ stays null. The cocoon is required, as CreatePointBodies and
  // report work on it directly.
  if (exporter_) exporter_->GetAttributeExporter(attributes_);
}

ZORQGenericWireCreator::~ZORQGenericWireCreator() {
  context_ = nullptr;
  exporter_ = nullptr;
  attributes_ = nullptr;
  layers_ = nullptr;
}

void ZORQGenericWireCreator::Run(const ZORQIdentifier& body, bool fromSolid) {
  if (!exporter_) return;
  if (fromSolid) {
    // The face-edge way opens its own stage and calls report itself, so the rest of Run must not
    // follow it. The body's own wires and acorns are not imported on this path.
    ImportFaceEdgesAsWires(body);
    return;
  }
  const bool topological = option(Ps_OptionDoc::ImportWireUsingTopolRoute);
  if (option(Ps_OptionDoc::_importFreePoints)) {
    int acorns = 0;
    exporter_->GetNumberOfAcornsFromBody(body, acorns);
    if (acorns != 0) CreatePointBodies(body);
  }
  int wires = 0;
  exporter_->GetNumberOfWiresFromBody(body, wires);
  ZORQConversionStageEvent stage(WireEdge, wires, 1.0, true);
  ZORCEventBus::Fire(stage);

  // The second way runs only when the first returns false, so wires already built are not built
  // again. The result of the second way is not looked at.
  if (topological) {
    if (!CreateWireBodiesByTopology(body)) CreateWireBodyFromCurves(body);
  } else if (!CreateWireBodyFromCurves(body)) {
    CreateWireBodiesByTopology(body);
  }

  // Vertex points are released only here, after both ways have had their turn, so that the second
  // still finds them when the first has failed.
  for (int k = 0; k < wires; ++k) {
    ZORQIdentifier wire;
    exporter_->GetWireFromBodyAt(body, k, wire);
    each(exporter_, wire, &ZORQBRepExporter::GetNumberOfEdgesFromWire, &ZORQBRepExporter::GetEdgeFromWireAt,
         [&](const ZORQIdentifier& edge) { releaseVertexGeometry(edge); });
  }
  finish(stage);
  report(body);
}

void ZORQGenericWireCreator::ImportFaceEdgesAsWires(const ZORQIdentifier& body) {
  if (!exporter_) return;
  const bool topological = option(Ps_OptionDoc::ImportWireUsingTopolRoute);

  // Neighbouring faces both lead to the edge they share: a box has 6 faces of 4 coedges, so 24
  // coedges for 12 edges. The edges are therefore gathered in a hash list first and copied to an
  // array afterwards.
  ZORQHashList<ZORQIdentifier> found(17);
  const auto faceEdges = [&](const ZORQIdentifier& face) {
    each(exporter_, face, &ZORQBRepExporter::GetNumberOfLoopsFromFace, &ZORQBRepExporter::GetLoopFromFaceAt,
         [&](const ZORQIdentifier& loop) {
           each(exporter_, loop, &ZORQBRepExporter::GetNumberOfCoedgesFromLoop, &ZORQBRepExporter::GetCoedgeFromLoopAt,
                [&](const ZORQIdentifier& coedge) {
                  ZORQIdentifier edge;
                  exporter_->GetEdgeFromCoedge(coedge, edge);
                  // A coedge for which the source gives no valid edge is passed over.
                  if (edge.IsValid()) found.add(edge);
                });
         });
  };
  int lumps = 0;
  exporter_->GetNumberOfLumpsFromBody(body, lumps);
  if (lumps > 0) {
    each(exporter_, body, &ZORQBRepExporter::GetNumberOfLumpsFromBody, &ZORQBRepExporter::GetLumpFromBodyAt,
         [&](const ZORQIdentifier& lump) {
           each(exporter_, lump, &ZORQBRepExporter::GetNumberOfVolumesFromLump, &ZORQBRepExporter::GetVolumeFromLumpAt,
                [&](const ZORQIdentifier& volume) {
                  each(exporter_, volume, &ZORQBRepExporter::GetNumberOfShellsFromVolume,
                       &ZORQBRepExporter::GetShellFromVolumeAt, [&](const ZORQIdentifier& shell) {
                         each(exporter_, shell, &ZORQBRepExporter::GetNumberOfFacesFromShell,
                              &ZORQBRepExporter::GetFaceFromShellAt, faceEdges);
                       });
                });
         });
  } else {
    // A body of loose faces has no lumps; its faces are listed on the body itself.
    each(exporter_, body, &ZORQBRepExporter::GetNumberOfFacesFromBody, &ZORQBRepExporter::GetFaceFromBodyAt, faceEdges);
  }
  Edges edges;
  for (const ZORQIdentifier& edge : found) edges.add(edge);

  ZORQConversionStageEvent stage(WireEdge, edges.count(), 1.0, true);
  ZORCEventBus::Fire(stage);
  // Unlike in Run there is no second try: the option alone picks the way, and the result of the
  // call is not examined.
  if (topological)
    CreateWireBodyByTopology(edges);
  else
    CreateWireBodies(edges);
  finish(stage);
  report(body);
}

// Makes one body per acorn vertex. A vertex that fails just leaves the lambda early, and the walk
// goes on with the next one.
void ZORQGenericWireCreator::CreatePointBodies(const ZORQIdentifier& body) {
  if (!context_ || !exporter_) return;
  ZORQGeometryExporter* geometry = geometryExporter();
  if (!geometry) return;
  const bool transferAttributes = option(Ps_OptionDoc::TransferAttribute);
  const bool transferLayers = option(Ps_OptionDoc::TransferLayer);

  const auto pointBody = [&](const ZORQIdentifier& vertex) {
    ZORQIdentifier pointId;
    exporter_->GetVertexPoint(vertex, pointId);
    double xyz[3] = {};
    // A vertex whose place the source cannot tell gets no body rather than one at the origin.
    if (!pointId.IsValid() || geometry->GetCartesianPointData(pointId, xyz) != ZORIResult::Success) return;
    // The import morph has to be applied before the kernel point is made, since no later step here
    // moves the body.
    ZORQPoint3D placed(xyz);
    placed.Transform(context_->getMorph(), false);
    const ZORQMILPointDef def{placed[0], placed[1], placed[2]};
    ZORQMILTag point = ZORQMIL_NO_TAG, made = ZORQMIL_NO_TAG;
    if (PS_CALL(ZORQMILCreatePoint, &def, &point) != ZORQMIL_OK) return;
    PS_CALL(ZORQMILCreatePointMinimumBody, point, &made);
    // The tag decides, not the status of the call: made starts as no tag and stays so when no body
    // came back.
    if (!made) return;
    Ps_KernelArray<ZORQMILTag> vertices;
    ZORQMILBodyGetVertices(made, vertices.count(), vertices.data());
    // Attributes, layer and event are meant for the one kernel vertex that stands for the source
    // vertex. With any other count the match would be unclear, so they are skipped, but the body
    // still joins the cocoon.
    if (vertices.size() == 1) {
      const int v = vertices[0];
      carryAttributes(vertex, v, transferAttributes, transferLayers);
      transferLayer(vertex, v);
      announce(vertex, v, ZORQBRepExporter::ZORQBRepTypeVertex, "Ps_VertexTag");
    }
    cocoon_->insertSolids(Ps_AsTag<Ps_BodyTag>(made));
    exporter_->ReleaseGeometryOfTopology(vertex, ZORQBRepExporter::PointGeometry);
  };
  each(exporter_, body, &ZORQBRepExporter::GetNumberOfAcornsFromBody, &ZORQBRepExporter::GetAcornFromBodyAt,
       [&](const ZORQIdentifier& acorn) {
         each(exporter_, acorn, &ZORQBRepExporter::GetNumberOfVerticesFromAcorn,
              &ZORQBRepExporter::GetVertexFromAcornAt, pointBody);
       });
}

// Covers whatever the cocoon holds: wire bodies, point bodies and also bodies that were in it
// before Run. Without a context the observer is asked for with null document types.
void ZORQGenericWireCreator::report(const ZORQIdentifier& body) {
  const char* target = context_ ? ZORQDocumentUtils::GetXType(context_->getTargetDocument()) : nullptr;
  const char* source = context_ ? ZORQDocumentUtils::GetXType(context_->getSourceDocument()) : nullptr;
  Gk_ObsWraper callback = Gk_ImportMachine::fetchCallbackForEntity(WireBody, target, source, false);
  const bool transferAttributes = option(Ps_OptionDoc::TransferAttribute);
  const bool transferLayers = option(Ps_OptionDoc::TransferLayer);
  for (Ps_BodyTag* made : cocoon_->extractSolids()) {
    const int tag = Ps_TagOf(made);
    carryAttributes(body, tag, transferAttributes, transferLayers);
    ZORQEndTranslateEntityEvent::Fire(
        ZORIResult::Success, body,
        ZORQIdentifier(ZORQIdentifier::EntityOf(tag), ZORQBRepExporter::ZORQBRepTypeBody, nullptr, "Ps_BodyTag"));
    callback.setEntityCallback(body.GetEntity(), tag);
    transferLayer(body, tag);
  }
}

// A true answer from the event asks for the new entity to be tagged, and its own kernel tag is the
// value set on it.
void ZORQGenericWireCreator::announce(const ZORQIdentifier& source, int made, const char* type, const char* typeName) {
  const ZORQIdentifier created(ZORQIdentifier::EntityOf(made), type, nullptr, typeName);
  if (ZORQEndTranslateEntityEvent::Fire(ZORIResult::Success, source, created))
    ZORQGenericMfgAttributeTransfer::SetAttTag(made, made);
}

// The options come in as arguments so that CreatePointBodies can read them once before its loop
// instead of at each vertex.
void ZORQGenericWireCreator::carryAttributes(const ZORQIdentifier& source, int made, bool transferAttributes,
                                             bool transferLayers) {
  if (transferAttributes)
    Ps_AttribTransfer::transferAttribs(source, Ps_AsTag<Ps_EntityTag>(made), attributes_, transferLayers);
}

// Tests the option itself, so callers need no check of their own. The outcome of the transfer is
// not passed back.
void ZORQGenericWireCreator::transferLayer(const ZORQIdentifier& source, int made) {
  if (!layers_ || !option(Ps_OptionDoc::TransferLayer)) return;
  layers_->TransferLayer(source.GetEntity(), made, attributes_);
}

void ZORQGenericWireCreator::releaseVertexGeometry(const ZORQIdentifier& edge) {
  ZORQIdentifier start, end;
  exporter_->GetEdgeStartVertex(edge, start);
  exporter_->GetEdgeEndVertex(edge, end);
  exporter_->ReleaseGeometryOfTopology(start, ZORQBRepExporter::PointGeometry);
  exporter_->ReleaseGeometryOfTopology(end, ZORQBRepExporter::PointGeometry);
}

// Gives null both without an exporter and when the exporter supplies none, so a single test by the
// caller covers the two cases.
ZORQGeometryExporter* ZORQGenericWireCreator::geometryExporter() const {
  ZORQGeometryExporter* geometry = nullptr;
  if (exporter_) exporter_->GetGeometryExporter(geometry);
  return geometry;
}

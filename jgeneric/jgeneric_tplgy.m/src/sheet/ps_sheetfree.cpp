// The sheet of a face without loops, and the per-edge translation events of a made sheet.
#include <cstring>

#include "attributes/ps_attribtransfer.h"
#include "attributes/zorqgenericmfgattributetransfer.h"
#include "geometry/zorqgenericsurfaceimporter.h"
#include "gk_def.h"
#include "gk_importcontext.h"
#include "gk_surface3.h"
#include "jmil/build.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "sheet/ps_sheetbody.h"
#include "sheet/ps_sheetkernel.h"
#include "topology/ps_edgetag.h"
#include "writing/ps_surfacexltr.h"
#include "zorqbrepexporter.h"
#include "zorqentityevents.h"

namespace {

// A surface identifier that carries the framework's surface object itself, rather than an entity of the
// source that its geometry exporter reads.
constexpr const char* FrameworkSurfaceTypeName = "Gk_BaseSurface3";

// Returns the imported kernel surface, or 0 when the source offers no geometry exporter. A
// framework surface object is translated by walking it directly, while any other identifier is
// read through the source's exporter. Only that second way takes the sense and the span into
// account.
int importFreeSurface(const ZORQIdentifier& id, ZORQBRepExporter* source, const ZORQMorph3D& morph, bool sense,
                      const Gk_Span& span) {
  // The type name is tested for null before strcmp, which needs a valid string, and the entity
  // before it is dereferenced. If either is missing, the identifier goes to the importer below.
  if (id.GetTypeName() && std::strcmp(id.GetTypeName(), FrameworkSurfaceTypeName) == 0 && id.GetEntity()) {
    Ps_SurfaceTranslator translator(morph);
    static_cast<const Gk_BaseSurface3*>(id.GetEntity())->traverse(&translator);
    return translator.getSurface();
  }
  ZORQGeometryExporter* geometry = nullptr;
  if (!source->GetGeometryExporter(geometry).isSuccess() || !geometry) return 0;
  ZORQGenericSurfaceImporter importer(geometry, sense, span);
  importer.SetTransform(morph);
  importer.Import(id);
  return importer.GetSurface();
}

// The span of a face that reports none: the whole of a plane's unit square or of a sphere.
ZORQMILSpan sheetSpan(const Gk_Span& span, int surface) {
  // Both directions need a positive length. With u from 0 to 2 but v from 0 to 0, the whole span
  // is dropped and the surface's class decides. The box is ordered u low, v low, u high, v high.
  if (span.u().length() > 0.0 && span.v().length() > 0.0)
    return {span.u().low(), span.v().low(), span.u().high(), span.v().high()};
  int kind = 0;
  ZORQMILEntityGetClass(surface, &kind);
  if (kind == ZORQMIL_CLASS_PLANE) return {0.0, 0.0, 1.0, 1.0};
  if (kind == ZORQMIL_CLASS_SPHERE) return {0.0, -Gk_Def::ZORQPI / 2, 2 * Gk_Def::ZORQPI, Gk_Def::ZORQPI / 2};
  // Other surface classes have no fallback range, so they get a default box and the result of the
  // sheet-making call decides whether the face succeeds.
  return {};
}

}  // namespace

// Takes surface, span and sense from the source, imports the surface and has the kernel make a
// sheet body over the box. The tag joins bodies only on success, but surface and surfaceSense are
// already overwritten when a later step returns false.
bool Ps_SheetBody::CreateFaceFromFreeSurface(const ZORQIdentifier& face, ZORQBRepExporter* source) {
  if (!source) return false;
  // Both guards live until the method returns, so they span the surface import as well as the
  // making of the sheet.
  SelfIntersectionCheckGuard selfIntersection(false);
  ContinuityCheckGuard continuity(true);
  // Kept because FireTranslateEntityEvent later asks this exporter for its attribute exporter.
  exporter = source;
  Gk_ImportContext* context = trimContext.getImportContext();
  const ZORQMorph3D morph = context ? context->getMorph() : ZORQMorph3D();
  ZORQIdentifier surfaceId;
  source->GetFaceSurface(face, surfaceId);
  // Zeros stand for "no span": if the source leaves them untouched, sheetSpan sees no positive
  // length and picks a range from the surface's class.
  double u[2] = {0.0, 0.0}, v[2] = {0.0, 0.0};
  source->GetFaceSpan(face, u, v);
  const Gk_Span span(Gk_Domain(u[0], u[1]), Gk_Domain(v[0], v[1]));
  bool sense = true;
  source->GetFaceSurfaceOrientation(face, sense);
  surface = importFreeSurface(surfaceId, source, morph, sense, span);
  surfaceSense = sense;
  if (!surface) return false;
  const ZORQMILSpan box = sheetSpan(span, surface);
  ZORQMILTag sheet = 0;
  if (ZORQMILSurfaceMakeSheetBody(surface, &box, &sheet) != ZORQMIL_OK || !sheet) return false;
  body = Ps_AsTag<Ps_BodyTag>(sheet);
  bodies.add(body);
  return true;
}

// Tells listeners which sheet edges each source edge became. The link runs from source edge to its
// recorded parameter curves, through pcurveMap to the curves in the sheet, and through edgeOfCurve
// to the edges that lie on them.
void Ps_SheetBody::FireTranslateEntityEvent(int sheet) {
  Ps_KernelArray<int> edges;
  PS_CALL(ZORQMILBodyGetEdges, sheet, edges.count(), edges.data());
  ZORQHashMap<int, int> edgeOfCurve(17);
  for (int edge : edges) {
    int curve = 0, kind = 0;
    ZORQMILVector ends[2];
    ZORQMILDomain interval;
    bool sense = true;
    Ps_Rollback::protect([&] { ZORQMILEdgeGetGeometry(edge, true, &curve, &kind, ends, &interval, &sense); });
    // Only edges lying on a parameter curve can be traced back to a source edge. If two edges
    // report the same curve, the first one found keeps it.
    if (kind == ZORQMIL_CLASS_SP_CURVE && !edgeOfCurve.contains(curve)) edgeOfCurve.add(curve, edge);
  }
  ZORQAttributeExporter* attributes = nullptr;
  if (exporter) exporter->GetAttributeExporter(attributes);
  const bool transferAttributes = Ps_SheetKernel::flag(Ps_OptionDoc::TransferAttribute);
  const bool transferLayers = Ps_SheetKernel::flag(Ps_OptionDoc::TransferLayer);
  for (int slot = 0; slot < edgePCurves.slotCount(); ++slot) {
    if (!edgePCurves.isUsed(slot)) continue;
    const ZORQIdentifier& sourceEdge = edgePCurves.keyAt(slot);
    ZORQIdentifiers made;
    for (int curve : edgePCurves.valueAt(slot)) {
      int madeCurve = 0, edge = 0;
      // A curve without a counterpart in the sheet is passed over. If a source edge recorded
      // curves 11 and 12, and only 11 leads through 21 to edge 5, the event lists edge 5 alone.
      if (!pcurveMap.get(curve, madeCurve) || !edgeOfCurve.get(madeCurve, edge)) continue;
      ZORQGenericMfgAttributeTransfer::SetAttTag(edge, edge);
      Ps_EdgeTag* tag = Ps_AsTag<Ps_EdgeTag>(edge);
      const ZORQIdentifier id(tag, ZORQBRepExporter::ZORQBRepTypeEdge, nullptr, "Ps_EdgeTag");
      if (transferAttributes) Ps_AttribTransfer::transferAttribs(sourceEdge, tag, attributes, transferLayers);
      made.add(id);
    }
    // Fired once per recorded source edge, even when no sheet edge was found and the list is
    // empty.
    ZORQEndTranslateEntityEvent::Fire(ZORIResult::Success, sourceEdge, made);
  }
}

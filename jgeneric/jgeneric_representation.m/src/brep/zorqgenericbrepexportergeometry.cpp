// The geometry half of the B-rep exporter: the cached hand-out of surfaces, curves, parameter curves and
// points, their release, the precision questions and the boxes.
#include <cstring>

#include "brep/ps_exportedtag.h"
#include "brep/zorqgenericbrepexporter.h"
#include "gk_def.h"
#include "jmil/jmil.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_shelltag.h"
#include "topology/ps_taglist.h"
#include "topology/ps_vertextag.h"
#include "zorqbox.h"
#include "zorqgeometryexporter.h"

namespace {

// Tolerances up to this, within the framework's fuzz, are exact.
constexpr double PreciseTolerance = 5e-9;

// A surface the wrapper does not give is not remembered; a missing curve is, so that the entry exists and
// the next request fills it.
enum class EmptyEntry { Skip, Keep };

// The handle cached for the entity, made when the entity has none or an empty one. A new handle goes into
// the existing entry, so that every object handed out is held by the cache.
template <class Handle, class Make>
Handle cachedHandle(ZORQHashMap<ZORQIdentifier, Handle>& cache, const ZORQIdentifier& entity, EmptyEntry empty,
                    Make make) {
  if (const Handle* held = cache.find(entity); held && held->get()) return *held;
  Handle made = make();
  if (!made.get() && empty == EmptyEntry::Skip) return made;
  if (!cache.replace(entity, made)) cache.add(entity, made);
  return made;
}

template <class Handle>
void release(ZORQHashMap<ZORQIdentifier, Handle>& cache, const ZORQIdentifier& entity) {
  cache.replace(entity, Handle());
  cache.remove(entity);
}

// A persistent identifier widened into the entity field.
void* persistent(unsigned identifier) { return ZORQIdentifier::EntityOf(static_cast<std::intptr_t>(identifier)); }

bool sameText(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

void write(const ZORQMILBox& box, double* low, double* high) {
  low[0] = box.lowX, low[1] = box.lowY, low[2] = box.lowZ;
  high[0] = box.highX, high[1] = box.highY, high[2] = box.highZ;
}

void write(const ZORQBox3D& box, double* low, double* high) {
  for (int i = 0; i < 3; ++i) low[i] = box.low()[i], high[i] = box.high()[i];
}

// Every shell of the body, whatever its type.
int shellCount(const Ps_BodyTag* body) { return PS_LIST(Ps_ShellTag, ZORQMILBodyGetShells, Ps_TagOf(body)).count(); }

}  // namespace

ZORIResult ZORQGenericBRepExporter::GetFaceSurface(const ZORQIdentifier& face, ZORQIdentifier& surface) {
  if (!face.IsValid()) return ZORIResult::Failure;
  const Gk_Surface3Handle made = cachedHandle(faceSurfaces_, face, EmptyEntry::Skip,
                                              [&] { return Ps_ExportedTag<Ps_FaceTag>(face)->GetSurface(); });
  if (!made.get()) return ZORIResult::Failure;
  surface = ZORQIdentifier(persistent(made->GetPersistentIdentifier()), ZORQGeometryExporter::ZORQGeometryTypeSurface,
                           this, "Gk_Surface3");
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepExporter::GetFaceSurfaceAnalytic(const ZORQIdentifier& face, ZORQIdentifier& surface) {
  if (!face.IsValid()) return ZORIResult::Failure;
  const Gk_Surface3Handle made = cachedHandle(analyticSurfaces_, face, EmptyEntry::Skip,
                                              [&] { return Ps_ExportedTag<Ps_FaceTag>(face)->GetSurfaceAnalytic(); });
  if (!made.get()) return ZORIResult::Failure;
  surface = ZORQIdentifier(persistent(made->GetPersistentIdentifier()), ZORQGeometryExporter::ZORQGeometryTypeSurface,
                           this, "Gk_Surface3");
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepExporter::GetEdgeCurve(const ZORQIdentifier& edge, ZORQIdentifier& curve) {
  if (!edge.IsValid()) return ZORIResult::Failure;
  const ZORQCurve3DHandle made =
      cachedHandle(edgeCurves_, edge, EmptyEntry::Keep, [&] { return Ps_ExportedTag<Ps_EdgeTag>(edge)->GetCurve(); });
  if (!made.get()) return ZORIResult::Failure;
  curve = ZORQIdentifier(persistent(made->GetPersistentIdentifier()), ZORQGeometryExporter::ZORQGeometryTypeCurve, this,
                         "ZORQCurve3D");
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepExporter::GetCoedgePCurve(const ZORQIdentifier& coedge, ZORQIdentifier& pcurve) {
  if (!coedge.IsValid()) return ZORIResult::Failure;
  const ZORQCurve2DHandle made = cachedHandle(coedgePCurves_, coedge, EmptyEntry::Keep,
                                              [&] { return Ps_ExportedTag<Ps_CoedgeTag>(coedge)->GetPCurve(); });
  if (!made.get()) return ZORIResult::Failure;
  pcurve = ZORQIdentifier(persistent(made->GetPersistentIdentifier()), ZORQGeometryExporter::ZORQGeometryTypePCurve,
                          this, "ZORQCurve2D");
  return pcurve.IsValid() ? ZORIResult::Success : ZORIResult::Failure;
}

// The point identifier carries the cached point's address, which lives as long as its entry.
ZORIResult ZORQGenericBRepExporter::GetVertexPoint(const ZORQIdentifier& vertex, ZORQIdentifier& point) {
  if (!vertex.IsValid()) return ZORIResult::Failure;
  const ZORQPoint3D position = Ps_ExportedTag<Ps_VertexTag>(vertex)->getPoint();
  const ZORQPoint3DHandle held = cachedHandle(vertexPoints_, vertex, EmptyEntry::Keep,
                                              [&] { return ZORQPoint3DHandle(new ZORQPoint3D(position)); });
  point = ZORQIdentifier(held.get(), ZORQGeometryExporter::ZORQGeometryTypePoint, this, "ZORQPoint3D");
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepExporter::ReleaseGeometryOfTopology(const ZORQIdentifier& entity, int kind) {
  switch (kind) {
    case PointGeometry: release(vertexPoints_, entity); break;
    case CurveGeometry: release(edgeCurves_, entity); break;
    case PCurveGeometry: release(coedgePCurves_, entity); break;
    case SurfaceGeometry: release(faceSurfaces_, entity); break;
    default: break;
  }
  return ZORIResult::Failure;
}

ZORIResult ZORQGenericBRepExporter::IsVertexPrecise(const ZORQIdentifier& vertex, bool& precise, double& tolerance) {
  if (!vertex.IsValid()) return ZORIResult::Failure;
  double asked = 0.0;
  if (ZORQMILVertexGetTolerance(Ps_TagOf(Ps_ExportedTag<Ps_VertexTag>(vertex)), &asked) != ZORQMIL_OK)
    return ZORIResult::Failure;
  tolerance = asked;
  precise = Gk_Func::lesseq(asked, PreciseTolerance, Gk_Def::FuzzReal);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepExporter::IsEdgePrecise(const ZORQIdentifier& edge, bool& precise, double& tolerance) {
  if (!edge.IsValid()) return ZORIResult::Failure;
  double asked = 0.0;
  if (ZORQMILEdgeGetTolerance(Ps_TagOf(Ps_ExportedTag<Ps_EdgeTag>(edge)), &asked) != ZORQMIL_OK)
    return ZORIResult::Failure;
  tolerance = asked;
  precise = Gk_Func::lesseq(asked, PreciseTolerance, Gk_Def::FuzzReal);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepExporter::GetBoundingBox(const ZORQIdentifier& entity, double* low, double* high) {
  if (!entity.IsValid()) return ZORIResult::Failure;
  if (sameText(entity.GetType(), ZORQBRepTypeShell) && sameText(entity.GetTypeName(), "Ps_ShellTag"))
    return boxOfShell(entity, low, high);
  ZORQMILBox box;
  if (ZORQMILBounds(static_cast<ZORQMILTag>(entity.GetEntityValue()), &box) != ZORQMIL_OK) return ZORIResult::Failure;
  write(box, low, high);
  return ZORIResult::Success;
}

// A body's only shell, and a shell without faces, have the body's box; a shell among several has the union
// of its own faces' boxes.
ZORIResult ZORQGenericBRepExporter::boxOfShell(const ZORQIdentifier& shell, double* low, double* high) const {
  Ps_ShellTag* tag = Ps_ExportedTag<Ps_ShellTag>(shell);
  Ps_BodyTag* body = tag->getBody();
  if (!body) return ZORIResult::Failure;
  const ZORQDynamicArray<Ps_FaceTag*> faces = shellCount(body) < 2 ? ZORQDynamicArray<Ps_FaceTag*>() : tag->getFaces();
  ZORQBox3D box;
  if (faces.isEmpty()) {
    body->GetBoundingBox(box);
  } else {
    for (Ps_FaceTag* face : faces) {
      if (!face) continue;
      ZORQBox3D faceBox;
      face->GetBoundingBox(faceBox);
      box.ExtendTo(faceBox);
    }
  }
  write(box, low, high);
  return ZORIResult::Success;
}

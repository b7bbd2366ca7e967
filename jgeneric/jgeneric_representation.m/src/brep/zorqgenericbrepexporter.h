// The B-rep exporter over the kernel bodies of one translation document: the framework walks body, lump,
// volume, shell, face, loop, coedge, edge and vertex through it, and reads their geometry.
//
// Every entity leaves as an identifier whose entity field is the kernel tag itself, with the kind's type
// constant, this exporter as owner and the tag class's name. A lump and its one volume are the same kernel
// region; a wire is a wire-frame shell; an acorn is the body itself. Incoming identifiers are only tested for
// validity: their tag is taken as the kind the operation expects.
//
// Geometry objects handed out stay alive in the exporter's caches until released or until the exporter
// dies; asking again for the same entity gives the same object. Lengths are metres.
#pragma once

#include "gk_surface3.h"
#include "zorqcurve2d.h"
#include "zorqcurve3d.h"
#include "zorqdefaultbrepexporter.h"
#include "zorqhashmap.h"
#include "zorqpoint.h"

class Ps_DocumentTag;
class ZORQGenericAttributeExporter;
class ZORQGkGeometryExporter;

class ZORQGenericBRepExporter : public ZORQDefaultBRepExporter {
 public:
  explicit ZORQGenericBRepExporter(Ps_DocumentTag* document);
  ~ZORQGenericBRepExporter() override;

  ZORIResult ProcessUserOptions() override;
  ZORIResult GetRequiredOptions(ZORQOptions& options) override;
  ZORIResult GetAttributeExporter(ZORQAttributeExporter*& exporter) override;
  ZORIResult DoPreProcess() override;
  ZORIResult GetGeometryExporter(ZORQGeometryExporter*& exporter) override;

  ZORIResult GetNumberOfBodies(int& count) override;
  ZORIResult GetBodyAt(int index, ZORQIdentifier& body) override;
  ZORIResult PreProcessBody(const ZORQIdentifier& body) override;
  ZORIResult PostProcessBody(const ZORQIdentifier& body) override;

  ZORIResult GetNumberOfLumpsFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetLumpFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& lump) override;
  ZORIResult GetNumberOfShellsFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetShellFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& shell) override;
  ZORIResult GetNumberOfWiresFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetWireFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& wire) override;
  ZORIResult GetNumberOfAcornsFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetAcornFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& acorn) override;
  ZORIResult GetNumberOfFacesFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetFaceFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& face) override;
  ZORIResult GetNumberOfVolumesFromLump(const ZORQIdentifier& lump, int& count) override;
  ZORIResult GetVolumeFromLumpAt(const ZORQIdentifier& lump, int index, ZORQIdentifier& volume) override;
  ZORIResult GetNumberOfShellsFromVolume(const ZORQIdentifier& volume, int& count) override;
  ZORIResult GetShellFromVolumeAt(const ZORQIdentifier& volume, int index, ZORQIdentifier& shell) override;
  ZORIResult GetNumberOfFacesFromShell(const ZORQIdentifier& shell, int& count) override;
  ZORIResult GetFaceFromShellAt(const ZORQIdentifier& shell, int index, ZORQIdentifier& face) override;
  ZORIResult GetNumberOfEdgesFromWire(const ZORQIdentifier& wire, int& count) override;
  ZORIResult GetEdgeFromWireAt(const ZORQIdentifier& wire, int index, ZORQIdentifier& edge) override;
  ZORIResult GetNumberOfVerticesFromAcorn(const ZORQIdentifier& acorn, int& count) override;
  ZORIResult GetVertexFromAcornAt(const ZORQIdentifier& acorn, int index, ZORQIdentifier& vertex) override;

  ZORIResult GetFaceSurfaceOrientation(const ZORQIdentifier& face, bool& forward) override;
  ZORIResult GetFaceSurface(const ZORQIdentifier& face, ZORQIdentifier& surface) override;
  ZORIResult GetFaceSpan(const ZORQIdentifier& face, double* u, double* v) override;
  ZORIResult GetNumberOfLoopsFromFace(const ZORQIdentifier& face, int& count) override;
  ZORIResult GetLoopFromFaceAt(const ZORQIdentifier& face, int index, ZORQIdentifier& loop) override;
  ZORIResult GetEdgeGeometryPreferenceFromFace(const ZORQIdentifier& face,
                                               ZORQEdgeGeometryPreference& preference) override;

  ZORIResult GetNumberOfCoedgesFromLoop(const ZORQIdentifier& loop, int& count) override;
  ZORIResult GetCoedgeFromLoopAt(const ZORQIdentifier& loop, int index, ZORQIdentifier& coedge) override;
  ZORIResult IsLoopDegenerate(const ZORQIdentifier& loop, bool& degenerate) override;
  ZORIResult IsLoopOuter(const ZORQIdentifier& loop, bool& outer) override;
  ZORIResult GetFaceFromLoop(const ZORQIdentifier& loop, ZORQIdentifier& face) override;
  ZORIResult GetVertexFromDegenerateLoop(const ZORQIdentifier& loop, ZORQIdentifier& vertex) override;

  ZORIResult GetCoedgeEdgeOrientation(const ZORQIdentifier& coedge, bool& forward) override;
  ZORIResult GetEdgeFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& edge) override;
  ZORIResult GetLoopFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& loop) override;
  ZORIResult GetCoedgePCurve(const ZORQIdentifier& coedge, ZORQIdentifier& pcurve) override;
  ZORIResult GetCoedgeDomain(const ZORQIdentifier& coedge, double* domain) override;
  ZORIResult GetCoedgePartner(const ZORQIdentifier& coedge, ZORQIdentifier& partner) override;

  ZORIResult GetNumberOfCoedgesFromEdge(const ZORQIdentifier& edge, int& count) override;
  ZORIResult GetCoedgeFromEdgeAt(const ZORQIdentifier& edge, int index, ZORQIdentifier& coedge) override;
  ZORIResult GetEdgeStartVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) override;
  ZORIResult GetEdgeEndVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) override;
  ZORIResult GetEdgeDomain(const ZORQIdentifier& edge, double* domain) override;
  ZORIResult GetEdgeCurve(const ZORQIdentifier& edge, ZORQIdentifier& curve) override;
  ZORIResult GetEdgeCurveOrientation(const ZORQIdentifier& edge, bool& forward) override;

  ZORIResult GetVertexPoint(const ZORQIdentifier& vertex, ZORQIdentifier& point) override;
  ZORIResult IsVertexPrecise(const ZORQIdentifier& vertex, bool& precise, double& tolerance) override;
  ZORIResult IsEdgePrecise(const ZORQIdentifier& edge, bool& precise, double& tolerance) override;
  ZORIResult GetNumberOfEdgesFromVertex(const ZORQIdentifier& vertex, int& count) override;
  ZORIResult GetEdgeFromVertexAt(const ZORQIdentifier& vertex, int index, ZORQIdentifier& edge) override;

  // Drops the cached geometry of that kind (0 point, 1 curve, 2 parameter curve, 4 surface); always answers
  // failure, a release included.
  ZORIResult ReleaseGeometryOfTopology(const ZORQIdentifier& entity, int kind) override;
  // A shell of a body with several shells gets the union of its own faces' boxes; every other entity the
  // kernel's box of its tag.
  ZORIResult GetBoundingBox(const ZORQIdentifier& entity, double* low, double* high) override;
  ZORIResult GetFaceSurfaceAnalytic(const ZORQIdentifier& face, ZORQIdentifier& surface) override;
  ZORIResult Copy(const ZORQIdentifier& body, ZORQIdentifier& copy) override;
  using ZORQDefaultBRepExporter::Copy;
  // True for an invalid identifier.
  bool IsWireBody(const ZORQIdentifier& body) override;
  bool IsVertexBody(const ZORQIdentifier& body) override;

  // What an identifier handed out carries besides its tag.
  struct Kind {
    const char* type;
    const char* typeName;
  };

 private:
  ZORQIdentifier identify(const void* tag, const Kind& kind);
  void mapScaleFactor(double millimetresPerUnit);
  ZORIResult boxOfShell(const ZORQIdentifier& shell, double* low, double* high) const;

  Ps_DocumentTag* document_;
  ZORQGenericAttributeExporter* attributeExporter_;
  ZORQGkGeometryExporter* geometryExporter_ = nullptr;
  ZORQHashMap<ZORQIdentifier, Gk_Surface3Handle> faceSurfaces_;
  ZORQHashMap<ZORQIdentifier, Gk_Surface3Handle> analyticSurfaces_;
  ZORQHashMap<ZORQIdentifier, ZORQCurve3DHandle> edgeCurves_;
  ZORQHashMap<ZORQIdentifier, ZORQCurve2DHandle> coedgePCurves_;
  ZORQHashMap<ZORQIdentifier, ZORQPoint3DHandle> vertexPoints_;
};

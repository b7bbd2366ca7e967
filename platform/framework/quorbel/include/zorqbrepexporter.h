// The B-rep exporter: a source's bodies walked from body to vertex, with the geometry of each entity.
//
// Entities leave as identifiers (zorqidentifier.h). Indexes are 0-based. Every default here answers
// "not supported" and leaves its out-arguments as the caller preset them; an exporter overrides what it
// can answer. Lengths are in the source document's unit, angles in radians.
#pragma once

#include "zorqrepresentation.h"

class ZORQGeometryExporter;

class ZORQBRepExporter : public ZORQExportRepresentation {
 public:
  // The type constants of the entities, each its own name as text.
  static constexpr const char* ZORQBRepTypeBody = "ZORQBRepTypeBody";
  static constexpr const char* ZORQBRepTypeLump = "ZORQBRepTypeLump";
  static constexpr const char* ZORQBRepTypeVolume = "ZORQBRepTypeVolume";
  static constexpr const char* ZORQBRepTypeShell = "ZORQBRepTypeShell";
  static constexpr const char* ZORQBRepTypeFace = "ZORQBRepTypeFace";
  static constexpr const char* ZORQBRepTypeLoop = "ZORQBRepTypeLoop";
  static constexpr const char* ZORQBRepTypeCoedge = "ZORQBRepTypeCoedge";
  static constexpr const char* ZORQBRepTypeEdge = "ZORQBRepTypeEdge";
  static constexpr const char* ZORQBRepTypeVertex = "ZORQBRepTypeVertex";

  // Which edge geometry a face's edges should be built from.
  enum ZORQEdgeGeometryPreference : int { PreferNone = 0, PreferPCurves = 1, Prefer3DCurves = 2 };

  // Kinds of geometry that ReleaseGeometryOfTopology drops.
  enum GeometryKind : int { PointGeometry = 0, CurveGeometry = 1, PCurveGeometry = 2, SurfaceGeometry = 4 };

  using ZORQExportRepresentation::ZORQExportRepresentation;
  ZORQRepType GetType() const override { return ZORQRepType::BRep; }

  virtual ZORIResult GetGeometryExporter(ZORQGeometryExporter*& exporter);

  virtual ZORIResult GetNumberOfBodies(int& count);
  virtual ZORIResult GetBodyAt(int index, ZORQIdentifier& body);
  virtual ZORIResult GetNumberOfFreeSurfaces(int& count);
  virtual ZORIResult GetFreeSurfaceAt(int index, ZORQIdentifier& surface);
  virtual ZORIResult GetNumberOfFreeCurves(int& count);
  virtual ZORIResult GetFreeCurveAt(int index, ZORQIdentifier& curve);
  virtual ZORIResult GetNumberOfFreePoints(int& count);
  virtual ZORIResult GetFreePointAt(int index, ZORQIdentifier& point);

  virtual ZORIResult PreProcessBody(const ZORQIdentifier& body);
  virtual ZORIResult PostProcessBody(const ZORQIdentifier& body);

  virtual ZORIResult GetNumberOfLumpsFromBody(const ZORQIdentifier& body, int& count);
  virtual ZORIResult GetLumpFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& lump);
  virtual ZORIResult GetNumberOfShellsFromBody(const ZORQIdentifier& body, int& count);
  virtual ZORIResult GetShellFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& shell);
  virtual ZORIResult GetNumberOfWiresFromBody(const ZORQIdentifier& body, int& count);
  virtual ZORIResult GetWireFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& wire);
  virtual ZORIResult GetNumberOfAcornsFromBody(const ZORQIdentifier& body, int& count);
  virtual ZORIResult GetAcornFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& acorn);
  virtual ZORIResult GetNumberOfFacesFromBody(const ZORQIdentifier& body, int& count);
  virtual ZORIResult GetFaceFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& face);
  virtual ZORIResult GetNumberOfVolumesFromLump(const ZORQIdentifier& lump, int& count);
  virtual ZORIResult GetVolumeFromLumpAt(const ZORQIdentifier& lump, int index, ZORQIdentifier& volume);
  virtual ZORIResult GetNumberOfShellsFromVolume(const ZORQIdentifier& volume, int& count);
  virtual ZORIResult GetShellFromVolumeAt(const ZORQIdentifier& volume, int index, ZORQIdentifier& shell);
  virtual ZORIResult GetNumberOfFacesFromShell(const ZORQIdentifier& shell, int& count);
  virtual ZORIResult GetFaceFromShellAt(const ZORQIdentifier& shell, int index, ZORQIdentifier& face);
  virtual ZORIResult IsShellOpen(const ZORQIdentifier& shell, bool& open);
  virtual ZORIResult GetNumberOfEdgesFromWire(const ZORQIdentifier& wire, int& count);
  virtual ZORIResult GetEdgeFromWireAt(const ZORQIdentifier& wire, int index, ZORQIdentifier& edge);
  virtual ZORIResult GetNumberOfVerticesFromAcorn(const ZORQIdentifier& acorn, int& count);
  virtual ZORIResult GetVertexFromAcornAt(const ZORQIdentifier& acorn, int index, ZORQIdentifier& vertex);

  // True when the face's natural normal agrees with its shell's outward sense.
  virtual ZORIResult GetFaceShellOrientation(const ZORQIdentifier& face, bool& forward);
  // True when the normal out of the material equals the surface's natural normal.
  virtual ZORIResult GetFaceSurfaceOrientation(const ZORQIdentifier& face, bool& forward);
  virtual ZORIResult GetFaceSurface(const ZORQIdentifier& face, ZORQIdentifier& surface);
  // u and v intervals of the face on its surface: low and high of each.
  virtual ZORIResult GetFaceSpan(const ZORQIdentifier& face, double* u, double* v);
  virtual ZORIResult GetNumberOfLoopsFromFace(const ZORQIdentifier& face, int& count);
  virtual ZORIResult GetLoopFromFaceAt(const ZORQIdentifier& face, int index, ZORQIdentifier& loop);
  virtual ZORIResult GetEdgeGeometryPreferenceFromFace(const ZORQIdentifier& face,
                                                       ZORQEdgeGeometryPreference& preference);

  virtual ZORIResult GetNumberOfCoedgesFromLoop(const ZORQIdentifier& loop, int& count);
  virtual ZORIResult GetCoedgeFromLoopAt(const ZORQIdentifier& loop, int index, ZORQIdentifier& coedge);
  virtual ZORIResult IsLoopDegenerate(const ZORQIdentifier& loop, bool& degenerate);
  virtual ZORIResult IsLoopOuter(const ZORQIdentifier& loop, bool& outer);
  virtual ZORIResult GetFaceFromLoop(const ZORQIdentifier& loop, ZORQIdentifier& face);
  virtual ZORIResult GetVertexFromDegenerateLoop(const ZORQIdentifier& loop, ZORQIdentifier& vertex);

  // True when the coedge runs from its edge's start vertex to its end vertex.
  virtual ZORIResult GetCoedgeEdgeOrientation(const ZORQIdentifier& coedge, bool& forward);
  virtual ZORIResult GetEdgeFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& edge);
  virtual ZORIResult GetLoopFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& loop);
  virtual ZORIResult GetCoedgePCurve(const ZORQIdentifier& coedge, ZORQIdentifier& pcurve);
  virtual ZORIResult GetCoedgePCurveOrientation(const ZORQIdentifier& coedge, bool& forward);
  // Low and high, in the coedge's direction.
  virtual ZORIResult GetCoedgeDomain(const ZORQIdentifier& coedge, double* domain);
  virtual ZORIResult GetCoedgePartner(const ZORQIdentifier& coedge, ZORQIdentifier& partner);

  virtual ZORIResult GetNumberOfCoedgesFromEdge(const ZORQIdentifier& edge, int& count);
  virtual ZORIResult GetCoedgeFromEdgeAt(const ZORQIdentifier& edge, int index, ZORQIdentifier& coedge);
  virtual ZORIResult GetEdgeStartVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex);
  virtual ZORIResult GetEdgeEndVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex);
  // Low and high, in the edge's direction.
  virtual ZORIResult GetEdgeDomain(const ZORQIdentifier& edge, double* domain);
  virtual ZORIResult GetEdgeCurve(const ZORQIdentifier& edge, ZORQIdentifier& curve);
  // True when the curve's parameter grows from the start vertex to the end vertex.
  virtual ZORIResult GetEdgeCurveOrientation(const ZORQIdentifier& edge, bool& forward);

  virtual ZORIResult GetVertexPoint(const ZORQIdentifier& vertex, ZORQIdentifier& point);
  virtual ZORIResult IsVertexPrecise(const ZORQIdentifier& vertex, bool& precise, double& tolerance);
  virtual ZORIResult IsEdgePrecise(const ZORQIdentifier& edge, bool& precise, double& tolerance);
  virtual ZORIResult GetNumberOfEdgesFromVertex(const ZORQIdentifier& vertex, int& count);
  virtual ZORIResult GetEdgeFromVertexAt(const ZORQIdentifier& vertex, int index, ZORQIdentifier& edge);

  // The source may drop that geometry of the entity afterwards; asking again must deliver it again.
  virtual ZORIResult ReleaseGeometryOfTopology(const ZORQIdentifier& entity, int kind);
  virtual ZORIResult GetBoundingBox(const ZORQIdentifier& entity, double* low, double* high);
  virtual ZORIResult GetBoundingBoxFromBody(const ZORQIdentifier& body, double* low, double* high);
  virtual ZORIResult GetBoundingBoxFromShell(const ZORQIdentifier& shell, double* low, double* high);
  // Curves of constant u and v over the face, released by ReleaseIsoParameterLinesFromFace.
  virtual ZORIResult GetIsoParameterLinesFromFace(const ZORQIdentifier& face, int uCount, int vCount,
                                                  ZORQIdentifiers& curves);
  virtual ZORIResult ReleaseIsoParameterLinesFromFace(const ZORQIdentifier& face);
  // The face's surface as the source's own analytic kind, where it has one.
  virtual ZORIResult GetFaceSurfaceAnalytic(const ZORQIdentifier& face, ZORQIdentifier& surface);
  // A new body equal to the given one, for a target of the same kind as the source.
  virtual ZORIResult Copy(const ZORQIdentifier& body, ZORQIdentifier& copy);
  virtual ZORIResult Copy(const ZORQIdentifiers& bodies, ZORQIdentifiers& copies);
  // True when the orientation answers can be trusted without checking.
  virtual bool IsSupplyingCorrectOrientations() const;
  virtual bool IsWireBody(const ZORQIdentifier& body);
  virtual bool IsVertexBody(const ZORQIdentifier& body);
};

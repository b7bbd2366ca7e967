/*
 * Supplies fallback answers for queries on a boundary representation: the methods that return a
 * result answer NotSupported, and the three plain bool ones answer false. No method here reads its
 * arguments, writes an output or keeps state, so they can be called in any order. Callers walk
 * from bodies down to vertices by pairing a count with an indexed getter, and a level that stays
 * unanswered ends the walk quietly only if the caller set its count to zero beforehand.
 */
#include "zorqbrepexporter.h"

// Nothing is answered until an exporter says otherwise.
ZORIResult ZORQBRepExporter::GetGeometryExporter(ZORQGeometryExporter*&) { return ZORIResult::NotSupported; }
// The count is left as the caller passed it, not set to zero. A caller that ignores the result
// must initialise it first: with n = 0 a loop over n bodies runs no times, with an uninitialised n
// its length is undefined.
ZORIResult ZORQBRepExporter::GetNumberOfBodies(int&) { return ZORIResult::NotSupported; }
// The identifier is not cleared either, so one reused from an earlier call would still name the
// earlier entity. Start each lookup with a fresh identifier, or check the result before using it.
ZORIResult ZORQBRepExporter::GetBodyAt(int, ZORQIdentifier&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetNumberOfFreeSurfaces(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetFreeSurfaceAt(int, ZORQIdentifier&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetNumberOfFreeCurves(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetFreeCurveAt(int, ZORQIdentifier&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetNumberOfFreePoints(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetFreePointAt(int, ZORQIdentifier&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::PreProcessBody(const ZORQIdentifier&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::PostProcessBody(const ZORQIdentifier&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetNumberOfLumpsFromBody(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetLumpFromBodyAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetNumberOfShellsFromBody(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetShellFromBodyAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetNumberOfWiresFromBody(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetWireFromBodyAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetNumberOfAcornsFromBody(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetAcornFromBodyAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetNumberOfFacesFromBody(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetFaceFromBodyAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetNumberOfVolumesFromLump(const ZORQIdentifier&, int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetVolumeFromLumpAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetNumberOfShellsFromVolume(const ZORQIdentifier&, int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetShellFromVolumeAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetNumberOfFacesFromShell(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetFaceFromShellAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
// The flag comes back untouched, so NotSupported means unknown and not closed. Reading the flag
// without the result gives whatever value it held before the call.
ZORIResult ZORQBRepExporter::IsShellOpen(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetNumberOfEdgesFromWire(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetEdgeFromWireAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetNumberOfVerticesFromAcorn(const ZORQIdentifier&, int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetVertexFromAcornAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
// Face orientation is split into two questions, against the shell and against the surface, and
// each falls back on its own. An exporter that supplies just one leaves the caller's flag for the
// other at its earlier value.
ZORIResult ZORQBRepExporter::GetFaceShellOrientation(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetFaceSurfaceOrientation(const ZORQIdentifier&, bool&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetFaceSurface(const ZORQIdentifier&, ZORQIdentifier&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetFaceSpan(const ZORQIdentifier&, double*, double*) { return ZORIResult::NotSupported; }
// ReleaseGeometryOfFace starts its loop count at zero and ignores this result, so with this
// fallback it visits no loops and still returns Success. Writing a value here would change that
// walk.
ZORIResult ZORQBRepExporter::GetNumberOfLoopsFromFace(const ZORQIdentifier&, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetLoopFromFaceAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetEdgeGeometryPreferenceFromFace(const ZORQIdentifier&, ZORQEdgeGeometryPreference&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetNumberOfCoedgesFromLoop(const ZORQIdentifier&, int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetCoedgeFromLoopAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::IsLoopDegenerate(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::IsLoopOuter(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetFaceFromLoop(const ZORQIdentifier&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
// ReleaseGeometryOfFace asks this of each valid loop without first asking IsLoopDegenerate, so
// leaving the vertex untouched is what marks a loop that has none.
ZORIResult ZORQBRepExporter::GetVertexFromDegenerateLoop(const ZORQIdentifier&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetCoedgeEdgeOrientation(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
// The releaseCoedge helper tests the edge it passed in, not this result. An untouched identifier
// ends its work on the coedge after the parameter curve.
ZORIResult ZORQBRepExporter::GetEdgeFromCoedge(const ZORQIdentifier&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetLoopFromCoedge(const ZORQIdentifier&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetCoedgePCurve(const ZORQIdentifier&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetCoedgePCurveOrientation(const ZORQIdentifier&, bool&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetCoedgeDomain(const ZORQIdentifier&, double*) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetCoedgePartner(const ZORQIdentifier&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetNumberOfCoedgesFromEdge(const ZORQIdentifier&, int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetCoedgeFromEdgeAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetEdgeStartVertex(const ZORQIdentifier&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetEdgeEndVertex(const ZORQIdentifier&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetEdgeDomain(const ZORQIdentifier&, double*) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetEdgeCurve(const ZORQIdentifier&, ZORQIdentifier&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetEdgeCurveOrientation(const ZORQIdentifier&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetVertexPoint(const ZORQIdentifier&, ZORQIdentifier&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::IsVertexPrecise(const ZORQIdentifier&, bool&, double&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::IsEdgePrecise(const ZORQIdentifier&, bool&, double&) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetNumberOfEdgesFromVertex(const ZORQIdentifier&, int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetEdgeFromVertexAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
// The kind arrives as a plain int; ReleaseGeometryOfFace passes GeometryKind values. It ignores
// the answer, so an exporter that holds no geometry to release can keep this fallback.
ZORIResult ZORQBRepExporter::ReleaseGeometryOfTopology(const ZORQIdentifier&, int) { return ZORIResult::NotSupported; }
ZORIResult ZORQBRepExporter::GetBoundingBox(const ZORQIdentifier&, double*, double*) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetBoundingBoxFromBody(const ZORQIdentifier&, double*, double*) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetBoundingBoxFromShell(const ZORQIdentifier&, double*, double*) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetIsoParameterLinesFromFace(const ZORQIdentifier&, int, int, ZORQIdentifiers&) {
  return ZORIResult::NotSupported;
}
// Counterpart of GetIsoParameterLinesFromFace, keyed by the face alone, without the two ints or
// the identifiers of that call. An exporter that supplies lines and has to free them must be able
// to find them again from the face.
ZORIResult ZORQBRepExporter::ReleaseIsoParameterLinesFromFace(const ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::GetFaceSurfaceAnalytic(const ZORQIdentifier&, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQBRepExporter::Copy(const ZORQIdentifier&, ZORQIdentifier&) { return ZORIResult::NotSupported; }
// The list form does not fall back on the single form above, so an exporter that supplies one Copy
// still answers NotSupported to the other. In C++ a derived class that declares just one of them
// also hides the other from calls made through the derived type.
ZORIResult ZORQBRepExporter::Copy(const ZORQIdentifiers&, ZORQIdentifiers&) { return ZORIResult::NotSupported; }
// A bool has no room for NotSupported, so this answer and those of the two body tests below cannot
// be told apart from a real no.
bool ZORQBRepExporter::IsSupplyingCorrectOrientations() const { return false; }
bool ZORQBRepExporter::IsWireBody(const ZORQIdentifier&) { return false; }
bool ZORQBRepExporter::IsVertexBody(const ZORQIdentifier&) { return false; }

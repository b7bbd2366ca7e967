// Topology queries: bodies, regions, shells, faces, loops, coedges, edges and vertices.
//
// List queries give a count and an array owned by the caller (ZORQMILMemoryRelease); a null
// array pointer asks for the count alone, and an empty list gives count 0, a null array and
// result 0. Lists follow the kernel's order, which is stable between edits. Every body list
// query answers 0 for every body type. A wrong class gives ZORQMIL_ERR_WRONG_CLASS.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

// The kinds of an edge (ZORQMILGetEdgeType).
struct ZORQMILEdgeGetType {
  int vertexKind = ZORQMIL_EDGE_OPEN;  // ZORQMILEdgeVertexKindEnm: ring, open, closed
  int useKind = ZORQMIL_EDGE_WIRE;     // ZORQMILEdgeUseKindEnm: wire (no face), laminar, manifold, general
};

ZORQMILResult ZORQMILBodyGetType(ZORQMILTag body, ZORQMILBodyTypeEnm* type);
// Regions, the outside void first (a one-piece solid has exactly two); for a sheet or wire the
// first region holds its shells.
ZORQMILResult ZORQMILBodyGetLumps(ZORQMILTag body, int* count, ZORQMILTag** regions);
ZORQMILResult ZORQMILBodyGetShells(ZORQMILTag body, int* count, ZORQMILTag** shells);
ZORQMILResult ZORQMILBodyGetFaces(ZORQMILTag body, int* count, ZORQMILTag** faces);
ZORQMILResult ZORQMILBodyGetLoops(ZORQMILTag body, int* count, ZORQMILTag** loops);
// Every edge, wire edges included.
ZORQMILResult ZORQMILBodyGetEdges(ZORQMILTag body, int* count, ZORQMILTag** edges);
ZORQMILResult ZORQMILBodyGetVertices(ZORQMILTag body, int* count, ZORQMILTag** vertices);

ZORQMILResult ZORQMILRegionGetBody(ZORQMILTag region, ZORQMILTag* body);
ZORQMILResult ZORQMILRegionGetShells(ZORQMILTag region, int* count, ZORQMILTag** shells);
// Whether the region is filled with material (false for voids).
ZORQMILResult ZORQMILRegionIsSolid(ZORQMILTag region, bool* solid);

ZORQMILResult ZORQMILShellGetBody(ZORQMILTag shell, ZORQMILTag* body);
ZORQMILResult ZORQMILShellGetRegion(ZORQMILTag shell, ZORQMILTag* region);
// ZORQMILShellSignEnm: each face of a sheet lies in exactly one shell of sign 0 or 2.
ZORQMILResult ZORQMILShellGetSign(ZORQMILTag shell, int* sign);
// ZORQMILShellTypeEnm: types 1 and 3 hold wire edges.
ZORQMILResult ZORQMILShellGetType(ZORQMILTag shell, int* type);
ZORQMILResult ZORQMILShellGetWireEdges(ZORQMILTag shell, int* count, ZORQMILTag** edges);
// Faces of the shell, one entry per side that bounds it (a face of a sheet's shell may come twice);
// senses, one flag per entry (freed with ZORQMILDelete), are true where the face's front faces
// the shell's region.
ZORQMILResult ZORQMILGetFacesFromShell(ZORQMILTag shell, int* count, ZORQMILTag** faces, bool** senses);

ZORQMILResult ZORQMILFaceGetBody(ZORQMILTag face, ZORQMILTag* body);
// The one shell of the face on its solid side (front side for a sheet).
ZORQMILResult ZORQMILFaceGetShells(ZORQMILTag face, ZORQMILTag* shell);
// Loops of the face, outer loop first where there is one; a face may have none.
ZORQMILResult ZORQMILFaceGetLoops(ZORQMILTag face, int* count, ZORQMILTag** loops);
// Edges of the face in loop order, each once.
ZORQMILResult ZORQMILFaceGetEdges(ZORQMILTag face, int* count, ZORQMILTag** edges);
ZORQMILResult ZORQMILFaceGetVertices(ZORQMILTag face, int* count, ZORQMILTag** vertices);
// The face's surface, 0 with result 0 when it has none.
ZORQMILResult ZORQMILFaceGetSurface(ZORQMILTag face, ZORQMILTag* surface);
// The surface and whether the face's normal runs with the surface's.
ZORQMILResult ZORQMILFaceGetOrientedSurface(ZORQMILTag face, ZORQMILTag* surface, bool* sense);
// The part of the surface's parameter space that the face uses. Across a periodic seam one
// interval reaches past the period (5 to 7, or -1 to 1); a loopless face gives the surface's span.
// ZORQMIL_ERR_NOT_EVALUABLE without a surface, ZORQMIL_ERR_COMPUTATION_FAILED when the boundary
// cannot be traced.
ZORQMILResult ZORQMILFaceGetSpan(ZORQMILTag face, ZORQMILSpan* span);

ZORQMILResult ZORQMILLoopGetBody(ZORQMILTag loop, ZORQMILTag* body);
ZORQMILResult ZORQMILLoopGetFace(ZORQMILTag loop, ZORQMILTag* face);
// Coedges in loop order; none for an isolated loop.
ZORQMILResult ZORQMILLoopGetCoedges(ZORQMILTag loop, int* count, ZORQMILTag** coedges);
// Vertices in loop order; one for an isolated loop.
ZORQMILResult ZORQMILLoopGetVertices(ZORQMILTag loop, int* count, ZORQMILTag** vertices);
// How the loop bounds its face in the surface's parameter space.
ZORQMILResult ZORQMILLoopGetType(ZORQMILTag loop, ZORQMILLoopTypeEnm* type);
// Whether the loop is a lone vertex.
ZORQMILResult ZORQMILLoopIsIsolated(ZORQMILTag loop, bool* isolated);

ZORQMILResult ZORQMILCoedgeGetBody(ZORQMILTag coedge, ZORQMILTag* body);
ZORQMILResult ZORQMILCoedgeGetEdge(ZORQMILTag coedge, ZORQMILTag* edge);
ZORQMILResult ZORQMILCoedgeGetLoop(ZORQMILTag coedge, ZORQMILTag* loop);
ZORQMILResult ZORQMILCoedgeGetFace(ZORQMILTag coedge, ZORQMILTag* face);
ZORQMILResult ZORQMILCoedgeGetNext(ZORQMILTag coedge, ZORQMILTag* next);
ZORQMILResult ZORQMILCoedgeGetPrevious(ZORQMILTag coedge, ZORQMILTag* previous);
// The other coedge of the edge, going round it in either direction: the coedge itself on an edge
// used once; on a manifold edge both give the one other coedge.
ZORQMILResult ZORQMILCoedgeGetInPartner(ZORQMILTag coedge, ZORQMILTag* partner);
ZORQMILResult ZORQMILCoedgeGetOutPartner(ZORQMILTag coedge, ZORQMILTag* partner);
// Whether the coedge runs with its edge.
ZORQMILResult ZORQMILCoedgeIsForward(ZORQMILTag coedge, bool* forward);
// The coedge's own surface-parameter curve, 0 (result 0) when it has none.
ZORQMILResult ZORQMILCoedgeGetCurve(ZORQMILTag coedge, ZORQMILTag* curve);
// Geometry of the coedge: its own class-329 curve, else the edge's curve; the curve's class, the
// positions at the interval's ends (when withEnds, ends holding two), the interval in the curve's
// parameters (low < high) and whether the coedge runs with the curve.
ZORQMILResult ZORQMILCoedgeGetGeom(ZORQMILTag coedge, bool withEnds, ZORQMILTag* curve, int* curveClass,
                                   ZORQMILVector* ends, ZORQMILDomain* interval, bool* sense);

ZORQMILResult ZORQMILEdgeGetBody(ZORQMILTag edge, ZORQMILTag* body);
ZORQMILResult ZORQMILEdgeGetCoedges(ZORQMILTag edge, int* count, ZORQMILTag** coedges);
// The first coedge; 0 with result 0 for a wire edge.
ZORQMILResult ZORQMILEdgeGetFirstCoedge(ZORQMILTag edge, ZORQMILTag* coedge);
ZORQMILResult ZORQMILEdgeGetFaces(ZORQMILTag edge, int* count, ZORQMILTag** faces);
// Start and end vertex in the edge's direction (two entries); 0, 0 with result 0 for a ring.
ZORQMILResult ZORQMILEdgeGetVertices(ZORQMILTag edge, ZORQMILTag* vertices);
ZORQMILResult ZORQMILGetEdgeType(ZORQMILTag edge, ZORQMILEdgeGetType* type);
// The edge's own 3D curve; 0 with result 0 for a tolerant edge, whose geometry is in its coedges.
ZORQMILResult ZORQMILEdgeGetCurve(ZORQMILTag edge, ZORQMILTag* curve);
// The edge's own curve and whether the edge runs with it; curve 0 with result 0 when tolerant.
ZORQMILResult ZORQMILEdgeGetOrientedCurve(ZORQMILTag edge, ZORQMILTag* curve, bool* sense);
// The edge's interval in its curve's parameters, low < high, whichever way the edge runs (the
// curve of a tolerant edge's first coedge); ZORQMIL_ERR_NOT_EVALUABLE without a curve.
ZORQMILResult ZORQMILEdgeGetDomain(ZORQMILTag edge, ZORQMILDomain* domain);
// Geometry of the edge: its curve, or for a tolerant edge the class-329 curve of a coedge (the
// very tag that coedge answers); the curve's class; the end positions (when withEnds); the
// interval in the curve's parameters, low < high (past the period where needed); and whether
// the edge runs with the curve.
ZORQMILResult ZORQMILEdgeGetGeometry(ZORQMILTag edge, bool withEnds, ZORQMILTag* curve, int* curveClass,
                                     ZORQMILVector* ends, ZORQMILDomain* interval, bool* sense);
// Tolerance of the edge, a radius in metres; exact edges report at most 5e-9.
ZORQMILResult ZORQMILEdgeGetTolerance(ZORQMILTag edge, double* tolerance);

ZORQMILResult ZORQMILVertexGetBody(ZORQMILTag vertex, ZORQMILTag* body);
// The vertex's point entity.
ZORQMILResult ZORQMILVertexGetPoint(ZORQMILTag vertex, ZORQMILTag* point);
// Edges at the vertex, each once, with a flag per edge (freed with ZORQMILArrayDelete) that is
// true when the edge starts there; senses may be null.
ZORQMILResult ZORQMILVertexGetOrientedEdges(ZORQMILTag vertex, int* count, ZORQMILTag** edges, bool** senses);
ZORQMILResult ZORQMILVertexGetFaces(ZORQMILTag vertex, int* count, ZORQMILTag** faces);
// Tolerance of the vertex, a radius in metres; exact vertices report at most 5e-9.
ZORQMILResult ZORQMILVertexGetTolerance(ZORQMILTag vertex, double* tolerance);

// Topology on geometry: edges whose curve is this curve (or a trimmed curve on it).
ZORQMILResult ZORQMILGetCurveEdges(ZORQMILTag curve, int* count, ZORQMILTag** edges);
// The coedge that owns a surface-parameter curve.
ZORQMILResult ZORQMILGetCurveCoedge(ZORQMILTag curve, ZORQMILTag* coedge);
// Faces lying on the surface.
ZORQMILResult ZORQMILSurfaceGetOwningFaces(ZORQMILTag surface, int* count, ZORQMILTag** faces);

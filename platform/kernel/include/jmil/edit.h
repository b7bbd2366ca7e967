// Local edits of topology and of the region structure of bodies.
//
// Edits keep the tags of the entities they do not remove, and keep loops, shells, regions and
// the body type right. Results that name new entities list only the new ones.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

// How ZORQMILBodyUnhookFaces closes the openings it leaves.
enum ZORQMILUnhookRepairEnm : int {
  ZORQMIL_UNHOOK_GROW = 1,        // extend the neighbouring faces over the opening
  ZORQMIL_UNHOOK_SHRINK = 2,      // shrink the faces round it
  ZORQMIL_UNHOOK_CAP = 3,         // cap it with a new face
  ZORQMIL_UNHOOK_LEAVE_OPEN = 4,  // leave it open: the body becomes a sheet
};

// Options of ZORQMILFaceSplitAtParam.
struct ZORQMILFaceSplitAtParamOpt {
  bool mergeSlivers = true;  // a piece no thicker than the tolerance stays whole: ZORQMIL_ERR_NOTHING_DONE
  double tolerance = 1e-8;   // metres
};

// Splits the edge at the point (on it within tolerance), adopting the point entity for the new
// vertex. The edge keeps its tag for the part before the point; newEdge is the part beyond.
// A ring edge only gains the vertex and keeps its tag (newEdge 0), its interval then starting at
// the point. The coedges' own curves (a tolerant edge's) are cut at the vertex too. Fails
// harmlessly at an existing vertex or off the edge (ZORQMIL_ERR_BAD_VALUE), and with
// ZORQMIL_ERR_NOT_SUPPORTED on an edge with no curve at all, or a ring whose coedge curves are
// closed but not periodic.
ZORQMILResult ZORQMILEdgeEtchPoint(ZORQMILTag edge, ZORQMILTag point, ZORQMILTag* vertex = nullptr,
                                   ZORQMILTag* newEdge = nullptr);
// Adds an isolated vertex inside the face at the point (adopted).
ZORQMILResult ZORQMILFaceImprintPoint(ZORQMILTag face, ZORQMILTag point, ZORQMILTag* vertex);
// Where the curve over the interval meets the face, along the curve: points (ZORQMILArrayDelete),
// curve parameters, surface parameters (ZORQMILArrayDelete) and kinds (ZORQMILFaceIntrsctTypeEnm,
// ZORQMILMemoryRelease). A curve spanning the face gives exactly one ENTER and one LEAVE, also when
// its ends only touch the boundary or the face has no loops; where it touches the boundary from
// inside and goes on inside, it gives a LEAVE and an ENTER at the same parameter.
ZORQMILResult ZORQMILFaceIntersectCurve(ZORQMILTag face, ZORQMILTag curve, const ZORQMILDomain* interval, int* count,
                                        ZORQMILVector** points, double** parameters, ZORQMILUVPoint** uvs,
                                        ZORQMILFaceIntrsctTypeEnm** types);
// Imprints the curve over the interval on the face, splitting edges, loops and the face; the old
// face keeps its tag for one piece. Lists only NEW edges and faces (either list may be null);
// the first cut of a full cylinder makes a seam edge and no new face.
ZORQMILResult ZORQMILFaceImprintCurve(ZORQMILTag face, ZORQMILTag curve, const ZORQMILDomain* interval, int* nEdges,
                                      ZORQMILTag** edges, int* nFaces, ZORQMILTag** faces);
// Imprints a bounded curve into a wire body's region: splits at crossings, shares vertices,
// does not double coincident edges, keeps existing edge tags; the body stays a wire.
ZORQMILResult ZORQMILRegionImprintCurveOn(ZORQMILTag region, ZORQMILTag curve, const ZORQMILDomain* interval,
                                          int* nEdges, ZORQMILTag** edges, int* nVertices, ZORQMILTag** vertices);
// Cuts the face along the iso-line of the parameter (ZORQMILSplitDirectionEnm: constant u or v).
// Lists the new edges (may be null) and the new faces. A cut that would leave a sliver is not
// made when the options merge slivers (ZORQMIL_ERR_NOTHING_DONE, the face unchanged).
ZORQMILResult ZORQMILFaceSplitAtParam(ZORQMILTag face, double parameter, int direction,
                                      const ZORQMILFaceSplitAtParamOpt* options, int* nEdges, ZORQMILTag** edges,
                                      int* nFaces, ZORQMILTag** faces);
// Deletes an isolated (vertex) loop with its vertex.
ZORQMILResult ZORQMILLoopDeleteIsolated(ZORQMILTag loop);
// Joins the two sides of a slit: the edge, met twice by the face's boundary, goes.
ZORQMILResult ZORQMILFaceUnslit(ZORQMILTag face, ZORQMILTag edge);
// Reverses the edge's direction (vertices and senses); its curve and faces stay.
ZORQMILResult ZORQMILReverseEdge(ZORQMILTag edge);
// Collapses the edge: deletes the edge AND vertex, the other vertex survives in place. A closed edge
// without length only leaves its loops, its vertex staying. ZORQMIL_ERR_NOT_AN_END when vertex is not
// an end of the edge; ZORQMIL_ERR_EDGE_CANNOT_MERGE for a ring, a closed edge with length, or the only
// edge of its loop.
ZORQMILResult ZORQMILEdgeEulerMergeVertices(ZORQMILTag edge, ZORQMILTag vertex);
// Removes a face from a sheet (a surfaceless closing face included) with its fins, keeping every
// other tag; its edges become boundary edges.
ZORQMILResult ZORQMILFaceDeleteFromSheetBody(ZORQMILTag face);

// Fills a void region with material. Refused, harmlessly, for the outside void.
ZORQMILResult ZORQMILRegionMakeSolid(ZORQMILTag region);
// Empties a solid region: a one-piece solid becomes a sheet.
ZORQMILResult ZORQMILRegionMakeVoid(ZORQMILTag region);
// Moves the contents of a body into the region of another, keeping their tags and attributes;
// the emptied body is deleted. A wire stays a wire, even when disjoint or branching.
ZORQMILResult ZORQMILRegionCombineBodies(ZORQMILTag region, ZORQMILTag body);
// Takes the faces out of their body into a new one. remaining lists what stays, unhooked the
// new body or bodies (sheets of copies of the faces, one per source body), each with a
// ZORQMILLocalCheckEnm value (ZORQMILArrayDelete); repairs are ZORQMILUnhookRepairEnm, of which
// only ZORQMIL_UNHOOK_LEAVE_OPEN is done (others: ZORQMIL_ERR_NOT_SUPPORTED); localCheck asks for
// those values.
ZORQMILResult ZORQMILBodyUnhookFaces(int count, const ZORQMILTag* faces, int remainingRepair, int unhookedRepair,
                                     bool localCheck, int* nRemaining, ZORQMILTag** remaining,
                                     ZORQMILLocalCheckEnm** remainingChecks, int* nUnhooked, ZORQMILTag** unhooked,
                                     ZORQMILLocalCheckEnm** unhookedChecks);
// Splits a body into one body per connected piece (faces round one region are one piece, so a
// solid keeps its cavities), each a copy; the input body is left unchanged.
ZORQMILResult ZORQMILBodyDisjoin(ZORQMILTag body, int* count, ZORQMILTag** bodies);
// Splits a general body into new solid, sheet, wire and point bodies, per connected piece in
// that order; another body comes back as one copy. The input is unchanged.
ZORQMILResult ZORQMILBodyExtractManifoldBodies(ZORQMILTag body, int* count, ZORQMILTag** bodies);
// Turns the body inside out: every face's sense flips and its loops run the other way round, so
// that the material moves to the other side of every face; regions keep their material.
ZORQMILResult ZORQMILReverseBodyOrientation(ZORQMILTag body);
// Applies a transform (0 is the identity), scale and reflection included, keeping solids right
// side out. Geometry that only this body uses is moved under its tag; shared geometry is copied
// first, so that its other owners stay. Every class transforms exactly, so tolerance is unused
// and tolerant (may be null) lists nothing.
ZORQMILResult ZORQMILBodyTransform(ZORQMILTag body, ZORQMILTag transform, double tolerance, int* nTolerant = nullptr,
                                   ZORQMILTag** tolerant = nullptr);

// Merges faces on one surface and edges on one curve, and removes needless edges and vertices.
ZORQMILResult ZORQMILDeleteRedundantTplgy(ZORQMILTag body);
// Removes faces without a surface; faces lists what went (may be null).
ZORQMILResult ZORQMILBodyDeleteRubberFaces(ZORQMILTag body, int* count = nullptr, ZORQMILTag** faces = nullptr);
// Replaces geometry by analytic or non-rational forms where they fit within the precision;
// count is the number replaced, replaced the new geometry (may be null). local: per face, not
// merging across faces.
ZORQMILResult ZORQMILBodySimplifyGeometry(ZORQMILTag body, bool local, int* count, ZORQMILTag** replaced);
// Splits the body's faces and edges where their geometry's tangent breaks; entities lists the
// new faces and edges (may be null).
ZORQMILResult ZORQMILBodySplitAtG1Discontinuity(ZORQMILTag body, int* count = nullptr, ZORQMILTag** entities = nullptr);
// Lets faces be answered through an approximation of their geometry, until unset; may do nothing.
ZORQMILResult ZORQMILFaceSetApprox(int count, const ZORQMILTag* faces);
ZORQMILResult ZORQMILFaceUnsetApprox(int count, const ZORQMILTag* faces);

// Making bodies: topology from relations, bodies from geometry, and attaching geometry.
//
// Topology may be made without geometry and given it afterwards; attachments check no
// geometric consistency, so gaps are left to the healers. New bodies land in the current
// partition. A failed creation leaves the body tag 0.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

// Options of ZORQMILCreateWireBodyFromCurve_2.
struct ZORQMILCreateWireBodyFromCurveOpt {
  double tolerance = 1e-8;       // ends nearer than this are joined
  bool checkCurves = true;       // refuse curves that fail the geometry check
  bool requireConnected = true;  // refuse pieces that do not chain into one wire
  bool returnEdges = false;      // give the created edges
  bool returnIndexes = false;    // give, per edge, the index of its curve
};
static_assert(offsetof(ZORQMILCreateWireBodyFromCurveOpt, requireConnected) == 9);
static_assert(offsetof(ZORQMILCreateWireBodyFromCurveOpt, returnEdges) == 10);
static_assert(offsetof(ZORQMILCreateWireBodyFromCurveOpt, returnIndexes) == 11);

// Builds a solid's topology, without geometry, from entities and relations. classes[i] is the
// class of entity i (shell, face, loop, edge, vertex; a leading body optional); relation k links
// parents[k] to children[k], given children first: a loop's edges in coedge order (an edge twice
// for a seam, senses 0 and 1), an edge's vertices start then end (one vertex: closed, none: ring).
// Several shells make one body, the first taken as outer, the others as cavities; each face has
// the material behind it. An edge bounds two faces, or four where two pieces of material touch
// along it (a solid still), used as often along it as against it. created (caller's, nClasses entries) receives the tag
// made for each entity; a shell's is the one on the material's side. Anything but result 0 with fault
// ZORQMIL_BODYFAULT_GOOD is a refusal: body 0, nothing made; faultIndex names the entry at fault,
// or for ZORQMIL_BODYFAULT_BAD_INDEX the relation.
ZORQMILResult ZORQMILCreateSolidTplgy(int nClasses, const int* classes, int nRelations, const int* parents,
                                      const int* children, const ZORQMILTplgySenseEnm* senses, ZORQMILTag* body,
                                      ZORQMILTag* created, ZORQMILBodyFaultsEnm* fault, int* faultIndex);
// The same for a sheet, given CLOSED by auxiliary faces without surfaces, which the caller then
// removes with ZORQMILFaceDeleteFromSheetBody. Closing faces may be partial: their loops need not
// close, an edge may keep a single fin, a closing face may lack a shell. A shell's tag is the one
// in the outside region, which stays when the sheet is opened.
ZORQMILResult ZORQMILCreateSheetTplgy(int nClasses, const int* classes, int nRelations, const int* parents,
                                      const int* children, const ZORQMILTplgySenseEnm* senses, ZORQMILTag* body,
                                      ZORQMILTag* created, ZORQMILBodyFaultsEnm* fault, int* faultIndex);
// The same for a wire: shell, face and loop are scaffolding (an open wire one loop out and back,
// a closed one two loops); the result is a faceless body of type wire.
ZORQMILResult ZORQMILBodyCreateWireTplgy(int nClasses, const int* classes, int nRelations, const int* parents,
                                         const int* children, const ZORQMILTplgySenseEnm* senses, ZORQMILTag* body,
                                         ZORQMILTag* created, ZORQMILBodyFaultsEnm* fault, int* faultIndex);

// A body of type ZORQMIL_BODY_POINT with exactly one vertex, adopting the point.
ZORQMILResult ZORQMILCreatePointMinimumBody(ZORQMILTag point, ZORQMILTag* body);
// A wire of exactly one edge over the interval (a closed curve gives a closed edge); the edge
// adopts the curve, which stays usable by others when the body is deleted. Honours the session's
// continuity and self-intersection checks. ZORQMIL_ERR_BAD_INTERVAL when low is above high.
ZORQMILResult ZORQMILCreateWireBodyFromCurve(ZORQMILTag curve, const ZORQMILDomain* interval, ZORQMILTag* body);
// One wire body from unordered, possibly disjoint pieces, joined at ends within the tolerance;
// each edge runs with its curve, adopting it (a curve given for several pieces is copied for each
// later one). edges and curveIndexes (0-based) follow the options; disjoint pieces are refused
// with ZORQMIL_ERR_BAD_VALUE while the options require them connected.
ZORQMILResult ZORQMILCreateWireBodyFromCurve_2(int count, const ZORQMILTag* curves, const ZORQMILDomain* intervals,
                                               const ZORQMILCreateWireBodyFromCurveOpt* options, ZORQMILTag* body,
                                               int* nEdges, ZORQMILTag** edges, int** curveIndexes);
// A one-face sheet over the span, with iso-parameter edges, closed directions and poles; the face
// adopts the surface (shared with any other owner) and runs with it. A null span is the surface's
// range; an empty one or one outside it gives ZORQMIL_ERR_SPAN_OUTSIDE. Honours the session's
// checks: ZORQMIL_ERR_SELF_INTERSECTING, ZORQMIL_ERR_CONTINUITY_REFUSED.
ZORQMILResult ZORQMILSurfaceMakeSheetBody(ZORQMILTag surface, const ZORQMILSpan* span, ZORQMILTag* body);
// A new sheet holding copies of the faces (of any bodies, unconnected ones in shells of their
// own), loops and geometry included; the sources stay intact. Count 0 fails.
ZORQMILResult ZORQMILFaceMakeSheetBody(int count, const ZORQMILTag* faces, ZORQMILTag* body);

// Attaches surfaces to faces; senses[i] true when the face's normal runs with the surface's.
// Loops are left alone. ZORQMIL_ERR_SELF_INTERSECTING or ZORQMIL_ERR_CONTINUITY_REFUSED under
// the session's checks.
ZORQMILResult ZORQMILFacesAttachSurfaces(int count, const ZORQMILTag* faces, const ZORQMILTag* surfaces,
                                         const bool* senses);
// Attaches curves to edges, replacing a present curve. The interval comes from the vertices,
// forwards, wrapping over a period; one vertex (or two coincident) takes the whole closed curve,
// a ring the curve's range. The edge runs with the curve unless an open curve's ends show
// otherwise.
ZORQMILResult ZORQMILEdgeAttachCurves(int count, const ZORQMILTag* edges, const ZORQMILTag* curves);
// Attaches surface-parameter curves to coedges over the intervals, making their edges tolerant
// (an exact edge gets the session's precision); the curve's surface need not be the face's yet.
// The coedge runs with the curve unless the curve starts nearer its end vertex.
ZORQMILResult ZORQMILCoedgesAttachCurves(int count, const ZORQMILTag* coedges, const ZORQMILTag* curves,
                                         const ZORQMILDomain* intervals);
// Attaches point entities to vertices.
ZORQMILResult ZORQMILVertexAttachPoint(int count, const ZORQMILTag* vertices, const ZORQMILTag* points);
// Detaches the geometry of a face, edge, coedge or vertex; the geometry lives on.
ZORQMILResult ZORQMILTplgyDeleteGeom(ZORQMILTag entity);

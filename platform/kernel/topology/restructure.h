// Edits of a body's shells and regions as wholes: opening a closed shell by taking a face out,
// moving one body's contents into another's region, finding connected pieces, and copying a
// piece into a body of its own. Built on TopologyEditor, so they journal like every edit.
#pragma once

#include <set>
#include <vector>

#include "topology/editor.h"

namespace kernel {

// What makes a body: faces, wire edges and lone (acorn) vertices. A piece is a connected part
// of a body; faces round one inner region (a solid and its cavities) are one piece.
struct Piece {
  std::vector<int> faces, wireEdges, acorns;
  bool empty() const { return faces.empty() && wireEdges.empty() && acorns.empty(); }
};

// The connected pieces, in the order of their lowest face, then wire edge, then vertex.
std::vector<Piece> connectedPieces(const Body& body);

// Removes the face with its fins. Where it held two different shells, that closed shell is now
// open: the shells merge, and so do their regions, which stay solid only when both were.
Error openFace(Store& store, Face face);

// Moves everything of `from` into the region `into` of another body: the shells of its outside
// region join `into`, its other regions join the body. Tags and attributes stay; `from` goes.
Error moveContents(Store& store, Body from, Region into);

// A new body in the current partition holding copies of the kept entities of the body, with
// their geometry and attributes; shells and regions left empty are dropped.
Result<Body> copyPiece(Store& store, const Body& body, const Piece& keep);

// Drops empty shells and empty inner regions.
void pruneEmpty(Store& store, const Body& body);

// Regroups a faceted body as a sheet: no material; each connected set of faces in a shell of
// the outside region, holding its faces on both sides, unless it is closed: then its front
// side's shell is in the outside region and its back side's in a void region of its own.
void rebuildAsSheet(Store& store, const Body& body);

}  // namespace kernel

// Sewing works inside one body: the inputs' faces, edges and vertices are gathered into the
// first, with their tags, and handed back afterwards one connected piece per body. A piece
// goes back to the lowest input whose faces it holds and that has none yet, so that a body
// nothing was sewn to keeps its tag; further pieces get new bodies.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "topology/handles.h"

namespace kernel {

struct Gathering {
  Body target;
  std::vector<Body> inputs;
  std::map<int, int> inputOfFace;  // face -> index of the input it came from
};

// The inputs must be bodies of faces only, in one partition; shells and regions are dropped.
Gathering gatherBodies(Store& store, const std::vector<Body>& inputs);

// The bodies that hold the pieces, each rebuilt as a sheet (closed pieces with a void inside):
// one body per connected piece, or with onePerPiece false one body for everything sewn and each
// input nothing was sewn to (not in sewnInputs) on its own. Inputs left empty are deleted.
std::vector<Body> handBackPieces(Store& store, const Gathering& g, bool onePerPiece, const std::set<int>& sewnInputs);

}  // namespace kernel

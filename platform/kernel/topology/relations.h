// Bodies from topology given as relations: an entity list of classes and parent-child links,
// without geometry. Loops list their edges in coedge order, each link a coedge with its sense;
// an edge lists its start vertex, then its end vertex (one vertex: closed, none: ring).
//
// A solid's first shell bounds it from outside, the others are cavities; each face has the
// material behind it, its loops running anticlockwise seen from the front. Each edge of a solid
// bounds two faces, or four where two pieces of its material touch along it, used as often
// along it as against it; round an edge of four, the uses alternate. A sheet is given
// closed, perhaps only in part (its closing faces need not close their loops); each shell that
// closes gets an inside region, so that removing a face merges the two, and one that does not
// holds its faces on both sides.
// A wire's shell, faces and loops only carry the edges and are not made.
#pragma once

#include <vector>

#include "topology/editor.h"

namespace kernel {

enum class BuildKind { Solid, Sheet, Wire };

struct Relations {
  std::vector<int> classes;
  std::vector<int> parents, children;
  std::vector<ZORQMILTplgySenseEnm> senses;
};

struct BuildOutcome {
  ZORQMILBodyFaultsEnm fault = ZORQMIL_BODYFAULT_GOOD;
  int faultIndex = -1;  // the entry at fault
  Body body;
  std::vector<int> created;  // per entry; 0 for scaffolding that is not made
};

// Checks the relations whole before making anything: a refusal makes nothing.
BuildOutcome buildFromRelations(Store& store, BuildKind kind, const Relations& relations);

}  // namespace kernel

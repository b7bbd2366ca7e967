// Groups a set of faces into connected shells: two faces are in one shell when they share an edge (a
// shared vertex alone does not join them). Each face lands in exactly one shell; a face without loops is a
// shell of its own. Shells come in the order of their first face in the given list, and keep that list's
// order inside.
#pragma once

#include "zorqidentifier.h"

class ZORQBRepExporter;

class ZORQShellResolver {
 public:
  // Walks the faces' loops, coedges and edges through the exporter at once; a face given twice counts once.
  ZORQShellResolver(ZORQBRepExporter* exporter, const ZORQIdentifiers& faces);

  int GetNumberOfShells() const { return shells_.count(); }
  // The faces of shell i; none for an index outside.
  ZORQIdentifiers GetShell(int index) const;

 private:
  ZORQDynamicArray<ZORQIdentifiers> shells_;
};

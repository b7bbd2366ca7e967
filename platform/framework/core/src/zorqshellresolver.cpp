#include "zorqshellresolver.h"

#include <numeric>
#include <unordered_map>
#include <vector>

#include "zorqbrepexporter.h"

namespace {

// The edges bounding a face, through its loops and coedges; empty identifiers dropped.
std::vector<void*> edgesOf(ZORQBRepExporter& exporter, const ZORQIdentifier& face) {
  std::vector<void*> edges;
  int loops = 0;
  exporter.GetNumberOfLoopsFromFace(face, loops);
  for (int l = 0; l < loops; ++l) {
    ZORQIdentifier loop;
    exporter.GetLoopFromFaceAt(face, l, loop);
    int coedges = 0;
    if (loop.IsValid()) exporter.GetNumberOfCoedgesFromLoop(loop, coedges);
    for (int c = 0; c < coedges; ++c) {
      ZORQIdentifier coedge, edge;
      exporter.GetCoedgeFromLoopAt(loop, c, coedge);
      if (coedge.IsValid()) exporter.GetEdgeFromCoedge(coedge, edge);
      if (edge.IsValid()) edges.push_back(edge.GetEntity());
    }
  }
  return edges;
}

class Partition {
 public:
  explicit Partition(int size) : parent_(static_cast<std::size_t>(size)) {
    std::iota(parent_.begin(), parent_.end(), 0);
  }
  int root(int i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }
  // The smaller root wins, so that a shell is named by its first face.
  void join(int a, int b) {
    a = root(a);
    b = root(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<int> parent_;
};

}  // namespace

ZORQShellResolver::ZORQShellResolver(ZORQBRepExporter* exporter, const ZORQIdentifiers& faces) {
  ZORQIdentifiers distinct;
  for (const ZORQIdentifier& face : faces)
    if (face.IsValid()) distinct.addUnique(face);
  if (distinct.isEmpty()) return;

  Partition partition(distinct.count());
  std::unordered_map<void*, int> firstFaceOfEdge;
  for (int f = 0; exporter && f < distinct.count(); ++f) {
    for (void* edge : edgesOf(*exporter, distinct[f])) {
      auto [known, fresh] = firstFaceOfEdge.emplace(edge, f);
      if (!fresh) partition.join(known->second, f);
    }
  }

  std::vector<int> shellOfRoot(static_cast<std::size_t>(distinct.count()), -1);
  for (int f = 0; f < distinct.count(); ++f) {
    int& shell = shellOfRoot[static_cast<std::size_t>(partition.root(f))];
    if (shell < 0) {
      shell = shells_.count();
      shells_.add(ZORQIdentifiers());
    }
    shells_[shell].add(distinct[f]);
  }
}

ZORQIdentifiers ZORQShellResolver::GetShell(int index) const {
  if (index < 0 || index >= shells_.count()) return ZORQIdentifiers();
  return shells_[index];
}

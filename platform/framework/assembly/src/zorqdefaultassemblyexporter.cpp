/*
 * Counts distinct parts by a depth-first walk from a definition or from the roots. Each public
 * call makes its own PartCounter, which remembers the definitions it has met, so nothing carries
 * over between calls. Components are resolved to their definitions before the walk goes deeper.
 */
#include "zorqdefaultassemblyexporter.h"

#include <unordered_set>

namespace {

class PartCounter {
 public:
  explicit PartCounter(ZORQAssemblyExporter& exporter) : exporter_(exporter) {}

  // Walks the definition once; a sub-assembly met again adds nothing new.
  void visit(const ZORQIdentifier& definition) {
    // Marked as seen before descending, so a definition that contains itself cannot recurse
    // forever. Identity is the entity pointer: a root holding P twice and a sub-assembly of P and
    // Q gives 2.
    if (!definition.IsValid() || !seen_.insert(definition.GetEntity()).second) return;
    bool subAssembly = false;
    if (exporter_.IsSubAssembly(definition, subAssembly) != ZORIResult::Success) return;
    if (!subAssembly) {
      ++parts_;
      return;
    }
    int components = 0;
    exporter_.GetComponentsCount(definition, components);
    for (int i = 0; i < components; ++i)
      visitComponent([&](ZORQIdentifier& c) { return exporter_.GetComponent(definition, i, c); });
  }

  template <typename Get>
  void visitComponent(Get get) {
    ZORQIdentifier component, definition;
    // A component that cannot be fetched or resolved is skipped, and the count goes on without it.
    if (get(component) != ZORIResult::Success || !component.IsValid()) return;
    if (exporter_.GetDefinition(component, definition) == ZORIResult::Success) visit(definition);
  }

  int parts() const { return parts_; }

 private:
  ZORQAssemblyExporter& exporter_;
  std::unordered_set<void*> seen_;
  int parts_ = 0;
};

}  // namespace

ZORIResult ZORQDefaultAssemblyExporter::GetUniquePartsCount(const ZORQIdentifier& definition, int& count) {
  if (!definition.IsValid()) return ZORIResult::Failure;
  PartCounter counter(*this);
  counter.visit(definition);
  count = counter.parts();
  return ZORIResult::Success;
}

ZORIResult ZORQDefaultAssemblyExporter::GetUniquePartsCount(int& count) {
  int roots = 0;
  if (GetComponentsCount(roots) != ZORIResult::Success) return ZORIResult::Failure;
  // One counter serves all roots, so a part shared by two of them counts once.
  PartCounter counter(*this);
  for (int i = 0; i < roots; ++i) counter.visitComponent([&](ZORQIdentifier& c) { return GetComponent(i, c); });
  count = counter.parts();
  return ZORIResult::Success;
}

#include "geometryregistry.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <vector>

namespace zorq_geometry::registry {

namespace {

using Table = std::unordered_map<unsigned, std::vector<const void*>>;

// Never destroyed: curves and surfaces that die during the process's exit must still find it.
Table& table(Kind kind) {
  static Table* tables = new Table[3];
  return tables[kind];
}

}  // namespace

void enter(Kind kind, unsigned identifier, const void* object) { table(kind)[identifier].push_back(object); }

void leave(Kind kind, unsigned identifier, const void* object) {
  Table& t = table(kind);
  auto it = t.find(identifier);
  if (it == t.end()) return;
  std::vector<const void*>& live = it->second;
  auto found = std::find(live.rbegin(), live.rend(), object);
  if (found != live.rend()) live.erase(std::next(found).base());
  if (live.empty()) t.erase(it);
}

const void* newest(Kind kind, unsigned identifier) {
  Table& t = table(kind);
  auto it = t.find(identifier);
  return it == t.end() ? nullptr : it->second.back();
}

unsigned nextIdentifier() {
  static std::atomic<unsigned> next{0x40000000u};
  return next++;
}

unsigned long long nextSerial() {
  static std::atomic<unsigned long long> next{1};
  return next++;
}

}  // namespace zorq_geometry::registry

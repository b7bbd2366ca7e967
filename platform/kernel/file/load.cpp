#include "file/load.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "file/archive.h"
#include "store/attributes.h"
#include "store/references.h"

namespace kernel::partfile {

namespace {

// Parameters of a closed curve closer than this to a whole period are one.
constexpr double kPeriodFuzz = 1e-9;

void expect(bool ok) {
  if (!ok) throw Malformed{};
}

bool finite(double x) { return std::isfinite(x); }

bool ownerClass(ClassCode c) {
  return isPartClass(c) || isTopologyClass(c) || isGeometryClass(c) || c == ZORQMIL_CLASS_SURFACE ||
         c == ZORQMIL_CLASS_CURVE || c == ZORQMIL_CLASS_INSTANCE || c == ZORQMIL_CLASS_GROUP;
}

// A link kept on both sides: what the holder lists and what the held entities point back to
// must be the same links, each listed once.
class Link {
 public:
  void listed(int holder, int held, int side = 0) { listed_.push_back({holder, held, side}); }
  void pointed(int holder, int held, int side = 0) { pointed_.push_back({holder, held, side}); }
  void verify() {
    std::sort(listed_.begin(), listed_.end());
    std::sort(pointed_.begin(), pointed_.end());
    expect(std::adjacent_find(listed_.begin(), listed_.end()) == listed_.end());
    expect(listed_ == pointed_);
  }

 private:
  std::vector<std::array<int, 3>> listed_, pointed_;
};

class Checker {
 public:
  Checker(const Image& image, const Store& store, bool allowMending)
      : image_(image), store_(store), allowMending_(allowMending), count_(int(image.entities.size())) {}

  Checked run() {
    checkDefinitions();
    checked_.payloads = makePayloads(image_.nodes);
    for (int id = 1; id <= count_; ++id) checkEntity(id);
    for (Link* link : {&bodyRegion_, &regionShell_, &shellFace_, &shellWire_, &shellAcorn_, &faceLoop_, &edgeCoedge_,
                       &vertexEdge_, &vertexLoop_, &partGroup_, &groupMember_, &ownerAttribute_, &assemblyInstance_})
      link->verify();
    checkRings();
    checkAssemblyCycles();
    std::set<int> tops;
    for (int top : image_.tops) {
      expect(isPartClass(cls(top)));
      expect(tops.insert(top).second);
    }
    if (needsMending_) {
      if (!allowMending_) throw NeedsRetry{};
      checked_.mend = true;
    }
    return std::move(checked_);
  }

 private:
  const Entity& at(int id) const { return image_.entities[std::size_t(id - 1)].entity; }
  ClassCode cls(int id) const { return id >= 1 && id <= count_ ? at(id).cls : ZORQMIL_CLASS_NONE; }
  template <class D>
  const D& record(int id) const {
    const D* d = std::get_if<D>(&at(id).data);
    expect(d != nullptr);
    return *d;
  }
  // A reference to an entity of a class that the test accepts, and of the same body.
  template <class Test>
  void refer(int id, int from, Test test) const {
    expect(test(cls(id)));
    expect(at(id).body == at(from).body);
  }
  void refer(int id, int from, ClassCode c) const {
    refer(id, from, [c](ClassCode k) { return k == c; });
  }
  static bool optionalTolerance(const std::optional<double>& t) { return !t || (finite(*t) && *t > 0); }

  // ---- Definitions: matched by name with the session's, which keep their fields and owners.
  void checkDefinitions() {
    std::set<std::string> names;
    for (const AttributeDefinition& d : image_.definitions) {
      expect(!d.name.empty() && names.insert(d.name).second);
      expect(d.fieldNames.empty() || d.fieldNames.size() == d.fieldTypes.size());
      for (ClassCode owner : d.owners) expect(ownerClass(owner));
      const int tag = store_.definitionByName(d.name);
      if (tag && store_.definition(tag)->fieldTypes != d.fieldTypes) throw DefinitionClash{};
      checked_.definitions.push_back(tag);
      effective_.push_back(tag ? store_.definition(tag) : &d);
    }
  }

  void checkEntity(int id) {
    const Entity& e = at(id);
    expect(e.partition == 0);
    if (isTopologyClass(e.cls))
      expect(cls(e.body) == ZORQMIL_CLASS_BODY);
    else
      expect(e.body == 0);
    for (int a : e.attributes) {
      expect(cls(a) == ZORQMIL_CLASS_ATTRIBUTE);
      ownerAttribute_.listed(id, a);
    }
    for (int g : e.groups) {
      expect(cls(g) == ZORQMIL_CLASS_GROUP);
      groupMember_.pointed(g, id);
    }
    std::visit([&](const auto& d) { checkRecord(id, d); }, e.data);
  }

  void checkGroups(int id, const std::vector<int>& groups) {
    for (int g : groups) {
      expect(cls(g) == ZORQMIL_CLASS_GROUP);
      partGroup_.listed(id, g);
    }
  }

  void checkRecord(int id, const BodyData& d) {
    expect(!d.regions.empty());
    for (int r : d.regions) {
      expect(cls(r) == ZORQMIL_CLASS_REGION);
      bodyRegion_.listed(id, r);
    }
    expect(!record<RegionData>(d.regions.front()).solid);
    checkGroups(id, d.groups);
  }
  void checkRecord(int id, const RegionData& d) {
    bodyRegion_.pointed(at(id).body, id);
    for (int s : d.shells) refer(s, id, ZORQMIL_CLASS_SHELL), regionShell_.listed(id, s);
  }
  void checkRecord(int id, const ShellData& d) {
    refer(d.region, id, ZORQMIL_CLASS_REGION);
    regionShell_.pointed(d.region, id);
    for (const FaceUse& u : d.faces) refer(u.face, id, ZORQMIL_CLASS_FACE), shellFace_.listed(id, u.face, int(u.side));
    for (int e : d.wireEdges) refer(e, id, ZORQMIL_CLASS_EDGE), shellWire_.listed(id, e);
    if (d.acornVertex) refer(d.acornVertex, id, ZORQMIL_CLASS_VERTEX), shellAcorn_.listed(id, d.acornVertex);
  }
  void checkRecord(int id, const FaceData& d) {
    expect(d.surface == 0 || isSurfaceClass(cls(d.surface)));
    for (int l : d.loops) refer(l, id, ZORQMIL_CLASS_LOOP), faceLoop_.listed(id, l);
    expect(d.shells[0] || d.shells[1]);
    for (int side = 0; side < 2; ++side)
      if (d.shells[side]) refer(d.shells[side], id, ZORQMIL_CLASS_SHELL), shellFace_.pointed(d.shells[side], id, side);
  }
  void checkRecord(int id, const LoopData& d) {
    refer(d.face, id, ZORQMIL_CLASS_FACE);
    faceLoop_.pointed(d.face, id);
    if (d.first) refer(d.first, id, ZORQMIL_CLASS_COEDGE);
    if (d.isolatedVertex) {
      expect(d.first == 0);
      refer(d.isolatedVertex, id, ZORQMIL_CLASS_VERTEX);
      vertexLoop_.pointed(d.isolatedVertex, id);
    }
  }
  void checkRecord(int id, const CoedgeData& d) {
    refer(d.loop, id, ZORQMIL_CLASS_LOOP);
    refer(d.edge, id, ZORQMIL_CLASS_EDGE);
    edgeCoedge_.pointed(d.edge, id);
    refer(d.next, id, ZORQMIL_CLASS_COEDGE);
    refer(d.previous, id, ZORQMIL_CLASS_COEDGE);
    expect(finite(d.pcurveLow) && finite(d.pcurveHigh));
    if (d.pcurve) {
      expect(isCurveClass(cls(d.pcurve)));
      if (image_.schema < kSchemaWithPCurveIntervals)
        needsMending_ = true;
      else
        expect(d.pcurveLow <= d.pcurveHigh);
    }
  }
  void checkRecord(int id, const EdgeData& d) {
    expect(d.curve == 0 || isCurveClass(cls(d.curve)));
    expect(finite(d.low) && finite(d.high) && (d.curve == 0 || d.low <= d.high));
    if (d.curve) expect(goesRoundOnceAtMost(d.curve, d.high - d.low));
    expect(optionalTolerance(d.tolerance));
    expect((d.start == 0) == (d.end == 0));
    if (d.start) {
      refer(d.start, id, ZORQMIL_CLASS_VERTEX), refer(d.end, id, ZORQMIL_CLASS_VERTEX);
      vertexEdge_.pointed(d.start, id);
      if (d.end != d.start) vertexEdge_.pointed(d.end, id);
    }
    for (int c : d.coedges) refer(c, id, ZORQMIL_CLASS_COEDGE), edgeCoedge_.listed(id, c);
    if (d.wireShell) refer(d.wireShell, id, ZORQMIL_CLASS_SHELL), shellWire_.pointed(d.wireShell, id);
    expect(!d.coedges.empty() || d.wireShell);
  }
  void checkRecord(int id, const VertexData& d) {
    expect(d.point == 0 || cls(d.point) == ZORQMIL_CLASS_POINT);
    expect(optionalTolerance(d.tolerance));
    for (int e : d.edges) refer(e, id, ZORQMIL_CLASS_EDGE), vertexEdge_.listed(id, e);
    for (int l : d.isolatedLoops) refer(l, id, ZORQMIL_CLASS_LOOP), vertexLoop_.listed(id, l);
    if (d.acornShell) refer(d.acornShell, id, ZORQMIL_CLASS_SHELL), shellAcorn_.pointed(d.acornShell, id);
    expect(!d.edges.empty() || !d.isolatedLoops.empty() || d.acornShell);
  }
  void checkRecord(int id, const AssemblyData& d) {
    for (int i : d.instances) {
      expect(cls(i) == ZORQMIL_CLASS_INSTANCE);
      assemblyInstance_.listed(id, i);
    }
    checkGroups(id, d.groups);
  }
  void checkRecord(int id, const InstanceData& d) {
    expect(cls(d.assembly) == ZORQMIL_CLASS_ASSEMBLY);
    assemblyInstance_.pointed(d.assembly, id);
    expect(isPartClass(cls(d.part)));
    expect(d.transform == 0 || cls(d.transform) == ZORQMIL_CLASS_TRANSFORM);
  }
  void checkRecord(int, const TransformData& d) {
    for (double m : d.matrix) expect(finite(m));
  }
  void checkRecord(int id, const GroupData& d) {
    expect(isPartClass(cls(d.part)));
    partGroup_.pointed(d.part, id);
    expect(d.memberClass == ZORQMIL_CLASS_ANY || ownerClass(d.memberClass));
    for (int m : d.members) {
      expect(cls(m) != ZORQMIL_CLASS_NONE);
      expect(d.memberClass == ZORQMIL_CLASS_ANY || classMatches(d.memberClass, cls(m)));
      groupMember_.listed(id, m);
    }
  }
  void checkRecord(int, const PointData& d) {
    for (double x : d.position) expect(finite(x));
  }
  void checkRecord(int id, const CurveData& d) {
    const CurveRef& curve = checked_.payloads[std::size_t(image_.entities[std::size_t(id - 1)].node - 1)].curve;
    expect(curve && curve->classCode() == cls(id));
    checkUses(d.uses);
  }
  void checkRecord(int id, const SurfaceData& d) {
    const SurfaceRef& surface = checked_.payloads[std::size_t(image_.entities[std::size_t(id - 1)].node - 1)].surface;
    expect(surface && surface->classCode() == cls(id));
    checkUses(d.uses);
  }
  // An edge on a closed curve covers it once at most: more would lay the edge over itself.
  bool goesRoundOnceAtMost(int curve, double length) const {
    const CurveRef& c = checked_.payloads[std::size_t(image_.entities[std::size_t(curve - 1)].node - 1)].curve;
    if (!c) return true;  // not a curve: refused as such
    const ParamRange range = c->range();
    return !range.periodic || length <= range.period() + kPeriodFuzz;
  }
  void checkUses(const std::vector<int>& uses) const {
    for (int u : uses) expect(isCurveClass(cls(u)) || isSurfaceClass(cls(u)));
  }
  void checkRecord(int id, const AttributeData& d) {
    expect(d.definition >= 1 && d.definition <= int(effective_.size()));
    const ClassCode owner = cls(d.owner);
    expect(owner != ZORQMIL_CLASS_NONE && owner != ZORQMIL_CLASS_ATTRIBUTE);
    ownerAttribute_.pointed(d.owner, id);
    const AttributeDefinition& def = *effective_[std::size_t(d.definition - 1)];
    expect(def.allowsOwner(owner));
    expect(d.fields.size() == def.fieldTypes.size());
    for (std::size_t k = 0; k < d.fields.size(); ++k)
      expect(d.fields[k].index() == emptyField(def.fieldTypes[k]).index());
    if (!def.severalPerEntity) expect(++perOwner_[{d.owner, d.definition}] == 1);
  }

  // Each loop's coedges form one ring by next and previous, and every coedge is in its loop's.
  void checkRings() {
    std::vector<bool> seen(std::size_t(count_) + 1, false);
    for (int loop = 1; loop <= count_; ++loop) {
      if (cls(loop) != ZORQMIL_CLASS_LOOP || !record<LoopData>(loop).first) continue;
      const int first = record<LoopData>(loop).first;
      int c = first;
      do {
        const CoedgeData& coedge = record<CoedgeData>(c);
        expect(!seen[std::size_t(c)] && coedge.loop == loop);
        seen[std::size_t(c)] = true;
        expect(record<CoedgeData>(coedge.next).previous == c);
        c = coedge.next;
      } while (c != first);
    }
    for (int id = 1; id <= count_; ++id)
      if (cls(id) == ZORQMIL_CLASS_COEDGE) expect(seen[std::size_t(id)]);
  }

  // No assembly may hold itself through its instances.
  void checkAssemblyCycles() const {
    enum State : char { Unseen, Open, Done };
    std::vector<State> state(std::size_t(count_) + 1, Unseen);
    for (int root = 1; root <= count_; ++root) {
      if (cls(root) != ZORQMIL_CLASS_ASSEMBLY || state[std::size_t(root)] != Unseen) continue;
      std::vector<std::pair<int, std::size_t>> path{{root, 0}};
      state[std::size_t(root)] = Open;
      while (!path.empty()) {
        auto& [assembly, next] = path.back();
        const auto& instances = record<AssemblyData>(assembly).instances;
        if (next == instances.size()) {
          state[std::size_t(assembly)] = Done;
          path.pop_back();
          continue;
        }
        const int part = record<InstanceData>(instances[next++]).part;
        if (cls(part) != ZORQMIL_CLASS_ASSEMBLY) continue;
        expect(state[std::size_t(part)] != Open);
        if (state[std::size_t(part)] == Unseen) {
          state[std::size_t(part)] = Open;
          path.push_back({part, 0});
        }
      }
    }
  }

  const Image& image_;
  const Store& store_;
  bool allowMending_;
  int count_;
  bool needsMending_ = false;
  Checked checked_;
  std::vector<const AttributeDefinition*> effective_;
  std::map<std::pair<int, int>, int> perOwner_;
  Link bodyRegion_, regionShell_, shellFace_, shellWire_, shellAcorn_, faceLoop_, edgeCoedge_, vertexEdge_, vertexLoop_,
      partGroup_, groupMember_, ownerAttribute_, assemblyInstance_;
};

}  // namespace

Checked check(const Image& image, const Store& store, bool allowMending) {
  return Checker(image, store, allowMending).run();
}

std::vector<int> make(const Image& image, Checked checked, Store& store) {
  std::vector<int> definitions = checked.definitions;
  for (std::size_t k = 0; k < definitions.size(); ++k) {
    if (definitions[k]) continue;
    AttributeDefinition d = image.definitions[k];
    d.callbacks = {};
    definitions[k] = store.createDefinition(std::move(d)).value;
  }

  std::vector<int> tags(image.entities.size() + 1, 0);
  for (std::size_t id = 1; id < tags.size(); ++id) tags[id] = store.reserveTag();
  std::map<int, std::vector<int>> received;  // new attributes by definition
  for (std::size_t id = 1; id < tags.size(); ++id) {
    const FileEntity& f = image.entities[id - 1];
    Entity e = f.entity;
    int definition = 0;
    if (auto* attribute = std::get_if<AttributeData>(&e.data)) std::swap(definition, attribute->definition);
    forEachTag(e, [&](int& t) { t = tags[std::size_t(t)]; });
    if (auto* attribute = std::get_if<AttributeData>(&e.data)) {
      attribute->definition = definitions[std::size_t(definition - 1)];
      received[attribute->definition].push_back(tags[id]);
    }
    if (auto* curve = std::get_if<CurveData>(&e.data))
      curve->geometry = checked.payloads[std::size_t(f.node - 1)].curve;
    if (auto* surface = std::get_if<SurfaceData>(&e.data))
      surface->geometry = checked.payloads[std::size_t(f.node - 1)].surface;
    if (auto* coedge = std::get_if<CoedgeData>(&e.data); coedge && checked.mend && coedge->pcurve) {
      // An older file's parameter curve runs with the coedge over its whole range.
      const int pcurve = std::get<CoedgeData>(f.entity.data).pcurve;
      const int node = image.entities[std::size_t(pcurve - 1)].node;
      const Interval range = checked.payloads[std::size_t(node - 1)].curve->range().interval;
      coedge->pcurveLow = range.low, coedge->pcurveHigh = range.high, coedge->pcurveSense = true;
    }
    store.createAt(tags[id], std::move(e));
  }

  for (auto& [definition, attributes] : received)
    if (const AttributeDefinition* d = store.definition(definition); d && d->callbacks.received)
      d->callbacks.received(int(attributes.size()), attributes.data());

  std::vector<int> tops;
  for (int top : image.tops) tops.push_back(tags[std::size_t(top)]);
  return tops;
}

}  // namespace kernel::partfile

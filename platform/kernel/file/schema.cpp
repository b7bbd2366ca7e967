#include "file/schema.h"

#include <limits>

#include "file/archive.h"

namespace kernel::partfile {

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Writing: every transfer reads the value and puts it into the sink.
class Writer {
 public:
  explicit Writer(Sink& sink) : sink_(sink) {}
  static constexpr bool reading = false;

  void integer(int& v, int = kIntMin, int = kIntMax) { sink_.integer(v); }
  void id(int& v) { sink_.integer(v); }
  void flag(bool& v) { sink_.integer(v ? 1 : 0); }
  void number(double& v) { sink_.number(v); }
  void wide(std::uintptr_t& v) { sink_.wide(v); }
  void text(std::string& v) { sink_.text(v); }
  void text16(std::u16string& v) { sink_.text16(v); }
  void label(const char* word) { sink_.label(word); }
  void endLine() { sink_.endLine(); }
  template <class T, class F>
  void list(std::vector<T>& items, F&& each) {
    sink_.integer(std::int64_t(items.size()));
    for (T& item : items) each(item);
  }
  void optional(std::optional<double>& v) {
    sink_.integer(v ? 1 : 0);
    if (v) number(*v);
  }
  void count(int& n) { sink_.integer(n); }

  int ids = 0;  // entity count, for the readers' range checks

 private:
  Sink& sink_;
};

// Reading: every transfer takes a value from the source into its place.
class Reader {
 public:
  explicit Reader(Source& source) : source_(source) {}
  static constexpr bool reading = true;

  void integer(int& v, int low = kIntMin, int high = kIntMax) { v = int(source_.integer(low, high)); }
  void id(int& v) { integer(v, 0, ids); }
  void flag(bool& v) { v = source_.integer(0, 1) == 1; }
  void number(double& v) { v = source_.number(); }
  void wide(std::uintptr_t& v) { v = std::uintptr_t(source_.wide()); }
  void text(std::string& v) { v = source_.text(); }
  void text16(std::u16string& v) { v = source_.text16(); }
  void label(const char* word) { source_.label(word); }
  void endLine() {}
  // Items are taken one by one, so that a count larger than the data fails on reaching the end
  // instead of reserving memory for it.
  template <class T, class F>
  void list(std::vector<T>& items, F&& each) {
    const int n = source_.count();
    items.clear();
    for (int i = 0; i < n; ++i) each(items.emplace_back());
  }
  void count(int& n) { n = source_.count(); }
  void optional(std::optional<double>& v) {
    bool present = false;
    flag(present);
    v.reset();
    if (present) number(v.emplace());
  }

  int ids = 0;

 private:
  Source& source_;
};

template <class A>
void ids(A& a, std::vector<int>& v) {
  a.list(v, [&](int& t) { a.id(t); });
}

template <class A>
void coords(A& a, Coords3& c) {
  for (double& x : c) a.number(x);
}

// ---- Attribute definitions

template <class A>
void transfer(A& a, AttributeDefinition& d) {
  a.label("definition");
  a.text(d.name);
  a.integer(d.definitionClass);
  a.flag(d.severalPerEntity);
  a.list(d.owners, [&](ClassCode& c) {
    int code = c;
    a.integer(code, ZORQMIL_CLASS_NONE, ZORQMIL_CLASS_ANY);
    c = ClassCode(code);
  });
  a.list(d.fieldTypes, [&](FieldType& t) {
    int code = t;
    a.integer(code, ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_UNICODE);
    t = FieldType(code);
  });
  a.list(d.fieldNames, [&](std::string& n) { a.text(n); });
  a.endLine();
}

// ---- Geometry nodes: each names only nodes before it, so the graph has no cycle.

template <class A>
void transfer(A& a, GeometryNode& n, int index) {
  a.label("node");
  int code = n.cls;
  a.integer(code, ZORQMIL_CLASS_PLANE, ZORQMIL_CLASS_INTERSECTION_CURVE);
  n.cls = ClassCode(code);
  a.list(n.children, [&](int& c) { a.integer(c, 1, index - 1); });
  a.list(n.integers, [&](int& i) { a.integer(i); });
  a.list(n.numbers, [&](double& x) { a.number(x); });
  a.endLine();
}

// ---- Entity records, field by field in the order of records.h.

template <class A>
struct Records {
  A& a;
  int schema;

  void operator()(AssemblyData& d) { ids(a, d.instances), ids(a, d.groups); }
  void operator()(InstanceData& d) { a.id(d.assembly), a.id(d.part), a.id(d.transform); }
  void operator()(TransformData& d) {
    for (double& m : d.matrix) a.number(m);
  }
  void operator()(GroupData& d) {
    int code = d.memberClass;
    a.integer(code, ZORQMIL_CLASS_NONE, ZORQMIL_CLASS_ANY);
    d.memberClass = ClassCode(code);
    a.id(d.part), ids(a, d.members);
  }
  void operator()(BodyData& d) { ids(a, d.regions), ids(a, d.groups); }
  void operator()(RegionData& d) { a.flag(d.solid), ids(a, d.shells); }
  void operator()(ShellData& d) {
    a.id(d.region);
    a.list(d.faces, [&](FaceUse& u) {
      a.id(u.face);
      bool back = u.side == Side::Back;
      a.flag(back);
      u.side = back ? Side::Back : Side::Front;
    });
    ids(a, d.wireEdges), a.id(d.acornVertex);
  }
  void operator()(FaceData& d) {
    a.id(d.surface), a.flag(d.sense), ids(a, d.loops), a.id(d.shells[0]), a.id(d.shells[1]);
  }
  void operator()(LoopData& d) { a.id(d.face), a.id(d.first), a.id(d.isolatedVertex); }
  void operator()(CoedgeData& d) {
    a.id(d.loop), a.id(d.edge), a.flag(d.sense), a.id(d.next), a.id(d.previous), a.id(d.pcurve);
    if (schema >= kSchemaWithPCurveIntervals) a.number(d.pcurveLow), a.number(d.pcurveHigh), a.flag(d.pcurveSense);
  }
  void operator()(EdgeData& d) {
    a.id(d.curve), a.number(d.low), a.number(d.high), a.flag(d.sense), a.optional(d.tolerance);
    a.id(d.start), a.id(d.end), ids(a, d.coedges), a.id(d.wireShell);
  }
  void operator()(VertexData& d) {
    a.id(d.point), a.optional(d.tolerance), ids(a, d.edges), ids(a, d.isolatedLoops), a.id(d.acornShell);
  }
  void operator()(PointData& d) { coords(a, d.position); }
  void operator()(CurveData& d) { ids(a, d.uses); }
  void operator()(SurfaceData& d) { ids(a, d.uses); }
  void operator()(AttributeData& d) {
    a.integer(d.definition, 1, kIntMax);
    a.id(d.owner);
    a.list(d.fields, [&](FieldValue& f) { field(f); });
  }

  // A field: the index of its alternative, then its value.
  void field(FieldValue& f) {
    int kind = int(f.index());
    a.integer(kind, 0, int(std::variant_size_v<FieldValue>) - 1);
    if constexpr (A::reading) f = alternative(kind);
    std::visit([&](auto& v) { value(v); }, f);
  }
  static FieldValue alternative(int kind) {
    switch (kind) {
      case 1: return std::vector<int>{};
      case 2: return std::vector<double>{};
      case 3: return std::string{};
      case 4: return std::vector<Coords3>{};
      case 5: return std::vector<Axis>{};
      case 6: return std::vector<std::uintptr_t>{};
      case 7: return std::u16string{};
      default: return std::monostate{};
    }
  }
  void value(std::monostate&) {}
  void value(std::vector<int>& v) {
    a.list(v, [&](int& i) { a.integer(i); });
  }
  void value(std::vector<double>& v) {
    a.list(v, [&](double& x) { a.number(x); });
  }
  void value(std::string& v) { a.text(v); }
  void value(std::u16string& v) { a.text16(v); }
  void value(std::vector<Coords3>& v) {
    a.list(v, [&](Coords3& c) { coords(a, c); });
  }
  void value(std::vector<Axis>& v) {
    a.list(v, [&](Axis& x) { coords(a, x.location), coords(a, x.direction); });
  }
  void value(std::vector<std::uintptr_t>& v) {
    a.list(v, [&](std::uintptr_t& p) { a.wide(p); });
  }
};

// The record alternative of each class that a file may hold; false for the others.
bool recordOf(ClassCode cls, EntityData& data) {
  switch (cls) {
    case ZORQMIL_CLASS_ASSEMBLY: data = AssemblyData{}; return true;
    case ZORQMIL_CLASS_INSTANCE: data = InstanceData{}; return true;
    case ZORQMIL_CLASS_TRANSFORM: data = TransformData{}; return true;
    case ZORQMIL_CLASS_GROUP: data = GroupData{}; return true;
    case ZORQMIL_CLASS_BODY: data = BodyData{}; return true;
    case ZORQMIL_CLASS_REGION: data = RegionData{}; return true;
    case ZORQMIL_CLASS_SHELL: data = ShellData{}; return true;
    case ZORQMIL_CLASS_FACE: data = FaceData{}; return true;
    case ZORQMIL_CLASS_LOOP: data = LoopData{}; return true;
    case ZORQMIL_CLASS_COEDGE: data = CoedgeData{}; return true;
    case ZORQMIL_CLASS_EDGE: data = EdgeData{}; return true;
    case ZORQMIL_CLASS_VERTEX: data = VertexData{}; return true;
    case ZORQMIL_CLASS_POINT: data = PointData{}; return true;
    case ZORQMIL_CLASS_ATTRIBUTE: data = AttributeData{}; return true;
    default: break;
  }
  if (isCurveClass(cls)) {
    data = CurveData{};
    return true;
  }
  if (isSurfaceClass(cls)) {
    data = SurfaceData{};
    return true;
  }
  return false;
}

template <class A>
void transfer(A& a, FileEntity& f, int schema, int nodes) {
  Entity& e = f.entity;
  a.label("entity");
  int code = e.cls;
  a.integer(code, ZORQMIL_CLASS_NONE, ZORQMIL_CLASS_ANY);
  e.cls = ClassCode(code);
  if constexpr (A::reading) {
    if (!recordOf(e.cls, e.data)) throw Malformed{};
  }
  a.id(e.body), ids(a, e.attributes), ids(a, e.groups);
  if (isCurveClass(e.cls) || isSurfaceClass(e.cls)) a.integer(f.node, 1, nodes);
  Records<A> records{a, schema};
  std::visit(records, e.data);
  a.endLine();
}

template <class A>
void transfer(A& a, Image& image) {
  a.label("definitions");
  a.list(image.definitions, [&](AttributeDefinition& d) { transfer(a, d); });
  a.endLine();
  a.label("nodes");
  int index = 0;
  a.list(image.nodes, [&](GeometryNode& n) { transfer(a, n, ++index); });
  a.endLine();
  a.label("entities");
  int count = int(image.entities.size());
  a.count(count);
  a.ids = count;
  a.endLine();
  const int nodes = int(image.nodes.size());
  if constexpr (A::reading) {
    for (int i = 0; i < count; ++i) transfer(a, image.entities.emplace_back(), image.schema, nodes);
  } else {
    for (FileEntity& f : image.entities) transfer(a, f, image.schema, nodes);
  }
  a.label("tops");
  ids(a, image.tops);
  a.endLine();
}

}  // namespace

std::string encode(const Image& image, bool binary) {
  auto sink = makeSink(binary);
  Writer writer(*sink);
  Image copy = image;  // the transfers take their values by reference
  transfer(writer, copy);
  return sink->take();
}

Image decode(std::string_view body, bool binary, int schema) {
  auto source = makeSource(binary, body);
  Reader reader(*source);
  Image image;
  image.schema = schema;
  transfer(reader, image);
  if (!source->atEnd()) throw Malformed{};
  return image;
}

}  // namespace kernel::partfile

/*
 * Writes entities as text for comparing states. Each record starts with the class, partition,
 * body, attributes and groups that entities have in common, and a visitor then adds the members of
 * the particular kind of data. Lists keep their stored order, so two entities with the same links
 * in a different order give different text.
 */
#include "store/dump.h"

#include <cstdio>
#include <sstream>

namespace kernel {

namespace {

// Doubles in hexadecimal, so that equal text means equal bits.
std::string exact(double d) {
  // The longest finite double, with sign, 13 hexadecimal digits after the point and a four-digit
  // exponent, takes 24 characters, so 40 leave room for the terminator.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%a", d);
  return buffer;
}

// Serves as the visitor for an entity's data: std::visit picks the call operator by the type held.
// A new kind of data needs an operator here, or dumpEntity does not compile.
class Printer {
 public:
  explicit Printer(std::ostream& out) : out_(out) {}

  void tags(const char* name, const std::vector<int>& v) {
    out_ << ' ' << name << '[';
    // A comma follows every element, the last included: tags 3 and 8 give [3,8,] and an empty list
    // gives [].
    for (int t : v) out_ << t << ',';
    out_ << ']';
  }
  void tag(const char* name, int t) { out_ << ' ' << name << '=' << t; }
  void number(const char* name, double d) { out_ << ' ' << name << '=' << exact(d); }
  void tolerance(const char* name, const std::optional<double>& t) {
    // A missing tolerance prints as the word exact, which keeps it apart from a tolerance of zero,
    // printed as a number.
    out_ << ' ' << name << '=' << (t ? exact(*t) : std::string("exact"));
  }

  void operator()(const AssemblyData& d) { tags("instances", d.instances), tags("groups", d.groups); }
  void operator()(const InstanceData& d) {
    tag("assembly", d.assembly), tag("part", d.part), tag("transform", d.transform);
  }
  void operator()(const TransformData& d) {
    for (double m : d.matrix) number("m", m);
  }
  void operator()(const GroupData& d) { tag("part", d.part), tag("class", d.memberClass), tags("members", d.members); }
  void operator()(const BodyData& d) { tags("regions", d.regions), tags("groups", d.groups); }
  void operator()(const RegionData& d) { tag("solid", d.solid), tags("shells", d.shells); }
  void operator()(const ShellData& d) {
    tag("region", d.region);
    out_ << " faces[";
    // The sign tells which side of the face the shell uses: face 12 appears as 12+ for the front
    // and 12- for the back. Both can occur in one shell.
    for (const FaceUse& u : d.faces) out_ << u.face << (u.side == Side::Front ? "+" : "-") << ',';
    out_ << ']';
    tags("wires", d.wireEdges), tag("acorn", d.acornVertex);
  }
  void operator()(const FaceData& d) {
    tag("surface", d.surface), tag("sense", d.sense), tags("loops", d.loops);
    tag("front", d.shells[0]), tag("back", d.shells[1]);
  }
  void operator()(const LoopData& d) { tag("face", d.face), tag("first", d.first), tag("vertex", d.isolatedVertex); }
  void operator()(const CoedgeData& d) {
    tag("loop", d.loop), tag("edge", d.edge), tag("sense", d.sense), tag("next", d.next);
    tag("previous", d.previous), tag("pcurve", d.pcurve);
  }
  void operator()(const EdgeData& d) {
    tag("curve", d.curve), number("low", d.low), number("high", d.high), tag("sense", d.sense);
    tolerance("tolerance", d.tolerance), tag("start", d.start), tag("end", d.end);
    tags("coedges", d.coedges), tag("shell", d.wireShell);
  }
  void operator()(const VertexData& d) {
    tag("point", d.point), tolerance("tolerance", d.tolerance), tags("edges", d.edges);
    tags("loops", d.isolatedLoops), tag("shell", d.acornShell);
  }
  void operator()(const PointData& d) {
    for (double x : d.position) number("x", x);
  }
  // Prints the payload's address, not its contents. Entities sharing a payload show the same
  // address, but equal geometry held in separate payloads differs, and addresses need not agree
  // between runs.
  void operator()(const CurveData& d) { out_ << " payload=" << d.geometry.get(), tags("uses", d.uses); }
  void operator()(const SurfaceData& d) { out_ << " payload=" << d.geometry.get(), tags("uses", d.uses); }
  void operator()(const AttributeData& d) {
    tag("definition", d.definition), tag("owner", d.owner);
    // The value's type selects the field overload below, so no field type has to be looked up in
    // the definition.
    for (const FieldValue& f : d.fields) std::visit([&](const auto& v) { field(v); }, f);
  }

 private:
  void field(const std::monostate&) { out_ << " {}"; }
  // The length comes first because the text may itself contain braces or spaces: ab prints as
  // {2:ab}.
  void field(const std::string& s) { out_ << " {" << s.size() << ':' << s << '}'; }
  void field(const std::u16string& s) {
    out_ << " {";
    // Printed as numeric code units, since a narrow stream has no plain text form for them; the
    // letter A gives 65.
    for (char16_t c : s) out_ << int(c) << ',';
    out_ << '}';
  }
  void field(const std::vector<double>& v) {
    out_ << " {";
    for (double d : v) out_ << exact(d) << ',';
    out_ << '}';
  }
  void field(const std::vector<Coords3>& v) {
    out_ << " {";
    for (const Coords3& p : v) out_ << exact(p[0]) << ' ' << exact(p[1]) << ' ' << exact(p[2]) << ',';
    out_ << '}';
  }
  void field(const std::vector<Axis>& v) {
    out_ << " {";
    for (const Axis& a : v)
      for (int i = 0; i < 3; ++i) out_ << exact(a.location[i]) << ' ' << exact(a.direction[i]) << ',';
    out_ << '}';
  }
  // Takes the remaining lists, of integers and pointer-sized values. Doubles, coordinates and axes
  // have overloads of their own, which win over the template and print exact bits.
  template <class T>
  void field(const std::vector<T>& v) {
    out_ << " {";
    for (const T& x : v) out_ << x << ',';
    out_ << '}';
  }

  std::ostream& out_;
};

}  // namespace

std::string dumpEntity(const Entity& e) {
  std::ostringstream out;
  Printer print(out);
  out << e.cls << " partition=" << e.partition << " body=" << e.body;
  print.tags("attributes", e.attributes);
  print.tags("groups", e.groups);
  std::visit(print, e.data);
  return out.str();
}

std::string dump(const Store& store, int partition) {
  std::string out;
  // One line per entity, with the tag in front. A string field is written as it is, so a line
  // break inside it also breaks the record's line.
  for (int tag : store.list(partition, ListKind::All))
    out += std::to_string(tag) + ' ' + dumpEntity(*store.find(tag)) + '\n';
  return out;
}

}  // namespace kernel

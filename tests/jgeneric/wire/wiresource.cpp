/*
 * Answers an importer's queries from a small model held in memory. An identifier packs an entity's
 * kind and number into one integer, and a query unpacks it, refuses a wrong kind and builds the
 * identifier of the next entity. Callers walk from the body through wires, acorns or faces down to
 * edges and vertices, then to curves and points for the geometry. Queries leave the model
 * unchanged, so they may come in any order and be repeated. Numbers stored inside the model are
 * used as they are, so a test must keep them within its lists.
 */
#include "wiresource.h"

#include <cmath>
#include <numbers>

namespace jgeneric::testing {

namespace {

using R = ZORIResult;
// Leaves the low 20 bits for the number, so it must stay below 1048576 or it would spill into the
// kind. Kinds start at 1, so no identifier is zero.
constexpr std::intptr_t KindShift = 20;

void copy(const Vec3& v, double out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = v[i];
}

}  // namespace

// Edge 3, with Edge being 10, becomes 10 x 1048576 + 3 = 10485763. The value depends on kind and
// number alone, so two sources give equal identifiers to entities of equal number.
ZORQIdentifier WireSource::id(Kind kind, int index) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf((static_cast<std::intptr_t>(kind) << KindShift) + index), "", nullptr,
                        "");
}

// Reverses the packing: 10485763 shifted right by 20 is 10, and its low bits are 3. On another
// kind the index is left as it was, which is why callers start it at 0.
bool WireSource::is(const ZORQIdentifier& id, Kind kind, int& index) {
  const std::intptr_t value = id.GetEntityValue();
  if ((value >> KindShift) != kind) return false;
  index = static_cast<int>(value & ((1 << KindShift) - 1));
  return true;
}

// On failure the output is not written.
R WireSource::count(bool valid, int n, int& out) {
  if (!valid) return R::Failure;
  out = n;
  return R::Success;
}

// The position asked for and the number stored in the identifier are separate, since lists hold
// references: position 0 of a wire {3, 4, 5, 6} yields edge 3.
R WireSource::at(bool valid, int index, int n, Kind kind, int number, ZORQIdentifier& out) {
  if (!valid || index < 0 || index >= n) return R::Failure;
  out = id(kind, number);
  return R::Success;
}

ZORQIdentifier WireSource::body() const { return id(Body, 0); }
ZORQIdentifier WireSource::edge(int i) const { return id(Edge, i); }

R WireSource::GetGeometryExporter(ZORQGeometryExporter*& exporter) {
  // One object serves topology and geometry, so both sides read the same model.
  exporter = this;
  return R::Success;
}

R WireSource::GetAttributeExporter(ZORQAttributeExporter*& exporter) {
  exporter = model_.attributes;
  // A model without attributes reports NotSupported, which callers can tell from a failed query.
  return exporter ? R::Success : R::NotSupported;
}

R WireSource::GetNumberOfWiresFromBody(const ZORQIdentifier& b, int& n) {
  int i = 0;
  return count(is(b, Body, i), static_cast<int>(model_.wires.size()), n);
}
R WireSource::GetWireFromBodyAt(const ZORQIdentifier& b, int k, ZORQIdentifier& w) {
  int i = 0;
  return at(is(b, Body, i), k, static_cast<int>(model_.wires.size()), Wire, k, w);
}
R WireSource::GetNumberOfAcornsFromBody(const ZORQIdentifier& b, int& n) {
  int i = 0;
  return count(is(b, Body, i), static_cast<int>(model_.acorns.size()), n);
}
R WireSource::GetAcornFromBodyAt(const ZORQIdentifier& b, int k, ZORQIdentifier& a) {
  int i = 0;
  return at(is(b, Body, i), k, static_cast<int>(model_.acorns.size()), Acorn, k, a);
}
R WireSource::GetNumberOfVerticesFromAcorn(const ZORQIdentifier& a, int& n) {
  int i = 0;
  // The kind is checked first because only then does i hold a valid acorn number to index with.
  return is(a, Acorn, i) ? count(true, static_cast<int>(model_.acorns[i].size()), n) : R::Failure;
}
R WireSource::GetVertexFromAcornAt(const ZORQIdentifier& a, int k, ZORQIdentifier& v) {
  int i = 0;
  if (!is(a, Acorn, i)) return R::Failure;
  const auto& acorn = model_.acorns[i];
  // Arguments are evaluated before the range check inside the call, so the list is not read when k
  // is at or past its end; the 0 passed instead is never used, as the check then refuses k.
  return at(true, k, static_cast<int>(acorn.size()), Vertex, k < static_cast<int>(acorn.size()) ? acorn[k] : 0, v);
}
R WireSource::GetNumberOfEdgesFromWire(const ZORQIdentifier& w, int& n) {
  int i = 0;
  return is(w, Wire, i) ? count(true, static_cast<int>(model_.wires[i].size()), n) : R::Failure;
}
R WireSource::GetEdgeFromWireAt(const ZORQIdentifier& w, int k, ZORQIdentifier& e) {
  int i = 0;
  if (!is(w, Wire, i)) return R::Failure;
  const auto& wire = model_.wires[i];
  return at(true, k, static_cast<int>(wire.size()), Edge, k < static_cast<int>(wire.size()) ? wire[k] : 0, e);
}

R WireSource::GetNumberOfLumpsFromBody(const ZORQIdentifier& b, int& n) {
  int i = 0;
  // Without faces, or with loose ones, there is no lump, and a caller has to ask the body for its
  // faces.
  return count(is(b, Body, i), model_.lumps && !model_.faces.empty() ? 1 : 0, n);
}
R WireSource::GetLumpFromBodyAt(const ZORQIdentifier& b, int k, ZORQIdentifier& l) {
  int i = 0;
  return at(is(b, Body, i) && model_.lumps, k, 1, Lump, 0, l);
}
R WireSource::GetNumberOfVolumesFromLump(const ZORQIdentifier& l, int& n) {
  int i = 0;
  // Lump, volume and shell are a chain of single entities numbered 0; the shell at its end lists
  // all faces.
  return count(is(l, Lump, i), 1, n);
}
R WireSource::GetVolumeFromLumpAt(const ZORQIdentifier& l, int k, ZORQIdentifier& v) {
  int i = 0;
  return at(is(l, Lump, i), k, 1, Volume, 0, v);
}
R WireSource::GetNumberOfShellsFromVolume(const ZORQIdentifier& v, int& n) {
  int i = 0;
  return count(is(v, Volume, i), 1, n);
}
R WireSource::GetShellFromVolumeAt(const ZORQIdentifier& v, int k, ZORQIdentifier& s) {
  int i = 0;
  return at(is(v, Volume, i), k, 1, Shell, 0, s);
}
R WireSource::GetNumberOfFacesFromShell(const ZORQIdentifier& s, int& n) {
  int i = 0;
  return count(is(s, Shell, i), static_cast<int>(model_.faces.size()), n);
}
R WireSource::GetFaceFromShellAt(const ZORQIdentifier& s, int k, ZORQIdentifier& f) {
  int i = 0;
  return at(is(s, Shell, i), k, static_cast<int>(model_.faces.size()), Face, k, f);
}
R WireSource::GetNumberOfFacesFromBody(const ZORQIdentifier& b, int& n) {
  int i = 0;
  // Does not look at the lumps flag: the body lists its faces in either mode.
  return count(is(b, Body, i), static_cast<int>(model_.faces.size()), n);
}
R WireSource::GetFaceFromBodyAt(const ZORQIdentifier& b, int k, ZORQIdentifier& f) {
  int i = 0;
  return at(is(b, Body, i), k, static_cast<int>(model_.faces.size()), Face, k, f);
}
R WireSource::GetNumberOfLoopsFromFace(const ZORQIdentifier& f, int& n) {
  int i = 0;
  return count(is(f, Face, i), 1, n);
}
R WireSource::GetLoopFromFaceAt(const ZORQIdentifier& f, int k, ZORQIdentifier& l) {
  int i = 0;
  // Kept as a statement of its own: the order in which arguments are evaluated is not fixed, so i
  // could otherwise be read before it is set. The loop takes the number of its face.
  const bool face = is(f, Face, i);
  return at(face, k, 1, Loop, i, l);
}
R WireSource::GetNumberOfCoedgesFromLoop(const ZORQIdentifier& l, int& n) {
  int i = 0;
  return is(l, Loop, i) ? count(true, static_cast<int>(model_.faces[i].size()), n) : R::Failure;
}
// A coedge's number holds its edge's: the walk needs nothing else of it.
R WireSource::GetCoedgeFromLoopAt(const ZORQIdentifier& l, int k, ZORQIdentifier& c) {
  int i = 0;
  if (!is(l, Loop, i)) return R::Failure;
  const auto& loop = model_.faces[i];
  // Two faces sharing an edge hand out the same coedge identifier for it.
  return at(true, k, static_cast<int>(loop.size()), Coedge, k < static_cast<int>(loop.size()) ? loop[k] : 0, c);
}
R WireSource::GetEdgeFromCoedge(const ZORQIdentifier& c, ZORQIdentifier& e) {
  int i = 0;
  // Separate for the same reason as in GetLoopFromFaceAt: i has to be set before it is passed on.
  const bool coedge = is(c, Coedge, i);
  return at(coedge, 0, 1, Edge, i, e);
}

R WireSource::GetEdgeStartVertex(const ZORQIdentifier& e, ZORQIdentifier& v) {
  int i = 0;
  if (!is(e, Edge, i)) return R::Failure;
  // A vertex carries its point's number, so edges naming the same point share a vertex, while
  // equal coordinates under two numbers make two vertices.
  v = id(Vertex, model_.edges[i].start);
  return R::Success;
}
R WireSource::GetEdgeEndVertex(const ZORQIdentifier& e, ZORQIdentifier& v) {
  int i = 0;
  if (!is(e, Edge, i)) return R::Failure;
  v = id(Vertex, model_.edges[i].end);
  return R::Success;
}
R WireSource::GetEdgeDomain(const ZORQIdentifier& e, double* domain) {
  int i = 0;
  if (!is(e, Edge, i)) return R::Failure;
  const WireModel::Edge& edge = model_.edges[i];
  const Vec3 &a = model_.points[edge.start], &b = model_.points[edge.end];
  domain[0] = 0.0;
  // Has to match the curve data: a line runs along a unit direction, so its parameter is distance
  // and a 30 long edge spans 0 to 30, while a full circle spans one turn in radians.
  domain[1] = edge.radius > 0.0 ? 2.0 * std::numbers::pi : std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
  return R::Success;
}
R WireSource::GetEdgeCurve(const ZORQIdentifier& e, ZORQIdentifier& c) {
  int i = 0;
  // A curveless edge still has its vertices and interval; this query alone fails.
  if (!is(e, Edge, i) || model_.curveless.count(i)) return R::Failure;
  c = id(Curve, i);
  return R::Success;
}
R WireSource::GetEdgeCurveOrientation(const ZORQIdentifier& e, bool& forward) {
  int i = 0;
  forward = true;
  return is(e, Edge, i) ? R::Success : R::Failure;
}
R WireSource::GetVertexPoint(const ZORQIdentifier& v, ZORQIdentifier& p) {
  int i = 0;
  if (!is(v, Vertex, i)) return R::Failure;
  // Succeeds for an unreadable point as well; the failure comes later, when its coordinates are
  // asked for.
  p = id(Point, i);
  return R::Success;
}
R WireSource::ReleaseGeometryOfTopology(const ZORQIdentifier&, int) { return R::Success; }

R WireSource::GetCurveType(const ZORQIdentifier& c, ZORQ3DCurveType& type) {
  int i = 0;
  if (!is(c, Curve, i)) return R::Failure;
  // The same test on the radius as in GetEdgeDomain; the two must agree, or the interval would not
  // fit the curve.
  type = model_.edges[i].radius > 0.0 ? ZORQ3DCurveTypeCircle : ZORQ3DCurveTypeLine;
  return R::Success;
}
R WireSource::GetCurveParameterization(const ZORQIdentifier& c, double& scale, double& shift, bool& forward) {
  int i = 0;
  if (!is(c, Curve, i)) return R::Failure;
  // The identity mapping, so the interval from GetEdgeDomain applies to the curve unchanged.
  scale = 1.0, shift = 0.0, forward = true;
  return R::Success;
}
R WireSource::GetLinearCurveData(const ZORQIdentifier& c, double point[3], double direction[3]) {
  int i = 0;
  if (!is(c, Curve, i)) return R::Failure;
  const Vec3 &a = model_.points[model_.edges[i].start], &b = model_.points[model_.edges[i].end];
  // Divides the direction below, so a line edge needs two distinct points. They are read straight
  // from the model, which keeps lines available even when an end is marked unreadable.
  const double length = std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
  copy(a, point);
  copy({(b[0] - a[0]) / length, (b[1] - a[1]) / length, (b[2] - a[2]) / length}, direction);
  return R::Success;
}
R WireSource::GetCircularCurveData(const ZORQIdentifier& c, double& radius, double centre[3], double x[3],
                                   double normal[3]) {
  int i = 0;
  if (!is(c, Curve, i)) return R::Failure;
  const WireModel::Edge& edge = model_.edges[i];
  const Vec3& a = model_.points[edge.start];
  radius = edge.radius;
  copy(edge.centre, centre);
  // Points from the centre to the start point, so that parameter 0 falls on the edge's vertex: (55
  // - 50) / 5 gives (1, 0, 0). It is a unit vector just when the start point lies one radius from
  // the centre in x and y.
  copy({(a[0] - edge.centre[0]) / radius, (a[1] - edge.centre[1]) / radius, 0.0}, x);
  copy({0.0, 0.0, 1.0}, normal);
  return R::Success;
}
R WireSource::GetCartesianPointData(const ZORQIdentifier& p, double coordinates[3]) {
  int i = 0;
  // The single place where unreadable points take effect.
  if (!is(p, Point, i) || model_.unreadablePoints.count(i)) return R::Failure;
  copy(model_.points[i], coordinates);
  return R::Success;
}

}  // namespace jgeneric::testing

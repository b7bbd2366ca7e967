/*
 * Presents a small in-memory model of points, faces, shells and lumps as a boundary representation
 * that can be walked like that of a real document. The constructor derives what the model does not
 * list, its edges and coedges, by matching the point pairs of the face loops. After that the
 * getters are lookups: id() packs a kind and an index into an identifier, is() takes them out
 * again, and a getter that decodes an identifier returns Failure on the wrong kind. Geometry is
 * worked out from the points on request: lines from the ends of edges, planes from outer loops.
 */
#include "support/jgeneric/memorysource.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace jgeneric::testing {

namespace {

using Vec = std::array<double, 3>;

Vec minus(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// The vector must not have zero length, as the division has no guard.
Vec unit(const Vec& v) {
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return {v[0] / n, v[1] / n, v[2] / n};
}

void copy(const Vec& v, double out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = v[i];
}

}  // namespace

// Appends eight points, six faces and one shell, and leaves the lumps to the caller. A second box
// gets points of its own even where it touches the first, so the two share no edges.
void addBox(MemoryModel& model, std::array<double, 3> low, double a, double b, double c) {
  // The quads count corners from 0; this offset moves them to the points just added.
  const int first = static_cast<int>(model.points.size());
  // Bit 0 of k chooses x, bit 1 y and bit 2 z: corner 5, binary 101, lies at low plus a in x and c
  // in z.
  for (int k = 0; k < 8; ++k)
    model.points.push_back({low[0] + (k & 1 ? a : 0.0), low[1] + (k & 2 ? b : 0.0), low[2] + (k & 4 ? c : 0.0)});
  // Corners by bits x, y, z; each face anticlockwise seen from outside.
  const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  std::vector<int> shell;
  for (const auto& quad : quads) {
    shell.push_back(static_cast<int>(model.faces.size()));
    // The inner braces are the face's single loop, its outer one.
    model.faces.push_back({{first + quad[0], first + quad[1], first + quad[2], first + quad[3]}});
  }
  model.shells.push_back(shell);
}

MemoryModel boxModel(double a, double b, double c) {
  MemoryModel model;
  addBox(model, {0.0, 0.0, 0.0}, a, b, c);
  // One lump made of shell 0, which makes the box a solid.
  model.lumps = {{0}};
  return model;
}

MemoryModel squareModel(double a) {
  MemoryModel model;
  model.points = {{0, 0, 0}, {a, 0, 0}, {a, a, 0}, {0, a, 0}};
  model.faces = {{{0, 1, 2, 3}}};
  // With no lump listed, the shell is reached straight from the body, as a sheet.
  model.shells = {{0}};
  return model;
}

ZORIResult MemoryDocument::GetType(ZORQString& type) const {
  type = ZORQString(type_);
  return ZORIResult::Success;
}

ZORIResult MemoryDocument::GetUnit(ZORQUnit& unit) const {
  unit = unit_;
  return ZORIResult::Success;
}

MemorySource::MemorySource(MemoryModel model, ZORQDocument* document)
    : ZORQBRepExporter(document), model_(std::move(model)) {
  // A model that lists no shells gets one holding all its faces, so the shell getters always have
  // something to index.
  if (model_.shells.empty()) {
    model_.shells.emplace_back();
    for (int f = 0; f < static_cast<int>(model_.faces.size()); ++f) model_.shells[0].push_back(f);
  }
  // Keyed by the two point numbers in ascending order, so loops that pass between the same two
  // points in either direction meet in one edge.
  std::map<std::pair<int, int>, int> edgeOf;
  for (int f = 0; f < static_cast<int>(model_.faces.size()); ++f)
    for (int l = 0; l < static_cast<int>(model_.faces[f].size()); ++l) {
      const std::vector<int>& ring = model_.faces[f][l];
      // loops_ and loopCoedges_ grow together; a loop's position is the same in both and is the
      // index its identifier carries.
      loops_.push_back({f, l});
      loopCoedges_.emplace_back();
      for (std::size_t i = 0; i < ring.size(); ++i) {
        // The remainder joins the last point back to the first, so a ring does not repeat its
        // starting point.
        const int from = ring[i], to = ring[(i + 1) % ring.size()];
        // minmax returns references to its arguments, so from and to must stay named variables for
        // as long as key is used.
        const auto key = std::minmax(from, to);
        auto found = edgeOf.find(key);
        if (found == edgeOf.end()) {
          // The size before the append is the index the new edge receives on the next line.
          found = edgeOf.emplace(key, static_cast<int>(edges_.size())).first;
          // The first loop to reach an edge fixes its direction.
          edges_.push_back({from, to, {}});
        }
        const int edge = found->second;
        const int coedge = static_cast<int>(coedges_.size());
        // In a box the first face ends by running from corner 1 to corner 0 and so creates edge 3
        // in that direction. The third face starts from 0 to 1, so its coedge 8 on that edge is
        // not along it.
        coedges_.push_back({f, l, edge, edges_[edge].start == from});
        edges_[edge].coedges.push_back(coedge);
        loopCoedges_.back().push_back(coedge);
      }
    }
}

// The low 24 bits hold the index plus one, the kind sits above them: index 4 is stored as 5. An
// index must stay below 0xffffff or it would spill into the kind.
ZORQIdentifier MemorySource::id(Kind kind, int index) const {
  // Kind and number packed into the entity field; never null.
  return ZORQIdentifier(ZORQIdentifier::EntityOf((static_cast<std::intptr_t>(kind) << 24) | (index + 1)), nullptr,
                        const_cast<MemorySource*>(this), "MemoryEntity");
}

// The inverse of id(). On another kind it returns false and leaves index alone. It does not check
// that the index exists in the model, nor which source made the identifier.
bool MemorySource::is(const ZORQIdentifier& id, Kind kind, int& index) {
  const std::intptr_t value = id.GetEntityValue();
  if ((value >> 24) != kind) return false;
  index = static_cast<int>(value & 0xffffff) - 1;
  return true;
}

ZORQIdentifier MemorySource::body() const { return id(Body, 0); }
ZORQIdentifier MemorySource::face(int i) const { return id(Face, i); }

// Turns a face and a position within it into the number shared by loops_ and loopCoedges_, by
// linear search; -1 when there is no such loop.
int MemorySource::loopNumber(int face, int loop) const {
  for (int n = 0; n < static_cast<int>(loops_.size()); ++n)
    if (loops_[n] == std::make_pair(face, loop)) return n;
  return -1;
}

ZORIResult MemorySource::GetGeometryExporter(ZORQGeometryExporter*& exporter) {
  // The source answers the geometry calls itself, so the pointer is valid as long as the source
  // is.
  exporter = this;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetNumberOfBodies(int& count) {
  count = 1;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetBodyAt(int index, ZORQIdentifier& body) {
  if (index != 0) return ZORIResult::Failure;
  body = this->body();
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetNumberOfLumpsFromBody(const ZORQIdentifier&, int& count) {
  count = static_cast<int>(model_.lumps.size());
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetLumpFromBodyAt(const ZORQIdentifier&, int index, ZORQIdentifier& lump) {
  lump = id(Lump, index);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetNumberOfShellsFromBody(const ZORQIdentifier&, int& count) {
  // Shells hang from the body only when neither lumps nor loose faces claim them, so that they are
  // not met twice. With looseFaces off, boxModel reports one lump and no shells here, squareModel
  // no lumps and one shell.
  count = model_.lumps.empty() && !model_.looseFaces ? static_cast<int>(model_.shells.size()) : 0;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetShellFromBodyAt(const ZORQIdentifier&, int index, ZORQIdentifier& shell) {
  shell = id(Shell, index);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetNumberOfFacesFromBody(const ZORQIdentifier&, int& count) {
  // With looseFaces on, the faces are reached directly and the shells are passed over.
  count = model_.looseFaces ? static_cast<int>(model_.faces.size()) : 0;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetFaceFromBodyAt(const ZORQIdentifier&, int index, ZORQIdentifier& face) {
  face = id(Face, index);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetNumberOfVolumesFromLump(const ZORQIdentifier&, int& count) {
  count = 1;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetVolumeFromLumpAt(const ZORQIdentifier& lump, int, ZORQIdentifier& volume) {
  int l = 0;
  if (!is(lump, Lump, l)) return ZORIResult::Failure;
  // A lump has exactly one volume, which takes the lump's number and so finds the same shell list.
  volume = id(Volume, l);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetNumberOfShellsFromVolume(const ZORQIdentifier& volume, int& count) {
  int v = 0;
  if (!is(volume, Volume, v)) return ZORIResult::Failure;
  count = static_cast<int>(model_.lumps[v].size());
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetShellFromVolumeAt(const ZORQIdentifier& volume, int index, ZORQIdentifier& shell) {
  int v = 0;
  if (!is(volume, Volume, v)) return ZORIResult::Failure;
  // The index counts within the lump's list, and the list gives the model's shell number: with
  // lumps {0, 2} and {1}, index 1 of the first volume is shell 2.
  shell = id(Shell, model_.lumps[v][index]);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetNumberOfFacesFromShell(const ZORQIdentifier& shell, int& count) {
  int s = 0;
  if (!is(shell, Shell, s)) return ZORIResult::Failure;
  count = static_cast<int>(model_.shells[s].size());
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetFaceFromShellAt(const ZORQIdentifier& shell, int index, ZORQIdentifier& face) {
  int s = 0;
  if (!is(shell, Shell, s)) return ZORIResult::Failure;
  face = id(Face, model_.shells[s][index]);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetFaceSurfaceOrientation(const ZORQIdentifier&, bool& forward) {
  forward = true;  // each plane's normal is taken from its outer loop, which runs anticlockwise from outside
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetFaceSurface(const ZORQIdentifier& face, ZORQIdentifier& surface) {
  int f = 0;
  if (!is(face, Face, f)) return ZORIResult::Failure;
  // Each face has a surface of its own under the same number, so GetPlanarSurfaceData can get back
  // to the face.
  surface = id(Surface, f);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetNumberOfLoopsFromFace(const ZORQIdentifier& face, int& count) {
  int f = 0;
  if (!is(face, Face, f)) return ZORIResult::Failure;
  count = static_cast<int>(model_.faces[f].size());
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetLoopFromFaceAt(const ZORQIdentifier& face, int index, ZORQIdentifier& loop) {
  int f = 0;
  if (!is(face, Face, f)) return ZORIResult::Failure;
  loop = id(Loop, loopNumber(f, index));
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetNumberOfCoedgesFromLoop(const ZORQIdentifier& loop, int& count) {
  int l = 0;
  if (!is(loop, Loop, l)) return ZORIResult::Failure;
  count = static_cast<int>(loopCoedges_[l].size());
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetCoedgeFromLoopAt(const ZORQIdentifier& loop, int index, ZORQIdentifier& coedge) {
  int l = 0;
  if (!is(loop, Loop, l)) return ZORIResult::Failure;
  coedge = id(Coedge, loopCoedges_[l][index]);
  return ZORIResult::Success;
}

ZORIResult MemorySource::IsLoopDegenerate(const ZORQIdentifier&, bool& degenerate) {
  degenerate = false;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetFaceFromLoop(const ZORQIdentifier& loop, ZORQIdentifier& face) {
  int l = 0;
  if (!is(loop, Loop, l)) return ZORIResult::Failure;
  face = id(Face, loops_[l].first);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetCoedgeEdgeOrientation(const ZORQIdentifier& coedge, bool& forward) {
  int c = 0;
  if (!is(coedge, Coedge, c)) return ZORIResult::Failure;
  forward = coedges_[c].along;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetCoedgeDomain(const ZORQIdentifier& coedge, double* domain) {
  int c = 0;
  if (!is(coedge, Coedge, c)) return ZORIResult::Failure;
  // The edge's line runs from parameter 0 at its start to 1 at its end. A coedge against the edge
  // uses the negated parameter, so going from -1 up to 0 leads from the edge's end back to its
  // start.
  domain[0] = coedges_[c].along ? 0.0 : -1.0;
  domain[1] = coedges_[c].along ? 1.0 : 0.0;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetEdgeFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& edge) {
  int c = 0;
  if (!is(coedge, Coedge, c)) return ZORIResult::Failure;
  edge = id(Edge, coedges_[c].edge);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetLoopFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& loop) {
  int c = 0;
  if (!is(coedge, Coedge, c)) return ZORIResult::Failure;
  loop = id(Loop, loopNumber(coedges_[c].face, coedges_[c].loop));
  return ZORIResult::Success;
}

// Box edge 3 carries coedges 3 and 8, so each is the other's partner; three coedges on an edge
// would form a ring. Where there is no partner the call still succeeds and leaves the output as
// the caller passed it.
ZORIResult MemorySource::GetCoedgePartner(const ZORQIdentifier& coedge, ZORQIdentifier& partner) {
  int c = 0;
  if (!is(coedge, Coedge, c)) return ZORIResult::Failure;
  const EdgeData& edge = edges_[coedges_[c].edge];
  // The pair is looked up with the smaller point number first, so entries in unpartnered must be
  // written that way. The edge stays shared; only the partner link is withheld.
  if (model_.unpartnered.count(std::minmax(edge.start, edge.end))) return ZORIResult::Success;
  // The next coedge round the edge: the other one of a manifold edge, none of a boundary edge.
  for (std::size_t i = 0; i < edge.coedges.size(); ++i)
    if (edge.coedges[i] == c && edge.coedges.size() > 1)
      partner = id(Coedge, edge.coedges[(i + 1) % edge.coedges.size()]);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetNumberOfCoedgesFromEdge(const ZORQIdentifier& edge, int& count) {
  int e = 0;
  if (!is(edge, Edge, e)) return ZORIResult::Failure;
  count = static_cast<int>(edges_[e].coedges.size());
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetCoedgeFromEdgeAt(const ZORQIdentifier& edge, int index, ZORQIdentifier& coedge) {
  int e = 0;
  if (!is(edge, Edge, e)) return ZORIResult::Failure;
  coedge = id(Coedge, edges_[e].coedges[index]);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetEdgeStartVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) {
  int e = 0;
  if (!is(edge, Edge, e)) return ZORIResult::Failure;
  // Vertices have no table of their own: a vertex carries the number of its point.
  vertex = id(Vertex, edges_[e].start);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetEdgeEndVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) {
  int e = 0;
  if (!is(edge, Edge, e)) return ZORIResult::Failure;
  vertex = id(Vertex, edges_[e].end);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetEdgeCurve(const ZORQIdentifier& edge, ZORQIdentifier& curve) {
  int e = 0;
  if (!is(edge, Edge, e)) return ZORIResult::Failure;
  // The curve takes the edge's number, which GetLinearCurveData uses to find the end points.
  curve = id(Curve, e);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetEdgeCurveOrientation(const ZORQIdentifier&, bool& forward) {
  // The line is built from the edge's start to its end, so the two always agree.
  forward = true;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetVertexPoint(const ZORQIdentifier& vertex, ZORQIdentifier& point) {
  int v = 0;
  if (!is(vertex, Vertex, v)) return ZORIResult::Failure;
  point = id(Point, v);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetNumberOfEdgesFromVertex(const ZORQIdentifier& vertex, int& count) {
  int v = 0;
  if (!is(vertex, Vertex, v)) return ZORIResult::Failure;
  count = 0;
  // Adds 1 for an edge that touches the vertex at either end, and still 1 if both ends are there.
  for (const EdgeData& edge : edges_) count += edge.start == v || edge.end == v;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetEdgeFromVertexAt(const ZORQIdentifier& vertex, int index, ZORQIdentifier& edge) {
  int v = 0;
  if (!is(vertex, Vertex, v)) return ZORIResult::Failure;
  // The index is counted down only on edges that touch the vertex, since && skips the decrement
  // for others. At corner 0 of a box those are edges 0, 3 and 9, so index 1 gives edge 3. Running
  // out of edges gives Failure.
  for (int e = 0; e < static_cast<int>(edges_.size()); ++e)
    if ((edges_[e].start == v || edges_[e].end == v) && index-- == 0) {
      edge = id(Edge, e);
      return ZORIResult::Success;
    }
  return ZORIResult::Failure;
}

// Nothing is cached per entity, so there is nothing to release.
ZORIResult MemorySource::ReleaseGeometryOfTopology(const ZORQIdentifier&, int) { return ZORIResult::Success; }

ZORIResult MemorySource::GetCurveType(const ZORQIdentifier&, ZORQ3DCurveType& type) {
  type = ZORQ3DCurveTypeLine;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetCurveParameterization(const ZORQIdentifier&, double& scale, double& shift, bool& forward) {
  scale = 1.0;
  shift = 0.0;
  forward = true;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetLinearCurveData(const ZORQIdentifier& curve, double point[3], double direction[3]) {
  int e = 0;
  if (!is(curve, Curve, e)) return ZORIResult::Failure;
  const Vec& from = model_.points[edges_[e].start];
  copy(from, point);
  // The direction is left at the edge's full length, not made a unit vector: an edge 10 long in x
  // gives (10, 0, 0). That is what puts the end point at parameter 1, as GetCoedgeDomain assumes.
  copy(minus(model_.points[edges_[e].end], from), direction);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetSurfaceType(const ZORQIdentifier&, ZORQSurfaceType& type) {
  // Changes only the reported type; GetPlanarSurfaceData would still answer for the same surface.
  type = model_.unknownSurfaces ? ZORQSurfaceTypeUnknown : ZORQSurfaceTypePlane;
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetPlanarSurfaceData(const ZORQIdentifier& surface, double location[3], double xDirection[3],
                                              double normal[3]) {
  int f = 0;
  if (!is(surface, Surface, f)) return ZORIResult::Failure;
  // Loop 0 counts as the outer one. Its first two points must differ and it must enclose some
  // area, or unit() would divide by zero.
  const std::vector<int>& outer = model_.faces[f][0];
  // Newell's normal of the outer loop.
  Vec n{0.0, 0.0, 0.0};
  // The sum has twice the loop's area as its length and follows the loop's sense. For
  // squareModel(2) only the step from (2, 2) to (0, 2) adds to z, 2 * 4 = 8, so the normal becomes
  // (0, 0, 1).
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const Vec& p = model_.points[outer[i]];
    const Vec& q = model_.points[outer[(i + 1) % outer.size()]];
    n[0] += (p[1] - q[1]) * (p[2] + q[2]);
    n[1] += (p[2] - q[2]) * (p[0] + q[0]);
    n[2] += (p[0] - q[0]) * (p[1] + q[1]);
  }
  copy(model_.points[outer[0]], location);
  // The first side lies in the plane, so it is perpendicular to the normal as long as the loop is
  // flat.
  copy(unit(minus(model_.points[outer[1]], model_.points[outer[0]])), xDirection);
  copy(unit(n), normal);
  return ZORIResult::Success;
}

ZORIResult MemorySource::GetCartesianPointData(const ZORQIdentifier& point, double coordinates[3]) {
  int v = 0;
  // Points listed in unreadablePoints fail on purpose, to show how a reader copes with missing
  // coordinates. The kind is tested first because that call fills v.
  if (!is(point, Point, v) || model_.unreadablePoints.count(v)) return ZORIResult::Failure;
  copy(model_.points[v], coordinates);
  return ZORIResult::Success;
}

}  // namespace jgeneric::testing

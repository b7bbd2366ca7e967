#include "algorithms/sewing/solid_making.h"

// Before any Open CASCADE header: its Handle macro would rewrite the kernel's handles.
#include "algorithms/bridge/shape_bridge.h"

#include <BRepBndLib.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <cmath>
#include <optional>

#include "algorithms/mass_properties.h"
#include "algorithms/sewing/orientation.h"
#include "geometry/units.h"

namespace kernel {

namespace {

constexpr double kVolumeAccuracy = 1e-6;

// The volume the faces enclose, positive when their normals point out of it.
std::optional<double> enclosedVolume(const Store& store, BoundaryCache& boundaries, const std::vector<int>& faces) {
  double volume = 0;
  for (int f : faces) {
    Result<FaceBoundaryRef> b = boundaries.of(store, Face(store, f));
    if (!b) return std::nullopt;
    for (const LoopBoundary& l : b.value->loops)
      if (l.broken) return std::nullopt;
    Result<FaceMoments> m = faceMoments(*b.value, kVolumeAccuracy);
    if (!m) return std::nullopt;
    volume += m.value.volume;
  }
  return volume;
}

// A closed piece: the void region its faces enclose, with the shells on either side of them.
struct ClosedPiece {
  Region inside;
  Shell outer, inner;  // the shell in the region around the piece, and the one in `inside`
  std::vector<int> faces;
  double volume = 0;   // enclosed, once turned to point out
  TopoDS_Shape shape;  // what it encloses, as a solid, for classifying points
  Bnd_Box box;
  int container = -1;  // the smallest piece that holds it, if any
  int depth = 0;       // how many pieces hold it
};

// The closed pieces: the shells of each inner void region, and the outside's shell of the same faces.
std::vector<ClosedPiece> closedPieces(const Body& body) {
  std::vector<ClosedPiece> out;
  for (Region r : body.regions()) {
    if (r.isOutside() || r.solid() || r.shells().empty()) continue;
    ClosedPiece piece;
    piece.inside = r;
    piece.inner = r.shells().toVector().front();
    for (const FaceUse& u : piece.inner.faceUses()) piece.faces.push_back(u.face);
    if (piece.faces.empty()) continue;
    const Face first(body.store(), piece.faces.front());
    for (int s : first.data().shells)
      if (s && s != piece.inner.tag()) piece.outer = Shell(body.store(), s);
    if (piece.outer) out.push_back(std::move(piece));
  }
  return out;
}

// A point of the piece's boundary: its shape's first vertex.
std::optional<gp_Pnt> boundaryPoint(const TopoDS_Shape& shape) {
  TopExp_Explorer v(shape, TopAbs_VERTEX);
  if (!v.More()) return std::nullopt;
  return BRep_Tool::Pnt(TopoDS::Vertex(v.Current()));
}

// Whether piece b lies inside piece a. Pieces that cannot be told apart are taken to lie apart.
bool holds(const ClosedPiece& a, const ClosedPiece& b, double tolerance) {
  if (a.shape.IsNull() || b.shape.IsNull() || b.volume >= a.volume || a.box.IsOut(b.box)) return false;
  const std::optional<gp_Pnt> p = boundaryPoint(b.shape);
  if (!p) return false;
  try {
    BRepClass3d_SolidClassifier classify(a.shape, *p, occ_units::toOcc(tolerance));
    return classify.State() == TopAbs_IN;
  } catch (const Standard_Failure&) {
    return false;
  }
}

// Each piece's container and depth: the pieces holding it, the smallest of them its container.
void nest(const Store& store, std::vector<ClosedPiece>& pieces, double tolerance) {
  if (pieces.size() < 2) return;
  for (ClosedPiece& p : pieces) {
    Result<bridge::BodyShape> s = bridge::regionShape(store, p.inside);
    if (!s) continue;
    p.shape = s.value.shape;
    BRepBndLib::Add(p.shape, p.box);
  }
  for (std::size_t b = 0; b < pieces.size(); ++b)
    for (std::size_t a = 0; a < pieces.size(); ++a) {
      if (a == b || !holds(pieces[a], pieces[b], tolerance)) continue;
      ++pieces[b].depth;
      const int c = pieces[b].container;
      if (c < 0 || pieces[a].volume < pieces[c].volume) pieces[b].container = static_cast<int>(a);
    }
}

// A piece inside another piece's material is its cavity: turned to point into itself, with the
// shell that faced out now in the container's region and the one inside staying void. A piece
// inside a cavity lies in the cavity's void rather than outside.
void placeInContainer(Store& store, const ClosedPiece& piece, const ClosedPiece& container) {
  TopologyEditor edit(store);
  if (piece.depth % 2 == 1) {
    turnFaces(store, piece.faces);
    edit.moveShell(piece.inner, container.inside);
    edit.moveShell(piece.outer, piece.inside);
  } else {
    edit.moveShell(piece.outer, container.inside);
  }
}

}  // namespace

std::vector<int> makeClosedPiecesSolid(Store& store, BoundaryCache& boundaries, const Body& body) {
  std::vector<int> failed;
  std::vector<ClosedPiece> pieces;
  for (ClosedPiece& piece : closedPieces(body)) {
    const std::optional<double> volume = enclosedVolume(store, boundaries, piece.faces);
    if (!volume || *volume == 0 || !std::isfinite(*volume)) {
      failed.insert(failed.end(), piece.faces.begin(), piece.faces.end());
      continue;
    }
    // Turned over, the faces' fronts point out, where the outside region's shell already is.
    if (*volume < 0) turnFaces(store, piece.faces);
    piece.volume = std::abs(*volume);
    pieces.push_back(std::move(piece));
  }
  nest(store, pieces, store.settings.precision);
  TopologyEditor edit(store);
  for (const ClosedPiece& piece : pieces) {
    if (piece.container >= 0) placeInContainer(store, piece, pieces[piece.container]);
    edit.setSolid(piece.inside, piece.depth % 2 == 0);
  }
  return failed;
}

}  // namespace kernel

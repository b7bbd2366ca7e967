// Answers derived from a body's contents at each asking, so that no edit can leave them stale.

#include "topology/handles.h"

namespace kernel {

namespace {

bool sideIsSolid(const Store& s, const FaceData& f, Side side) {
  const ShellData* shell = s.get<ShellData>(f.shells[static_cast<int>(side)]);
  if (!shell) return false;
  const RegionData* region = s.get<RegionData>(shell->region);
  return region && region->solid;
}

bool hasSolidRegion(const Body& body) {
  for (Region r : body.regions())
    if (r.solid()) return true;
  return false;
}

// A solid's face has material on exactly one side.
bool bounds(const Store& s, const Face& face) {
  return sideIsSolid(s, face.data(), Side::Front) != sideIsSolid(s, face.data(), Side::Back);
}

}  // namespace

BodyType Body::type() const {
  bool wires = false, acorns = false;
  for (Shell shell : shells()) {
    wires = wires || !shell.data().wireEdges.empty();
    acorns = acorns || shell.data().acornVertex != 0;
  }
  std::size_t faceCount = faces().size();
  if (faceCount == 0 && !wires) {
    if (acorns) return vertices().size() == 1 ? ZORQMIL_BODY_POINT : ZORQMIL_BODY_ACORN;
    return ZORQMIL_BODY_GENERAL;
  }
  if (faceCount == 0) return acorns ? ZORQMIL_BODY_GENERAL : ZORQMIL_BODY_WIRE;
  if (wires || acorns) return ZORQMIL_BODY_GENERAL;
  if (!hasSolidRegion(*this)) return ZORQMIL_BODY_SHEET;
  for (Face f : faces())
    if (!bounds(*store_, f)) return ZORQMIL_BODY_GENERAL;
  return ZORQMIL_BODY_SOLID;
}

// Sheets export the shells of signs 0 and 2: an open sheet's shell has its faces on both
// sides; of a closed sheet's two shells, the one in the outside region is exported.
ShellSign Shell::sign() const {
  const ShellData& d = data();
  Region r = region();
  if (d.faces.empty() || r.solid() || hasSolidRegion(body())) return ZORQMIL_SHELLSIGN_OPEN;
  for (const FaceUse& use : d.faces) {
    const FaceData& f = *store_->get<FaceData>(use.face);
    if (f.shells[0] == f.shells[1]) return ZORQMIL_SHELLSIGN_OPEN;
  }
  return r.isOutside() ? ZORQMIL_SHELLSIGN_FRONT : ZORQMIL_SHELLSIGN_BACK;
}

ShellType Shell::type() const {
  const ShellData& d = data();
  if (!d.wireEdges.empty()) return d.faces.empty() ? ZORQMIL_SHELL_WIRES : ZORQMIL_SHELL_MIXED;
  if (d.faces.empty() && d.acornVertex) return ZORQMIL_SHELL_VERTEX;
  return ZORQMIL_SHELL_FACES;
}

std::vector<Face> Shell::faces() const {
  std::vector<Face> out;
  for (const FaceUse& use : data().faces) out.emplace_back(*store_, use.face);
  return out;
}

std::vector<Edge> Face::edges() const {
  std::vector<Edge> out;
  for (Loop loop : loops())
    for (Coedge c : loop.coedges()) out.push_back(c.edge());
  return out;
}

std::vector<Face> Edge::faces() const {
  std::vector<Face> out;
  for (Coedge c : coedges()) out.push_back(c.face());
  return out;
}

}  // namespace kernel

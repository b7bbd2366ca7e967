#include "algorithms/sewing/solid_making.h"

#include <optional>

#include "algorithms/mass_properties.h"
#include "algorithms/sewing/orientation.h"
#include "topology/editor.h"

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

// The faces of each shell whose region is an inner void: the closed pieces.
std::vector<std::pair<Region, std::vector<int>>> closedPieces(const Body& body) {
  std::vector<std::pair<Region, std::vector<int>>> out;
  for (Region r : body.regions()) {
    if (r.isOutside() || r.solid()) continue;
    std::vector<int> faces;
    for (Shell s : r.shells())
      for (const FaceUse& u : s.faceUses()) faces.push_back(u.face);
    if (!faces.empty()) out.emplace_back(r, std::move(faces));
  }
  return out;
}

}  // namespace

std::vector<int> makeClosedPiecesSolid(Store& store, BoundaryCache& boundaries, const Body& body) {
  std::vector<int> failed;
  TopologyEditor edit(store);
  for (const auto& [region, faces] : closedPieces(body)) {
    const std::optional<double> volume = enclosedVolume(store, boundaries, faces);
    if (!volume || *volume == 0) {
      failed.insert(failed.end(), faces.begin(), faces.end());
      continue;
    }
    // Turned over, the faces' fronts point out, where the outside region's shell already is.
    if (*volume < 0) turnFaces(store, faces);
    edit.setSolid(region, true);
  }
  return failed;
}

}  // namespace kernel

// Shells: faces connected and oriented alike (4), solids right side out (3), shells nested as
// their regions say (28). Volumes come from the faces' boundaries by the divergence theorem; a
// face whose volume share cannot be found leaves its shell unjudged.
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>

#include "algorithms/mass_properties.h"
#include "check/checker.h"

namespace kernel {

namespace {

// The check needs only the sign of a shell's volume and its rough size: a coarse integration serves unless the
// faces' shares cancel so far that its error could turn the sign, and then the fine one decides.
constexpr double kCoarseVolumeTolerance = 1e-4;
constexpr double kVolumeTolerance = 1e-8;
constexpr double kSignMargin = 100.0;

struct Components {
  std::map<int, int> parent;
  int find(int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  }
  void join(int a, int b) { parent[find(a)] = find(b); }
};

// Whether box a lies within box b; an unknown box lies anywhere.
bool within(const Box& a, const Box& b) {
  constexpr double kSlack = 1e-7;
  return a.empty() || b.empty() || (b.contains(a.low, kSlack) && b.contains(a.high, kSlack));
}

// A shell's enclosed volume and the sum of its faces' shares in size, which bounds the integration's error.
struct VolumeSum {
  double enclosed = 0, shares = 0;
};

// The face normal points away from the side the shell bounds: Back uses add their share. None when a face's
// share cannot be found.
template <class BoundaryOf>
std::optional<VolumeSum> sumVolumes(const Store& store, const std::vector<FaceUse>& uses, double tolerance,
                                    BoundaryOf&& boundaryOf) {
  VolumeSum sum;
  for (const FaceUse& u : uses) {
    const FaceBoundary* fb = boundaryOf(Face::of(store, u.face));
    Result<FaceMoments> m = fb ? faceMoments(*fb, tolerance) : Result<FaceMoments>(Error::NotSupported);
    if (!m) return std::nullopt;
    sum.enclosed += u.side == Side::Back ? m.value.volume : -m.value.volume;
    sum.shares += std::abs(m.value.volume);
  }
  return sum;
}

// Faces oriented alike use an edge they share as often one way as the other: once each way
// between two faces, twice where two pieces of material touch along the edge. A single use is a
// sheet's free edge; an odd number above it leaves the orientation unjudged.
bool runsPaired(const std::vector<bool>& runs) {
  if (runs.size() < 2 || runs.size() % 2 != 0) return true;
  return 2 * std::count(runs.begin(), runs.end(), true) == std::ptrdiff_t(runs.size());
}

}  // namespace

void Checker::shellFaults(Body b) {
  std::vector<ShellVolume> judged;
  for (Shell s : b.shells()) {
    const std::vector<FaceUse>& uses = s.faceUses();
    if (uses.empty()) continue;
    // Faces used once: their sides in this shell. A face on both sides bounds nothing here.
    std::map<int, Side> sideOf;
    std::map<int, int> usesOf;
    for (const FaceUse& u : uses) ++usesOf[u.face], sideOf[u.face] = u.side;
    Components parts;
    for (const FaceUse& u : uses) parts.parent[u.face] = u.face;
    bool misoriented = false;
    for (const FaceUse& u : uses) {
      Face f = Face::of(store_, u.face);
      for (Edge e : faceEdges(f)) {
        std::vector<bool> runs;  // each coedge's direction seen from the shell's side
        for (Coedge c : e.coedges()) {
          const int g = c.face().tag();
          if (!sideOf.count(g)) continue;
          parts.join(g, f.tag());
          if (usesOf[g] == 1) runs.push_back(c.sense() != (sideOf[g] == Side::Front));
        }
        if (!runsPaired(runs)) misoriented = true;
      }
    }
    const int root = parts.find(uses.front().face);
    const bool disconnected =
        std::any_of(uses.begin(), uses.end(), [&](const FaceUse& u) { return parts.find(u.face) != root; });
    if (disconnected || misoriented) {
      faults_.add(ZORQMIL_FAULT_SHELL_DISCONNECTED, s.tag());
      continue;
    }
    if (!s.region() || !s.region().solid()) continue;
    const auto boundaryOf = [&](Face f) { return boundary(f); };
    std::optional<VolumeSum> sum = sumVolumes(store_, uses, kCoarseVolumeTolerance, boundaryOf);
    if (sum && std::abs(sum->enclosed) <= kSignMargin * kCoarseVolumeTolerance * sum->shares)
      sum = sumVolumes(store_, uses, kVolumeTolerance, boundaryOf);
    ShellVolume j{s, sum ? std::optional<double>(sum->enclosed) : std::nullopt, {}};
    if (const std::optional<Box> box = boxOf(s.tag())) j.box = *box;
    judged.push_back(j);
  }
  shellsNested(b, judged);
}

// Each solid region has one outer shell enclosing a positive volume, and cavities inside it
// enclosing negative ones. A lone shell turned inward makes the body inside out.
void Checker::shellsNested(Body b, const std::vector<ShellVolume>& shells) {
  std::map<int, std::vector<const ShellVolume*>> byRegion;
  for (const ShellVolume& s : shells) byRegion[s.shell.region().tag()].push_back(&s);
  bool insideOut = false;
  for (const auto& [region, members] : byRegion) {
    if (std::any_of(members.begin(), members.end(), [](const ShellVolume* s) { return !s->volume; })) continue;
    std::vector<const ShellVolume*> outer;
    for (const ShellVolume* s : members)
      if (*s->volume > 0) outer.push_back(s);
    if (outer.empty()) {
      insideOut = true;
      continue;
    }
    // Outer shells of disjoint lumps may share a region; one inside another belongs in a
    // cavity of its own. Each cavity lies inside an outer shell.
    std::sort(outer.begin(), outer.end(), [](auto* x, auto* y) { return *x->volume > *y->volume; });
    auto enclosedBy = [&](const ShellVolume& s, std::size_t before) {
      for (std::size_t k = 0; k < before; ++k)
        if (within(s.box, outer[k]->box)) return true;
      return false;
    };
    for (std::size_t k = 1; k < outer.size(); ++k)
      if (enclosedBy(*outer[k], k)) faults_.add(ZORQMIL_FAULT_SHELLS_MISPLACED, outer[k]->shell.tag());
    for (const ShellVolume* s : members)
      if (*s->volume < 0 && !enclosedBy(*s, outer.size())) faults_.add(ZORQMIL_FAULT_SHELLS_MISPLACED, s->shell.tag());
  }
  if (insideOut) faults_.add(ZORQMIL_FAULT_INSIDE_OUT, b.tag());
}

}  // namespace kernel

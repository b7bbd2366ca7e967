#include "algorithms/sewing/edge_matching.h"

#include <algorithm>
#include <optional>

#include "algorithms/sewing/box_tree.h"

namespace kernel {

namespace {

// Two edges further apart than this share of the shorter one's length are neighbours on one
// side of a small feature, not the two sides of a gap: coarse rungs must not pair them.
constexpr double kMostGapPerLength = 0.5;

double polylineLength(const FreeEdge& f) {
  double total = 0;
  for (std::size_t i = 1; i < f.samples.size(); ++i) total += distance(f.samples[i - 1], f.samples[i]);
  return total;
}

// The largest distance from the inner samples of one edge to the other, or nothing as soon as
// one lies beyond the tolerance.
std::optional<double> reach(const FreeEdge& from, const FreeEdge& to, double tolerance) {
  double most = 0;
  const bool all = from.ring();
  for (std::size_t i = all ? 0 : 1; i + (all ? 0 : 1) < from.samples.size(); ++i) {
    const double d = to.nearest(from.samples[i]).distance;
    if (!(d <= tolerance)) return std::nullopt;
    most = std::max(most, d);
  }
  return most;
}

// Whether the edges run the same way, from their tangents near the middle of the first.
bool runTogether(const FreeEdge& a, const FreeEdge& b) {
  const double t = a.parameterAt(0.5);
  const CurvePoint on = b.nearest(a.curve->point(t));
  return dot(a.tangentAt(t), b.tangentAt(on.t)) > 0;
}

struct Ends {
  bool forward = false, backward = false;
  double gap = 0;
};

// How the ends of two edges correspond within the tolerance.
std::optional<Ends> endsMatch(const FreeEdge& a, const FreeEdge& b, double tolerance) {
  if (a.ring() || b.ring()) {
    if (a.ring() != b.ring()) return std::nullopt;
    return Ends{true, true, 0};
  }
  if (a.closed() != b.closed()) return std::nullopt;
  const double ss = distance(a.startPoint, b.startPoint), ee = distance(a.endPoint, b.endPoint);
  const double se = distance(a.startPoint, b.endPoint), es = distance(a.endPoint, b.startPoint);
  Ends out;
  out.forward = ss <= tolerance && ee <= tolerance;
  out.backward = se <= tolerance && es <= tolerance;
  if (!out.forward && !out.backward) return std::nullopt;
  out.gap = out.forward && out.backward ? std::min(std::max(ss, ee), std::max(se, es))
            : out.forward               ? std::max(ss, ee)
                                        : std::max(se, es);
  return out;
}

std::optional<EdgeMatch> candidate(const std::vector<FreeEdge>& edges, int i, int j, double tolerance,
                                   double believable) {
  const FreeEdge &a = edges[i], &b = edges[j];
  // Two sides of one face meet only at a seam; elsewhere they would leave a slit.
  if (a.face == b.face && !a.faceCloses) return std::nullopt;
  const std::optional<Ends> ends = endsMatch(a, b, tolerance);
  if (!ends) return std::nullopt;
  const std::optional<double> ab = reach(a, b, tolerance);
  if (!ab) return std::nullopt;
  const std::optional<double> ba = reach(b, a, tolerance);
  if (!ba) return std::nullopt;
  EdgeMatch m;
  m.a = i;
  m.b = j;
  m.sameDirection = ends->forward != ends->backward ? ends->forward : runTogether(a, b);
  m.deviation = std::max({ends->gap, *ab, *ba});
  if (m.deviation > believable && m.deviation > kMostGapPerLength * std::min(polylineLength(a), polylineLength(b)))
    return std::nullopt;
  return m;
}

}  // namespace

bool needsTurn(const FreeEdge& a, const FreeEdge& b, bool sameDirection) {
  auto sign = [](const FreeEdge& f) { return f.edge.coedges().toVector().front().sense() ? 1 : -1; };
  return sign(a) * sign(b) * (sameDirection ? 1 : -1) > 0;
}

std::vector<EdgeMatch> matchFreeEdges(const std::vector<FreeEdge>& edges, double tolerance, double believable) {
  std::vector<Box> boxes;
  for (const FreeEdge& f : edges) boxes.push_back(f.box);
  const BoxTree tree(std::move(boxes));
  std::vector<EdgeMatch> found;
  for (int i = 0; i < static_cast<int>(edges.size()); ++i)
    for (int j : tree.overlapping(widened(edges[i].box, tolerance)))
      if (j > i)
        if (std::optional<EdgeMatch> m = candidate(edges, i, j, tolerance, believable)) found.push_back(*m);
  // Pairs the sheets already agree on come first: loose faces of one solid all agree, and a pair
  // that would need a sheet turned is then more likely two faces on one side of a small feature.
  auto key = [&](const EdgeMatch& m) {
    return std::pair{needsTurn(edges[m.a], edges[m.b], m.sameDirection), m.deviation};
  };
  std::stable_sort(found.begin(), found.end(), [&](const EdgeMatch& x, const EdgeMatch& y) { return key(x) < key(y); });
  std::vector<bool> taken(edges.size(), false);
  std::vector<EdgeMatch> out;
  for (const EdgeMatch& m : found) {
    if (taken[m.a] || taken[m.b]) continue;
    taken[m.a] = taken[m.b] = true;
    out.push_back(m);
  }
  return out;
}

}  // namespace kernel

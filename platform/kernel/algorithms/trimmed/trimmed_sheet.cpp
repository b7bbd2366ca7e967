#include "algorithms/trimmed/trimmed_sheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "algorithms/face_queries.h"
#include "algorithms/tolerance/edge_gaps.h"
#include "algorithms/trimmed/cusp_crossings.h"
#include "algorithms/trimmed/singular_points.h"
#include "check/checker.h"
#include "store/deletion.h"
#include "store/geometry.h"
#include "topology/restructure.h"

namespace kernel {

namespace {

using Loops = std::vector<std::vector<TrimPiece>>;

bool closes(const ParamRange& r) {
  return r.periodic || (r.lowKind == ZORQMIL_LIMIT_POLE && r.highKind == ZORQMIL_LIMIT_POLE);
}

// Two pieces that run along one curve in space in opposite directions: the two sides of a
// seam (or of a slit), one edge with two coedges.
bool coincide(const TrimPiece& a, const TrimPiece& b, const Surface& s, double gap) {
  if (distance(a.start(), b.end()) > gap || distance(a.end(), b.start()) > gap) return false;
  for (double f : {0.25, 0.5, 0.75})
    if (distance(a.at(s, f), b.at(s, 1 - f)) > gap) return false;
  return true;
}

// For each piece the other side of its seam, or -1.
std::vector<int> partnersOf(const std::vector<const TrimPiece*>& pieces, const Surface& s, double gap) {
  std::vector<int> partner(pieces.size(), -1);
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size() && partner[i] < 0; ++j)
      if (partner[j] < 0 && coincide(*pieces[i], *pieces[j], s, gap)) partner[i] = int(j), partner[j] = int(i);
  return partner;
}

// Merges of piece ends into vertices: end 2k is piece k's start, 2k + 1 its end.
class EndSets {
 public:
  explicit EndSets(std::size_t ends) : parent_(ends) { std::iota(parent_.begin(), parent_.end(), std::size_t(0)); }
  std::size_t find(std::size_t x) {
    while (parent_[x] != x) x = parent_[x] = parent_[parent_[x]];
    return x;
  }
  void merge(std::size_t a, std::size_t b) { parent_[find(a)] = find(b); }

 private:
  std::vector<std::size_t> parent_;
};

class SheetBuilder {
 public:
  SheetBuilder(Store& store, int surface, double gap)
      : store_(store), edit_(store), surfaceTag_(surface), surface_(surfaceOf(store, surface)), gap_(gap) {}

  Body build(const Loops& loops) {
    body_ = edit_.makeBody();
    face_ = edit_.addFace(body_);
    check(edit_.attachSurface(face_, surfaceTag_, true));
    for (const auto& loop : loops)
      for (const TrimPiece& p : loop) pieces_.push_back(&p);
    pairSeams();
    makeVertices(loops);
    makeEdges();
    std::size_t g = 0;
    for (const auto& loop : loops) {
      Loop l = edit_.addLoop(face_);
      for (std::size_t k = 0; k < loop.size(); ++k, ++g) {
        const bool second = partner_[g] >= 0 && std::size_t(partner_[g]) < g;
        Coedge c = take(edit_.appendCoedge(l, edges_[second ? partner_[g] : g], !second));
        const TrimPiece& p = *pieces_[g];
        check(edit_.attachPCurve(c, p.curve, p.interval.low, p.interval.high, p.forward));
      }
    }
    rebuildAsSheet(store_, body_);
    return body_;
  }

  // Points made for the vertices, for a caller that drops the body.
  const std::vector<int>& points() const { return points_; }

 private:
  static void check(Error e) {
    if (e != Error::None) throw e;
  }
  template <class T>
  static T take(Result<T> r) {
    if (!r) throw r.error;
    return r.value;
  }

  double deviation(const TrimPiece& a, const TrimPiece& b) const {
    double d = 0;
    for (double f : {0.0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0})
      d = std::max(d, distance(a.at(*surface_, f), b.at(*surface_, 1 - f)));
    return d;
  }

  // A seam needs a surface that closes. On one that closes nowhere, two pieces are one edge only
  // when they lie on each other (a slit): sides nearer than the gap but apart are a sliver of the
  // face, whose area and neighbours across both sides a single edge would lose.
  void pairSeams() {
    const SurfaceRange range = surface_->range();
    const bool seams = closes(range.u) || closes(range.v);
    partner_ = partnersOf(pieces_, *surface_, seams ? gap_ : std::min(gap_, store_.settings.precision));
  }

  void makeVertices(const Loops& loops) {
    EndSets sets(2 * pieces_.size());
    std::size_t first = 0;
    for (const auto& loop : loops) {
      for (std::size_t k = 0; k < loop.size(); ++k)
        sets.merge(2 * (first + k) + 1, 2 * (first + (k + 1) % loop.size()));
      first += loop.size();
    }
    for (std::size_t i = 0; i < pieces_.size(); ++i)
      if (partner_[i] > int(i)) {
        sets.merge(2 * i, 2 * std::size_t(partner_[i]) + 1);
        sets.merge(2 * i + 1, 2 * std::size_t(partner_[i]));
      }
    joinTouchingLoops(loops, sets);
    std::map<std::size_t, std::vector<Vec3>> places;
    for (std::size_t e = 0; e < 2 * pieces_.size(); ++e)
      places[sets.find(e)].push_back(e % 2 == 0 ? pieces_[e / 2]->start() : pieces_[e / 2]->end());
    std::map<std::size_t, Vertex> made;
    std::map<std::size_t, Vec3> centres;
    for (const auto& [root, points] : places) {
      Vec3 centre{0, 0, 0};
      for (const Vec3& p : points) centre = centre + p * (1.0 / double(points.size()));
      centres[root] = centre;
    }
    const std::map<std::size_t, double> cusps = cuspReaches(loops, sets, centres);
    for (const auto& [root, points] : places) {
      const Vec3& centre = centres[root];
      double radius = 0;
      for (const Vec3& p : points) radius = std::max(radius, distance(p, centre));
      // A lone closed piece that meets itself exactly is a ring, without a vertex.
      const bool ring = points.size() == 2 && radius <= 0.5 * kExactRadius && isRingRoot(root, sets);
      if (ring) continue;
      Vertex v = edit_.addVertex(body_);
      const int point = createPoint(store_, {centre.x, centre.y, centre.z});
      points_.push_back(point);
      check(edit_.attachPoint(v, point));
      // The tolerance covers the gap between any two of its ends, not only each end's distance
      // from the vertex: tracing the boundary compares the gap itself.
      const double gap = radius > kExactRadius ? 2 * radius : 0.0;
      const auto cusp = cusps.find(root);
      const double cover = std::max(gap, cusp == cusps.end() ? 0.0 : cusp->second);
      if (cover > 0) check(edit_.setTolerance(v, cover * (1 + 1e-9)));
      made[root] = v;
    }
    ends_.assign(2 * pieces_.size(), Vertex());
    for (std::size_t e = 0; e < 2 * pieces_.size(); ++e)
      if (auto it = made.find(sets.find(e)); it != made.end()) ends_[e] = it->second;
  }

  // For each vertex at a cusp, how far from it its two pieces cross while still closer than the
  // precision: at the kernel's resolution that crossing is the corner, so the vertex reaches it.
  std::map<std::size_t, double> cuspReaches(const Loops& loops, EndSets& sets,
                                            const std::map<std::size_t, Vec3>& centres) const {
    std::map<std::size_t, double> reaches;
    std::size_t first = 0;
    for (const auto& loop : loops) {
      for (std::size_t k = 0; k < loop.size(); ++k) {
        const std::size_t in = first + k, out = first + (k + 1) % loop.size();
        if (in == out || partner_[in] == int(out)) continue;  // a ring, or the two sides of a seam
        const std::size_t root = sets.find(2 * in + 1);
        const double reach =
            cuspCrossingReach(surface_, *pieces_[in], *pieces_[out], centres.at(root), store_.settings.precision);
        if (reach > 0) reaches[root] = std::max(reaches[root], reach);
      }
      first += loop.size();
    }
    return reaches;
  }

  // Loops that touch at a corner (a hole meeting the outer boundary at a point) share its
  // vertex, as they did where the face came from: two vertices a gap apart would let the hole
  // reach past the boundary by that gap once the tolerances are gone. A merge that would close
  // a piece on itself is left out.
  void joinTouchingLoops(const Loops& loops, EndSets& sets) const {
    std::vector<std::size_t> loopOf;
    for (std::size_t l = 0; l < loops.size(); ++l) loopOf.insert(loopOf.end(), loops[l].size(), l);
    auto point = [&](std::size_t e) -> const Vec3& {
      return e % 2 == 0 ? pieces_[e / 2]->start() : pieces_[e / 2]->end();
    };
    std::vector<std::size_t> byX(2 * pieces_.size());
    std::iota(byX.begin(), byX.end(), std::size_t(0));
    std::sort(byX.begin(), byX.end(), [&](std::size_t a, std::size_t b) { return point(a).x < point(b).x; });
    for (std::size_t i = 0; i < byX.size(); ++i)
      for (std::size_t j = i + 1; j < byX.size() && point(byX[j]).x - point(byX[i]).x <= gap_; ++j) {
        const std::size_t a = byX[i], b = byX[j];
        if (loopOf[a / 2] == loopOf[b / 2] || sets.find(a) == sets.find(b)) continue;
        if (distance(point(a), point(b)) > gap_ || wouldCloseAPiece(sets, a, b)) continue;
        sets.merge(a, b);
      }
  }

  bool wouldCloseAPiece(EndSets& sets, std::size_t a, std::size_t b) const {
    const std::size_t ra = sets.find(a), rb = sets.find(b);
    for (std::size_t k = 0; k < pieces_.size(); ++k) {
      const std::size_t s0 = sets.find(2 * k), s1 = sets.find(2 * k + 1);
      if ((s0 == ra && s1 == rb) || (s0 == rb && s1 == ra)) return true;
    }
    return false;
  }

  // The set holds exactly the two ends of one unpaired piece.
  bool isRingRoot(std::size_t root, EndSets& sets) const {
    for (std::size_t i = 0; i < pieces_.size(); ++i)
      if (sets.find(2 * i) == root) return sets.find(2 * i + 1) == root && partner_[i] < 0;
    return false;
  }

  void makeEdges() {
    edges_.assign(pieces_.size(), Edge());
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      if (partner_[i] >= 0 && std::size_t(partner_[i]) < i) continue;
      const TrimPiece& p = *pieces_[i];
      Edge e = take(edit_.addEdge(body_, ends_[2 * i], ends_[2 * i + 1]));
      check(edit_.attachCurve(e, p.curve, p.interval.low, p.interval.high, p.forward));
      if (partner_[i] >= 0) {
        const double apart = deviation(p, *pieces_[std::size_t(partner_[i])]);
        if (apart > kExactRadius) check(edit_.setTolerance(e, apart * (1 + 1e-9)));
      }
      edges_[i] = e;
    }
  }

  Store& store_;
  TopologyEditor edit_;
  int surfaceTag_;
  SurfaceRef surface_;
  double gap_;
  Body body_;
  Face face_;
  std::vector<const TrimPiece*> pieces_;
  std::vector<int> partner_;
  std::vector<Vertex> ends_;
  std::vector<Edge> edges_;
  std::vector<int> points_;
};

void reverse(std::vector<TrimPiece>& loop) {
  std::reverse(loop.begin(), loop.end());
  for (TrimPiece& p : loop) p.forward = !p.forward;
}

// The loops to turn round so that the face is bounded on an open surface: a lone hole becomes
// the patch inside it, and outer loops inside the largest become its holes.
std::vector<std::size_t> misdirected(const FaceBoundary& b, const std::vector<int>& loopTags) {
  std::vector<std::size_t> outers, holes;
  bool winding = false;
  auto indexOf = [&](int tag) {
    return std::size_t(std::find(loopTags.begin(), loopTags.end(), tag) - loopTags.begin());
  };
  for (const LoopBoundary& l : b.loops) {
    const std::size_t i = indexOf(l.loop);
    if (i >= loopTags.size()) continue;
    switch (loopType(b, l)) {
      case ZORQMIL_LOOP_OUTER:
      case ZORQMIL_LOOP_LIKELY_OUTER: outers.push_back(i); break;
      case ZORQMIL_LOOP_HOLE:
      case ZORQMIL_LOOP_LIKELY_HOLE: holes.push_back(i); break;
      case ZORQMIL_LOOP_WINDING:
      case ZORQMIL_LOOP_OUTER_SINGULAR: winding = true; break;
      default: break;
    }
  }
  if (winding) return {};
  auto area = [&](std::size_t i) {
    for (const LoopBoundary& l : b.loops)
      if (l.loop == loopTags[i]) return std::abs(l.area);
    return 0.0;
  };
  auto largest = [&](const std::vector<std::size_t>& of) {
    return *std::max_element(of.begin(), of.end(), [&](std::size_t x, std::size_t y) { return area(x) < area(y); });
  };
  if (outers.empty() && !holes.empty()) return {largest(holes)};
  if (outers.size() > 1) {
    std::vector<std::size_t> turn;
    const std::size_t keep = largest(outers);
    for (std::size_t i : outers)
      if (i != keep) turn.push_back(i);
    return turn;
  }
  return {};
}

ZORQMILSheetStateEnm stateOf(const std::vector<ZORQMILCheckError>& faults) {
  auto has = [&](int code) {
    return std::any_of(faults.begin(), faults.end(), [&](const ZORQMILCheckError& f) { return f.code == code; });
  };
  if (faults.empty()) return ZORQMIL_SHEET_GOOD;
  if (has(ZORQMIL_FAULT_BOUNDARY_SELF_X)) return ZORQMIL_SHEET_LOOPS_CROSS;
  if (has(ZORQMIL_FAULT_BAD_LOOPS)) return ZORQMIL_SHEET_LOOP_DIRECTION;
  if (has(ZORQMIL_FAULT_EDGE_VERTICES_CLOSE)) return ZORQMIL_SHEET_TOLERANCE_COARSE;
  return ZORQMIL_SHEET_UNCHECKED;
}

// The check behind the state: how the sheet's topology meets its geometry and bounds its face.
// Degenerate and self-intersecting geometry is left to the caller's own body check: searching
// curves on B-spline surfaces for it costs seconds.
CheckSwitches sheetCheck() {
  CheckSwitches on;
  on.geometryDepth = 0;
  on.topologyGeometry = on.localStructure = on.loops = on.boundarySelfX = on.shells = true;
  return on;
}

Body wholeSurface(Store& store, int surface) {
  TopologyEditor edit(store);
  Body body = edit.makeBody();
  Face face = edit.addFace(body);
  if (edit.attachSurface(face, surface, true) != Error::None) throw Error::BadValue;
  rebuildAsSheet(store, body);
  return body;
}

}  // namespace

Result<TrimmedSheet> makeTrimmedSheet(Store& store, BoundaryCache& boundaries, int surface,
                                      const std::vector<TrimEntry>& entries, const TrimmedSheetRules& rules) {
  const SurfaceRef s = surfaceOf(store, surface);
  if (!s) return Error::BadValue;
  const double precision = store.settings.precision;
  const ChainRules chain{rules.closeGaps ? std::max(rules.tolerance, precision) : precision, rules.order};
  // Pieces by loop number, loops in the order they first appear.
  std::vector<int> numbers;
  std::map<int, std::vector<TrimPiece>> byLoop;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TrimEntry& e = entries[i];
    TrimPiece p = makeTrimPiece(*s, int(i), e.curve, e.curve2d, e.interval);
    if (p.length <= precision) continue;  // along a pole: the loop closes across it
    if (!byLoop.count(e.loop)) numbers.push_back(e.loop);
    byLoop[e.loop].push_back(std::move(p));
  }
  if (numbers.empty()) return Error::BadValue;
  Loops loops;
  for (int n : numbers) {
    Result<Loops> chained = chainPieces(byLoop[n], chain);
    if (!chained) return chained.error;
    for (auto& l : chained.value) loops.push_back(std::move(l));
  }
  const SurfaceRange range = s->range();
  // Loops that run only along seams, each stretch met from both sides, bound nothing but the
  // whole of a closed surface.
  std::vector<const TrimPiece*> all;
  for (const auto& l : loops)
    for (const TrimPiece& p : l) all.push_back(&p);
  const std::vector<int> partners = partnersOf(all, *s, chain.gap);
  const bool allSeams = std::all_of(partners.begin(), partners.end(), [](int p) { return p >= 0; });
  try {
    TrimmedSheet out;
    if (allSeams && closes(range.u) && closes(range.v)) {
      out.body = wholeSurface(store, surface);
    } else {
      SheetBuilder first(store, surface, chain.gap);
      out.body = first.build(loops);
      const Face face = *out.body.faces().begin();
      std::vector<int> loopTags;
      for (Loop l : face.loops()) loopTags.push_back(l.tag());
      Result<FaceBoundaryRef> traced = boundaries.of(store, face);
      const bool open = !(closes(range.u) && closes(range.v));
      if (traced && open) {
        const std::vector<std::size_t> turn = misdirected(*traced.value, loopTags);
        if (!turn.empty()) {
          for (std::size_t i : turn) reverse(loops[i]);
          std::vector<int> drop = first.points();
          if (deleteEntities(store, {out.body.tag()}) != Error::None) return Error::BadTopology;
          deleteEntities(store, drop);
          SheetBuilder again(store, surface, chain.gap);
          out.body = again.build(loops);
        }
      }
    }
    const Face face = *out.body.faces().begin();
    if (Result<FaceBoundaryRef> traced = boundaries.of(store, face)) markSingularPoints(store, face, *traced.value);
    if (!rules.check) {
      out.state = ZORQMIL_SHEET_UNCHECKED;
    } else {
      Checker checker(store, boundaries, sheetCheck());
      checker.checkBody(out.body);
      out.state = stateOf(checker.faults());
    }
    return out;
  } catch (Error e) {
    return e;
  }
}

}  // namespace kernel

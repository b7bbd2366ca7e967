#include "check/polygon_crossings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

namespace kernel {

namespace {

// Points closer than this, relative to the largest coordinate, are one point: rounding apart.
constexpr double kSamePoint = 1e-12;
// Directions within this angle (radians) run along each other.
constexpr double kAlong = 1e-9;

UV plus(const UV& a, const UV& b) { return {a.u + b.u, a.v + b.v}; }
UV minus(const UV& a, const UV& b) { return {a.u - b.u, a.v - b.v}; }
UV times(double f, const UV& a) { return {f * a.u, f * a.v}; }
double dot(const UV& a, const UV& b) { return a.u * b.u + a.v * b.v; }
double cross(const UV& a, const UV& b) { return a.u * b.v - a.v * b.u; }
double length(const UV& a) { return std::hypot(a.u, a.v); }
bool finite(const UV& a) { return std::isfinite(a.u) && std::isfinite(a.v); }

// The anticlockwise turn from one direction to another, in [0, 2π).
double turn(const UV& from, const UV& to) {
  const double a = std::atan2(cross(from, to), dot(from, to));
  return a < 0 ? a + 2 * M_PI : a;
}

bool runTogether(const UV& a, const UV& b) {
  return dot(a, b) > 0 && std::abs(cross(a, b)) <= kAlong * length(a) * length(b);
}

// A polygon closed by its advance, with a sample at every whole index: those beyond its ends
// belong to its copies moved by whole advances, so that its first sample has one before it.
// Samples that rounding alone keeps apart are one. A copy moved by a period shares the samples.
class Ring {
 public:
  Ring(const std::vector<UV>& samples, double same) {
    auto points = std::make_shared<std::vector<UV>>();
    auto indexes = std::make_shared<std::vector<long>>();
    for (std::size_t i = 0; i + 1 < samples.size(); ++i)
      if (points->empty() || !(length(minus(samples[i], points->back())) <= same))
        points->push_back(samples[i]), indexes->push_back(long(i));
    if (!points->empty()) {
      while (points->size() > 1 && length(minus(samples.back(), points->back())) <= same)
        points->pop_back(), indexes->pop_back();
      advance_ = minus(samples.back(), points->front());
      if (points->size() == 1 && length(advance_) <= same) points->clear(), indexes->clear();
    }
    indexes->push_back(long(samples.size()) - 1);
    points_ = std::move(points);
    indexes_ = std::move(indexes);
  }

  Ring movedBy(const UV& shift) const {
    Ring r = *this;
    r.shift_ = plus(shift_, shift);
    return r;
  }

  long size() const { return long(points_->size()); }
  const UV& advance() const { return advance_; }
  const UV& shift() const { return shift_; }
  UV at(long k) const {
    const long n = size(), copy = k >= 0 ? k / n : -((n - 1 - k) / n);
    return plus(plus((*points_)[std::size_t(k - copy * n)], times(double(copy), advance_)), shift_);
  }
  // The polygon's own index of sample k of any copy, and of the last of its segments that segment k
  // of any copy stands for (samples that rounding kept apart were merged).
  long sampleIndex(long k) const { return (*indexes_)[std::size_t(wrap(k))]; }
  long segmentIndex(long k) const { return (*indexes_)[std::size_t(wrap(k)) + 1] - 1; }

 private:
  long wrap(long k) const { return ((k % size()) + size()) % size(); }

  std::shared_ptr<const std::vector<UV>> points_;
  std::shared_ptr<const std::vector<long>> indexes_;
  UV advance_, shift_;
};

struct Segment {
  UV a, b;  // samples index and index + 1 of its ring
  int ring = 0;
  long index = 0;
  bool copy = false;  // of a ring moved by periods
  Span box;           // widened by the distance within which points are one
  double lowU() const { return box.u.low; }
  double highU() const { return box.u.high; }
  double lowV() const { return box.v.low; }
  double highV() const { return box.v.high; }
};

bool boxesMeet(const Segment& x, const Segment& y) {
  return y.lowU() <= x.highU() && x.lowU() <= y.highU() && y.lowV() <= x.highV() && x.lowV() <= y.highV();
}

// Segments filed in an even grid of cells over their box, so that those whose boxes may meet one
// segment's are found without sweeping past every segment of the same u: a face with many holes in
// rows and columns has hundreds of them. A segment that would fill many cells (a long side, or one
// with coordinates beyond the finite) is kept apart and met by every other.
class SegmentGrid {
 public:
  explicit SegmentGrid(const std::vector<Segment>& segments) {
    for (const Segment& x : segments)
      if (finite(x)) area_.u = hull(area_.u, x.lowU(), x.highU()), area_.v = hull(area_.v, x.lowV(), x.highV());
    side_ = std::clamp(std::size_t(std::sqrt(double(segments.size()))), std::size_t(1), kMostSide);
    cells_.resize(side_ * side_);
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const std::optional<Cells> c = cellsOf(segments[i]);
      if (!c) {
        apart_.push_back(i);
        continue;
      }
      for (std::size_t a = c->u0; a <= c->u1; ++a)
        for (std::size_t b = c->v0; b <= c->v1; ++b) cells_[a * side_ + b].push_back(i);
    }
  }

  // The segments after i (in order of their lowest u) that may meet it, ascending: from its cells, or
  // all of them for one kept apart.
  void laterMeeting(const std::vector<Segment>& segments, std::size_t i, std::vector<std::size_t>& out) const {
    out.clear();
    const std::optional<Cells> c = cellsOf(segments[i]);
    if (!c) {
      for (std::size_t j = i + 1; j < segments.size() && segments[j].lowU() <= segments[i].highU(); ++j)
        out.push_back(j);
      return;
    }
    for (std::size_t a = c->u0; a <= c->u1; ++a)
      for (std::size_t b = c->v0; b <= c->v1; ++b)
        for (std::size_t j : cells_[a * side_ + b])
          if (j > i) out.push_back(j);
    for (std::size_t j : apart_)
      if (j > i) out.push_back(j);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }

 private:
  static constexpr std::size_t kMostSide = 1024, kMostCells = 64;
  struct Cells {
    std::size_t u0, u1, v0, v1;
  };
  static bool finite(const Segment& x) { return kernel::finite(x.a) && kernel::finite(x.b); }
  static Interval hull(const Interval& i, double low, double high) {
    return i.low > i.high ? Interval{low, high} : Interval{std::min(i.low, low), std::max(i.high, high)};
  }
  std::size_t cell(const Interval& over, double x) const {
    const double f = over.length() > 0 ? (x - over.low) / over.length() : 0;
    return std::min(side_ - 1, std::size_t(std::clamp(f, 0.0, 1.0) * double(side_)));
  }
  std::optional<Cells> cellsOf(const Segment& x) const {
    if (!finite(x)) return std::nullopt;
    const Cells c{cell(area_.u, x.lowU()), cell(area_.u, x.highU()), cell(area_.v, x.lowV()), cell(area_.v, x.highV())};
    if ((c.u1 - c.u0 + 1) * (c.v1 - c.v0 + 1) > kMostCells) return std::nullopt;
    return c;
  }

  Span area_{{1, 0}, {1, 0}};
  std::size_t side_ = 1;
  std::vector<std::vector<std::size_t>> cells_;
  std::vector<std::size_t> apart_;
};

// How a ring runs through a point: at its sample k, or inside its segment from sample k to k + 1.
struct Pass {
  int ring = 0;
  long k = 0;
  bool atSample = true;
  UV back, on;  // the directions back along the ring and on along it
};

Pass passOf(const Ring& r, int ring, long k, bool atSample) {
  const UV here = r.at(k), next = r.at(k + 1);
  const UV on = minus(next, here);
  return {ring, k, atSample, atSample ? minus(r.at(k - 1), here) : times(-1, on), on};
}

// Where a direction leaves a pass: to its left (the anticlockwise turn from on to back), its right,
// or along it. A pass that turns straight back has no sides.
enum class Side { Left, Right, AlongOn, AlongBack, Unknown };

Side sideOf(const Pass& a, const UV& w) {
  if (runTogether(a.back, a.on) || !(length(w) > 0)) return Side::Unknown;
  if (runTogether(w, a.on)) return Side::AlongOn;
  if (runTogether(w, a.back)) return Side::AlongBack;
  return turn(a.on, w) < turn(a.on, a.back) ? Side::Left : Side::Right;
}

bool along(Side s) { return s == Side::AlongOn || s == Side::AlongBack; }

// A ring's way along a stretch it shares with another, by step +1 (on) or -1 (back).
struct Cursor {
  const Ring* ring;
  int id;
  long k;
  bool atSample;
  int step;

  long next() const { return atSample ? k + step : (step > 0 ? k + 1 : k); }
  void arrive(long sample) {
    k = sample;
    atSample = true;
  }
  void goInside() {
    if (!atSample) return;
    if (step < 0) --k;
    atSample = false;
  }
  Pass pass() const { return passOf(*ring, id, k, atSample); }
  UV ahead(const UV& at) const {
    return atSample ? minus(ring->at(k + step), at) : times(step, minus(ring->at(k + 1), ring->at(k)));
  }
};

// Whether d is a whole number m of advances (m = 0 when d is none). A loop's advance is whole periods
// only as nearly as it was traced, so a little more than rounding is allowed.
bool wholeAdvances(const UV& d, const UV& advance, double same, long& m) {
  constexpr double kTraced = 1e-6;  // of the distance
  if (length(d) <= same) return m = 0, true;
  const double a2 = dot(advance, advance);
  if (!(a2 > same * same)) return false;
  m = std::lround(dot(d, advance) / a2);
  return m != 0 && length(minus(d, times(double(m), advance))) <= std::max(same, kTraced * length(d));
}

// The parameter along segment a..b nearest to p, within it.
double nearestAlong(const UV& p, const UV& a, const UV& b) {
  const UV d = minus(b, a);
  const double d2 = dot(d, d);
  return d2 > 0 ? std::clamp(dot(minus(p, a), d) / d2, 0.0, 1.0) : 0.0;
}

UV pointAlong(const UV& a, const UV& b, double t) { return plus(a, times(t, minus(b, a))); }

}  // namespace

class CrossingSearch {
 public:
  CrossingSearch(const std::vector<const std::vector<UV>*>& polygons, const UV& periods, double reach)
      : reach_(std::max(0.0, reach)) {
    double largest = 0;
    for (const std::vector<UV>* p : polygons)
      for (const UV& q : *p)
        if (finite(q)) largest = std::max({largest, std::abs(q.u), std::abs(q.v)});
    same_ = kSamePoint * (1 + largest);
    pad_ = std::max(same_, reach_);
    for (std::size_t r = 0; r < polygons.size(); ++r) rings_.emplace_back(*polygons[r], same_), base_.push_back(int(r));
    for (std::size_t r = 0; r < rings_.size(); ++r)
      for (long k = 0; k < rings_[r].size(); ++k) segments_.push_back(segmentOf(int(r), k));
    addCopies(periods);
    // Each segment is compared with the later ones whose boxes meet its own, in this order, so
    // that the first crossing found is the same however the candidates are gathered.
    std::sort(segments_.begin(), segments_.end(), [](const Segment& x, const Segment& y) {
      return std::make_tuple(x.lowU(), x.ring, x.index) < std::make_tuple(y.lowU(), y.ring, y.index);
    });
  }

  // The approaches are gathered on the way, since they are asked for when nothing crosses.
  std::optional<PolygonCrossing> first(const std::function<bool(const PolygonCrossing&)>& excused) const {
    excused_ = &excused;
    std::optional<PolygonCrossing> found;
    near_.emplace();
    pairs([&](const Segment& x, const Segment& y) {
      if ((found = meeting(x, y))) return true;
      if (const std::optional<PolygonApproach> a = approach(x, y)) near_->push_back(*a);
      return false;
    });
    if (found) near_.reset();
    return found;
  }

  bool approaches(const std::function<bool(const PolygonApproach&)>& visit) const {
    if (!near_) {
      near_.emplace();
      pairs([&](const Segment& x, const Segment& y) {
        if (const std::optional<PolygonApproach> a = approach(x, y)) near_->push_back(*a);
        return false;
      });
    }
    return std::any_of(near_->begin(), near_->end(), visit);
  }

 private:
  // Calls `meet` on every pair of segments whose boxes meet, neither a neighbour of the other nor
  // both copies (two copies meet as their originals do, or as one original and one copy), in a
  // fixed order, until it answers true.
  template <typename Meet>
  bool pairs(const Meet& meet) const {
    if (!grid_) grid_ = std::make_unique<SegmentGrid>(segments_);
    std::vector<std::size_t> later;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
      grid_->laterMeeting(segments_, i, later);
      for (std::size_t j : later) {
        const Segment &x = segments_[i], &y = segments_[j];
        if ((x.copy && y.copy) || !boxesMeet(x, y) || neighbours(x, y)) continue;
        if (meet(x, y)) return true;
      }
    }
    return false;
  }

  Segment segmentOf(int ring, long k) const { return segmentOf(rings_[ring], ring, k); }
  Segment segmentOf(const Ring& r, int ring, long k) const {
    const UV a = r.at(k), b = r.at(k + 1);
    const Span box{{std::min(a.u, b.u) - pad_, std::max(a.u, b.u) + pad_},
                   {std::min(a.v, b.v) - pad_, std::max(a.v, b.v) + pad_}};
    return {a, b, ring, k, length(r.shift()) > 0, box};
  }

  // Copies of the rings moved by whole periods, one way only (a copy moved back meets the original
  // as the original moved on meets the copy), with those of their segments that come near the
  // originals.
  void addCopies(const UV& periods) {
    Span area{{1, 0}, {1, 0}};
    for (const Segment& x : segments_)
      if (finite(x.a) && finite(x.b))
        area = area.u.low > area.u.high ? x.box
                                        : Span{{std::min(area.u.low, x.lowU()), std::max(area.u.high, x.highU())},
                                               {std::min(area.v.low, x.lowV()), std::max(area.v.high, x.highV())}};
    if (area.u.low > area.u.high) return;
    const auto copies = [&](double period, const Interval& over) {
      return period > 0 ? long(std::min(kMostCopies, std::ceil(over.length() / period))) : 0L;
    };
    const long nu = copies(periods.u, area.u), nv = copies(periods.v, area.v);
    const std::size_t originals = rings_.size();
    for (long i = 0; i <= nu; ++i)
      for (long j = i == 0 ? 1 : -nv; j <= nv; ++j)
        for (std::size_t r = 0; r < originals; ++r) {
          // A loop moved by whole advances of its own is moved exactly so, to run on from itself.
          UV shift{double(i) * periods.u, double(j) * periods.v};
          long m = 0;
          if (wholeAdvances(shift, rings_[r].advance(), same_, m)) shift = times(double(m), rings_[r].advance());
          const Ring moved = rings_[r].movedBy(shift);
          const int id = int(rings_.size());
          bool used = false;
          for (long k = 0; k < moved.size(); ++k) {
            const Segment x = segmentOf(moved, id, k);
            if (x.highU() < area.u.low || x.lowU() > area.u.high || x.highV() < area.v.low || x.lowV() > area.v.high)
              continue;
            segments_.push_back(x), used = true;
          }
          if (used) rings_.push_back(moved), base_.push_back(base_[r]);
        }
  }

  // Neighbours on one ring, or on a ring and its copy moved by whole advances: the same polygon run on.
  bool neighbours(const Segment& x, const Segment& y) const {
    if (base_[x.ring] != base_[y.ring]) return false;
    const Ring& r = rings_[x.ring];
    long m = 0;
    if (!wholeAdvances(minus(rings_[y.ring].shift(), r.shift()), r.advance(), same_, m)) return false;
    const long d = std::abs(y.index + m * r.size() - x.index);
    return d <= 1 || (m == 0 && d + 1 == r.size());
  }

  PolygonPlace place(int ring, long k, bool atSample) const {
    const Ring& r = rings_[ring];
    return {base_[ring], atSample ? r.sampleIndex(k) : r.segmentIndex(k), atSample};
  }
  PolygonPlace place(const Pass& p) const { return place(p.ring, p.k, p.atSample); }

  std::optional<PolygonCrossing> unlessExcused(const PolygonCrossing& c) const {
    return (*excused_)(c) ? std::nullopt : std::optional<PolygonCrossing>(c);
  }

  // Which side of the segment's line p lies on: +1 left, -1 right, 0 on it.
  int lineSide(const UV& p, const Segment& s) const {
    const UV d = minus(s.b, s.a);
    const double off = cross(d, minus(p, s.a)) / length(d);
    return off > same_ ? 1 : off < -same_ ? -1 : 0;
  }

  // Whether p, on the segment's line, lies strictly between its ends.
  bool inside(const UV& p, const Segment& s) const {
    const UV d = minus(s.b, s.a);
    const double t = dot(minus(p, s.a), d) / dot(d, d);
    return t > 0 && t < 1 && length(minus(p, s.a)) > same_ && length(minus(p, s.b)) > same_;
  }

  Pass sampleOf(const Segment& s) const { return passOf(rings_[s.ring], s.ring, s.index, true); }
  Pass insideOf(const Segment& s) const { return passOf(rings_[s.ring], s.ring, s.index, false); }

  // Where two segments that are not neighbours cross. A meeting at a sample is judged once, from the
  // segments that start there; a meeting at a segment's end is met again from the segment after it.
  std::optional<PolygonCrossing> meeting(const Segment& x, const Segment& y) const {
    if (length(minus(x.a, y.a)) <= same_) return contact(sampleOf(x), sampleOf(y), x.a);
    const int xa = lineSide(x.a, y), xb = lineSide(x.b, y), ya = lineSide(y.a, x), yb = lineSide(y.b, x);
    if (xa * xb < 0 && ya * yb < 0) {
      const double d1 = cross(minus(x.b, x.a), minus(y.a, x.a)), d2 = cross(minus(x.b, x.a), minus(y.b, x.a));
      const UV at = plus(y.a, times(d1 / (d1 - d2), minus(y.b, y.a)));
      return unlessExcused({at, place(x.ring, x.index, false), place(y.ring, y.index, false)});
    }
    if (xa == 0 && inside(x.a, y))
      if (const std::optional<PolygonCrossing> at = contact(sampleOf(x), insideOf(y), x.a)) return at;
    if (ya == 0 && inside(y.a, x)) return contact(insideOf(x), sampleOf(y), y.a);
    return std::nullopt;
  }

  // Whether b, meeting a at the point, passes from one side of a to the other there, or along a
  // stretch of a that starts there.
  std::optional<PolygonCrossing> contact(const Pass& a, const Pass& b, const UV& at) const {
    const Side from = sideOf(a, b.back), to = sideOf(a, b.on);
    if (from == Side::Unknown || to == Side::Unknown) return std::nullopt;
    if (along(from) && along(to)) return std::nullopt;  // inside a shared stretch: its ends judge it
    const PolygonCrossing here{at, place(a), place(b)};
    if (!along(from) && !along(to)) return from != to ? unlessExcused(here) : std::nullopt;
    const bool onwards = along(to);
    const Side entered = onwards ? from : to, shared = onwards ? to : from;
    const std::optional<PolygonCrossing> left =
        leaveStretch(a, shared == Side::AlongOn ? 1 : -1, b, onwards ? 1 : -1, at, entered);
    if (!left || (*excused_)(here) || (*excused_)(*left)) return std::nullopt;
    return here;
  }

  // Follows a and b along the stretch they share from the point on, to where b leaves a: where it
  // leaves to the side it did not enter from. None where b leaves to that side, turns back along a,
  // or the rings coincide throughout.
  std::optional<PolygonCrossing> leaveStretch(const Pass& a, int aStep, const Pass& b, int bStep, UV at,
                                              Side entered) const {
    Cursor ca{&rings_[a.ring], a.ring, a.k, a.atSample, aStep}, cb{&rings_[b.ring], b.ring, b.k, b.atSample, bStep};
    const Side onwards = aStep > 0 ? Side::AlongOn : Side::AlongBack;
    for (long steps = ca.ring->size() + cb.ring->size() + 2; steps > 0; --steps) {
      const long na = ca.next(), nb = cb.next();
      const UV pa = ca.ring->at(na), pb = cb.ring->at(nb);
      const double la = length(minus(pa, at)), lb = length(minus(pb, at));
      const bool aArrives = la <= lb + same_, bArrives = lb <= la + same_;
      at = aArrives ? pa : pb;
      aArrives ? ca.arrive(na) : ca.goInside();
      bArrives ? cb.arrive(nb) : cb.goInside();
      const Side s = sideOf(ca.pass(), cb.ahead(at));
      if (s == onwards) continue;
      if ((s == Side::Left || s == Side::Right) && s != entered)
        return PolygonCrossing{at, place(ca.pass()), place(cb.pass())};
      return std::nullopt;
    }
    return std::nullopt;
  }

  // The nearest points of two segments within the reach that do not cross.
  std::optional<PolygonApproach> approach(const Segment& x, const Segment& y) const {
    double best = std::numeric_limits<double>::infinity(), s = 0, t = 0;
    const auto consider = [&](double sx, double ty) {
      const double d = length(minus(pointAlong(x.a, x.b, sx), pointAlong(y.a, y.b, ty)));
      if (d < best) best = d, s = sx, t = ty;
    };
    consider(0, nearestAlong(x.a, y.a, y.b));
    consider(1, nearestAlong(x.b, y.a, y.b));
    consider(nearestAlong(y.a, x.a, x.b), 0);
    consider(nearestAlong(y.b, x.a, x.b), 1);
    if (!(best <= reach_)) return std::nullopt;
    return PolygonApproach{pointAlong(x.a, x.b, s), pointAlong(y.a, y.b, t), place(x.ring, x.index, false),
                           place(y.ring, y.index, false)};
  }

  // How many periods over copies are looked for, each way: a face's loops span a period or little more.
  static constexpr double kMostCopies = 2;

  double reach_ = 0, same_ = kSamePoint, pad_ = kSamePoint;
  std::vector<Ring> rings_;
  std::vector<int> base_;  // the polygon each ring is, or is a copy of
  std::vector<Segment> segments_;
  mutable std::unique_ptr<const SegmentGrid> grid_;           // filed when first asked
  mutable std::optional<std::vector<PolygonApproach>> near_;  // all of them, in order, once gathered
  mutable const std::function<bool(const PolygonCrossing&)>* excused_ = nullptr;
};

PolygonCrossings::PolygonCrossings(const std::vector<const std::vector<UV>*>& polygons, const UV& periods, double reach)
    : search_(std::make_unique<CrossingSearch>(polygons, periods, reach)) {}

PolygonCrossings::~PolygonCrossings() = default;

std::optional<PolygonCrossing> PolygonCrossings::first(
    const std::function<bool(const PolygonCrossing&)>& excused) const {
  return search_->first(excused);
}

bool PolygonCrossings::approaches(const std::function<bool(const PolygonApproach&)>& visit) const {
  return search_->approaches(visit);
}

}  // namespace kernel

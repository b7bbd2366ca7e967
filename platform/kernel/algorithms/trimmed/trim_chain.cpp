#include "algorithms/trimmed/trim_chain.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace kernel {

Vec3 TrimPiece::at(const Surface& s, double f) const {
  const Vec3 p = curve2d->point(interval.at(forward ? f : 1 - f));
  return s.point(p.x, p.y);
}

TrimPiece makeTrimPiece(const Surface& surface, int entry, int curve, CurveRef curve2d, const Interval& interval) {
  TrimPiece p;
  p.entry = entry;
  p.curve = curve;
  p.curve2d = std::move(curve2d);
  p.interval = interval;
  const Vec3 a = p.curve2d->point(interval.low), b = p.curve2d->point(interval.high);
  p.uvLow = {a.x, a.y};
  p.uvHigh = {b.x, b.y};
  p.low = surface.point(a.x, a.y);
  p.high = surface.point(b.x, b.y);
  for (int k = 0; k < 3; ++k) {
    const Vec3 q = p.curve2d->point(interval.at(0.25 * (k + 1)));
    p.inner[k] = surface.point(q.x, q.y);
  }
  // Polygonal length in space: enough to tell degenerate pieces (along a pole) and short ones.
  constexpr int kSamples = 32;
  Vec3 last = p.low;
  for (int i = 1; i <= kSamples; ++i) {
    const Vec3 q = p.curve2d->point(interval.at(double(i) / kSamples));
    const Vec3 next = surface.point(q.x, q.y);
    p.length += distance(last, next);
    last = next;
  }
  return p;
}

namespace {

double planeDistance(const UV& a, const UV& b) { return std::hypot(a.u - b.u, a.v - b.v); }

struct Choice {
  std::optional<std::size_t> piece;  // none: close the chain
  bool reversed = false;
  double gap = 0, jump = 0;
  bool ring = false;  // the piece, or the chain when closing, is a closed curve in space alone
  bool back = false;  // the piece runs back along the one before, the other way
  // Closing: the chain holds both sides of a seam. Alone it would run up the seam and back down
  // it, bounding nothing on its own, so it is only part of the loop given.
  bool bothSides = false;
  // Going on: the piece is one side of a seam whose other side is still to come, so the loop given
  // runs along that seam from here.
  bool seam = false;
  // Going on: the piece was given next to the one before (either side), as a loop's pieces are.
  bool follows = false;
};

// Whether b, as placed in the loop, runs along a in space the other way: the two sides of a seam.
bool opposite(const TrimPiece& a, const TrimPiece& b, double gap) {
  if (distance(a.start(), b.end()) > gap || distance(a.end(), b.start()) > gap) return false;
  for (int k = 0; k < 3; ++k)
    if (distance(a.along(k), b.along(2 - k)) > gap) return false;
  return true;
}

// Whether next, taken as given by forward, runs back over last: the other side of a seam, met
// again straight away.
bool runsBack(const TrimPiece& last, TrimPiece next, bool forward, double gap) {
  next.forward = forward;
  return opposite(last, next, gap);
}

// The pieces that run along another in space (either way), by entry, each with that other's entry.
std::map<int, int> seamPartners(const std::vector<TrimPiece>& pieces, double gap) {
  std::map<int, int> partner;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      TrimPiece b = pieces[j];
      for (bool forward : {false, true}) {
        b.forward = forward;
        if (!partner.count(pieces[i].entry) && !partner.count(b.entry) && opposite(pieces[i], b, gap)) {
          partner[pieces[i].entry] = b.entry;
          partner[b.entry] = pieces[i].entry;
        }
      }
    }
  return partner;
}

// Whether a is a better way on than b: nearer in space by more than rounding; else not running
// straight back along the piece before (projected onto a closed surface, both sides of a seam
// lie on one line in (u, v), so the jump cannot tell the way round from the way back); else going
// on rather than closing where a closed piece is involved (the pieces were given as one loop, and
// a circle that a seam leaves or reaches is only part of it, and so is a seam met on one side);
// else a closed piece before an open one; else the piece given next to the one before; else running
// the way it was given; else continuing in (u, v) with the smaller jump.
bool better(const Choice& a, const Choice& b, double slack) {
  if (a.gap < b.gap - slack) return true;
  if (b.gap < a.gap - slack) return false;
  if (a.back != b.back) return !a.back;
  if (a.piece.has_value() != b.piece.has_value()) {
    const Choice& going = a.piece ? a : b;
    const Choice& closing = a.piece ? b : a;
    const bool goOn = going.ring || going.seam || closing.ring || closing.bothSides;
    return goOn == a.piece.has_value();
  }
  // A closed piece that begins here can join the loop only here: taken first, it leaves every
  // other way on open, where going on first may never come back to it.
  if (a.piece && b.piece && a.ring != b.ring) return a.ring;
  if (a.follows != b.follows) return a.follows;
  if (a.reversed != b.reversed) return !a.reversed;
  return a.jump < b.jump;
}

}  // namespace

Result<std::vector<std::vector<TrimPiece>>> chainPieces(std::vector<TrimPiece> pieces, const ChainRules& rules) {
  std::vector<std::vector<TrimPiece>> loops;
  const double slack = std::max(1e-9, 0.01 * rules.gap);
  const std::map<int, int> partners = seamPartners(pieces, rules.gap);
  auto sideToCome = [&](const TrimPiece& p) {
    const auto found = partners.find(p.entry);
    if (found == partners.end()) return false;
    return std::any_of(pieces.begin(), pieces.end(), [&](const TrimPiece& q) { return q.entry == found->second; });
  };
  // Where each piece was given, to tell the pieces given next to each other (the first and last
  // of a loop are neighbours too).
  std::map<int, std::size_t> given;
  for (std::size_t i = 0; i < pieces.size(); ++i) given[pieces[i].entry] = i;
  const std::size_t count = pieces.size();
  auto neighbours = [&](const TrimPiece& a, const TrimPiece& b) {
    const std::size_t i = given[a.entry], j = given[b.entry];
    return (i + 1) % count == j || (j + 1) % count == i;
  };
  while (!pieces.empty()) {
    std::vector<TrimPiece> chain{pieces.front()};
    pieces.erase(pieces.begin());
    bool bothSides = false;
    for (;;) {
      const TrimPiece& last = chain.back();
      for (std::size_t k = 0; k + 1 < chain.size() && !bothSides; ++k) bothSides = opposite(chain[k], last, rules.gap);
      std::optional<Choice> best;
      auto consider = [&](const Choice& c) {
        if (c.gap <= rules.gap && (!best || better(c, *best, slack))) best = c;
      };
      consider({std::nullopt, false, distance(last.end(), chain.front().start()),
                planeDistance(last.uvEnd(), chain.front().uvStart()), chain.size() == 1, false, bothSides});
      const std::size_t candidates = rules.order ? pieces.size() : std::min<std::size_t>(1, pieces.size());
      for (std::size_t k = 0; k < candidates; ++k) {
        const TrimPiece& next = pieces[k];
        const bool ring = distance(next.low, next.high) <= rules.gap, seam = sideToCome(next);
        const bool follows = neighbours(last, next);
        consider({k, false, distance(last.end(), next.low), planeDistance(last.uvEnd(), next.uvLow), ring,
                  runsBack(last, next, true, rules.gap), false, seam, follows});
        if (rules.order)
          consider({k, true, distance(last.end(), next.high), planeDistance(last.uvEnd(), next.uvHigh), ring,
                    runsBack(last, next, false, rules.gap), false, seam, follows});
      }
      if (!best) return Error::BadTopology;
      if (!best->piece) break;
      TrimPiece next = pieces[*best->piece];
      next.forward = !best->reversed;
      pieces.erase(pieces.begin() + std::ptrdiff_t(*best->piece));
      chain.push_back(next);
    }
    loops.push_back(std::move(chain));
  }
  return loops;
}

}  // namespace kernel

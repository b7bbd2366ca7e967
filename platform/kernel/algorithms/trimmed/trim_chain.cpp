#include "algorithms/trimmed/trim_chain.h"

#include <cmath>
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
};

// Whether a is a better way on than b: nearer in space by more than rounding; else going on
// rather than closing where a closed piece is involved (the pieces were given as one loop, and a
// circle that a seam leaves or reaches is only part of it); else a closed piece before an open
// one; else running the way it was given, else continuing in (u, v) with the smaller jump.
bool better(const Choice& a, const Choice& b, double slack) {
  if (a.gap < b.gap - slack) return true;
  if (b.gap < a.gap - slack) return false;
  if (a.piece.has_value() != b.piece.has_value()) {
    const Choice& going = a.piece ? a : b;
    const Choice& closing = a.piece ? b : a;
    const bool goOn = going.ring || closing.ring;
    return goOn == a.piece.has_value();
  }
  // A closed piece that begins here can join the loop only here: taken first, it leaves every
  // other way on open, where going on first may never come back to it.
  if (a.piece && b.piece && a.ring != b.ring) return a.ring;
  if (a.reversed != b.reversed) return !a.reversed;
  return a.jump < b.jump;
}

}  // namespace

Result<std::vector<std::vector<TrimPiece>>> chainPieces(std::vector<TrimPiece> pieces, const ChainRules& rules) {
  std::vector<std::vector<TrimPiece>> loops;
  const double slack = std::max(1e-9, 0.01 * rules.gap);
  while (!pieces.empty()) {
    std::vector<TrimPiece> chain{pieces.front()};
    pieces.erase(pieces.begin());
    for (;;) {
      const TrimPiece& last = chain.back();
      std::optional<Choice> best;
      auto consider = [&](const Choice& c) {
        if (c.gap <= rules.gap && (!best || better(c, *best, slack))) best = c;
      };
      consider({std::nullopt, false, distance(last.end(), chain.front().start()),
                planeDistance(last.uvEnd(), chain.front().uvStart()), chain.size() == 1});
      const std::size_t candidates = rules.order ? pieces.size() : std::min<std::size_t>(1, pieces.size());
      for (std::size_t k = 0; k < candidates; ++k) {
        const bool ring = distance(pieces[k].low, pieces[k].high) <= rules.gap;
        consider({k, false, distance(last.end(), pieces[k].low), planeDistance(last.uvEnd(), pieces[k].uvLow), ring});
        if (rules.order)
          consider(
              {k, true, distance(last.end(), pieces[k].high), planeDistance(last.uvEnd(), pieces[k].uvHigh), ring});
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

// The boundary of a face in its surface's parameter space: every loop as a chain of 2D pieces,
// oriented by its coedges, unwrapped over the surface's periods so that it runs continuously,
// closed across poles and small gaps. Spans, loop types, containment, area and volume, boxes and
// the face checks all read it.
//
// A coedge's image is its surface-parameter curve when it has one, else the closed form of its
// edge's curve where there is one (analytic_image.h), else its projection. Each loop starts in the surface's range and
// each later piece is moved by whole periods to begin where the one before ended, so a seam edge met twice lies on both
// sides of the face and a loop round a cylinder advances by exactly one period. Where two pieces meet at a pole the
// loop runs along the pole's parameter line, the way that keeps the face on its left; a face whose loops wind round a
// period unevenly (a cap of a sphere) is closed along the pole on the face's side. Loops are placed in the copy of the
// parameter plane of the face's first outer loop, and the face moved so that its span starts inside the surface's range
// (5 to 7 across a seam at 2π, never -1.28 to 0.72).
//
// Answers are cached per face and served only while no record that went into them has changed
// (the store's revisions of the face, its loops, coedges, edges, vertices and geometry).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geometry/curve.h"
#include "geometry/parameter.h"
#include "geometry/surface.h"
#include "topology/handles.h"

namespace kernel {

struct FaceMoments;

// One stretch of a loop's image.
struct BoundaryPiece {
  enum class Kind {
    Coedge,  // the image of (part of) a coedge
    Pole,    // along a pole's parameter line, between two pieces that meet there
    Gap,     // a straight join of two ends that meet in space but not quite in (u, v)
  };
  Kind kind = Kind::Coedge;
  int coedge = 0;       // the coedge imaged; 0 for joins
  CurveRef curve;       // a 2D curve (x = u, y = v); null for a straight join
  Interval interval;    // in the curve's parameters
  bool forward = true;  // the loop runs from interval.low to interval.high
  UV shift;             // whole periods added to the curve's values
  UV from, to;          // the ends, shifted

  // The point at s in [0, 1] along the loop, and its derivative in s.
  UV at(double s) const;
  UV derivative(double s) const;
};

struct LoopBoundary {
  int loop = 0;
  std::vector<BoundaryPiece> pieces;
  // Samples along the pieces in loop order, ends shared; the last equals the first plus the
  // loop's advance. An isolated loop has its vertex's point alone.
  std::vector<UV> polygon;
  std::vector<int> polygonPiece;  // the piece each sample (but the last) starts
  int turns[2] = {0, 0};          // whole periods the loop advances in u and in v
  bool isolated = false;
  bool closedAtPole = false;  // a closing run along a pole was added
  bool broken = false;        // ends that do not meet in space, or a coedge without an image
  double area = 0;            // signed (u, v) area of a loop that does not wind; anticlockwise > 0
  Span box{{1, 0}, {1, 0}};   // of its samples; empty (low above high) until traced
  // The boxes of each run of kStretchEdges polygon edges (samples k·n .. (k+1)·n), so that
  // containment looks closely only at the runs near a point.
  static constexpr std::size_t kStretchEdges = 16;
  std::vector<Span> stretchBoxes;
};

struct FaceBoundary {
  int face = 0;
  SurfaceRef surface;  // null for a face without surface: then there are no loops traced
  SurfaceRange range;
  bool sense = true;        // the face runs with the surface
  double tolerance = 1e-8;  // the largest tolerance of its edges and vertices, at least precision
  std::vector<LoopBoundary> loops;
  // The face takes all of a closed surface but for its holes, so containment starts from inside.
  bool coversSurface = false;
  Span span;  // of the loops, or the surface's for a face without loops
  // What went into the answer: tags and their revisions when it was traced.
  std::vector<std::pair<int, std::uint64_t>> inputs;
  // How far the face reaches along the directions asked so far (see extent.h); they last as long as the
  // boundary, which is served only while nothing it was made from has changed.
  mutable std::vector<std::pair<Vec3, double>> extents;
  // The moments found so far (see mass_properties.h), each with the relative tolerance it was found to.
  mutable std::vector<std::pair<double, std::shared_ptr<const FaceMoments>>> moments;
  // The tight boxes of its edges' curves over their intervals, by edge tag, as the checks asked
  // for them; the edges and curves are among the records the boundary was made from.
  mutable std::vector<std::pair<int, Box>> edgeBoxes;
  // Where edges of other faces were found to pass through this face's inside, or not (the face
  // clash check), with the revisions of the edge and its curve when they were asked.
  struct EdgePassage {
    int edge = 0;
    std::uint64_t edgeRevision = 0, curveRevision = 0;
    std::optional<Vec3> at;
  };
  mutable std::vector<EdgePassage> passages;

  bool loopless() const { return loops.empty(); }
  // +1 when the face's material lies to the left of its loops in (u, v), -1 when to the right.
  double orientation() const { return sense ? 1.0 : -1.0; }
};

using FaceBoundaryRef = std::shared_ptr<const FaceBoundary>;

// Traces a face's boundary afresh. Fails with BadValue for a face without surface and with
// NotSupported when a coedge has no image in the surface's parameters.
Result<FaceBoundaryRef> traceFaceBoundary(const Store& store, Face face);

// Traced boundaries, each served until a record it was made from changes.
class BoundaryCache {
 public:
  Result<FaceBoundaryRef> of(const Store& store, Face face);
  std::size_t size() const { return traced_.size(); }
  std::size_t traces() const { return traces_; }  // how many were traced, for tests of the cache

 private:
  static bool current(const Store& store, const FaceBoundary& boundary);
  std::unordered_map<int, FaceBoundaryRef> traced_;
  std::size_t traces_ = 0;
};

// Fills the loop's stretchBoxes from its polygon.
void indexPolygon(LoopBoundary& loop);

// True for a loop that does not wind and encloses no (u, v) area beyond rounding against the
// square of its length: a slit, such as a seam met twice on its own, up and back down one line.
// It is neither a hole nor an outer loop.
bool enclosesNothing(const LoopBoundary& loop);

// The component of p along direction d (0 u, 1 v).
inline double& along(UV& p, int d) { return d == 0 ? p.u : p.v; }
inline double along(const UV& p, int d) { return d == 0 ? p.u : p.v; }
inline Interval& along(Span& s, int d) { return d == 0 ? s.u : s.v; }
inline const Interval& along(const Span& s, int d) { return d == 0 ? s.u : s.v; }
inline const ParamRange& along(const SurfaceRange& r, int d) { return d == 0 ? r.u : r.v; }

}  // namespace kernel

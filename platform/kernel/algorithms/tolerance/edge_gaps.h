// How far an edge's geometry is from meeting: its curve from its faces' surfaces, a tolerant
// edge's coedge curves from each other, and its vertices from the curve ends and the surfaces.
// The measures follow the body check, so an edge whose gaps its tolerances cover checks clean.
#pragma once

#include <optional>
#include <vector>

#include "geometry/curve.h"
#include "topology/handles.h"

namespace kernel {

// Exact entities count this radius; the check never reports gaps within it.
inline constexpr double kExactRadius = 5e-9;
// An edge this near its faces needs no tolerance (the check reports only wider gaps).
inline constexpr double kEdgeOnFace = 1e-7;

struct VertexGap {
  Vertex vertex;
  double fromCurves = 0;  // from the ends of the edge's curve or coedge curves
  double fromFaces = 0;   // from the surfaces of the edge's faces
};

struct EdgeGaps {
  double offFaces = 0;      // the edge's curve from its faces' surfaces
  double coedgesApart = 0;  // a tolerant edge's coedge curves from the first
  std::vector<VertexGap> vertices;

  // The widest gap between the edge's own geometry, which an edge tolerance must cover.
  double edgeGap() const { return std::max(offFaces, coedgesApart); }
};

Vec3 positionOf(const Store& store, Vertex v);
double toleranceOf(const std::optional<double>& own);

// The curve in space of a coedge (its parameter curve) over its interval, running with the coedge.
struct CoedgeImage {
  CurveRef curve;
  Interval interval;
  bool along = true;
};
std::optional<CoedgeImage> coedgeImage(const Store& store, Coedge c);

EdgeGaps measureEdge(const Store& store, Edge edge);

// Whether the edge's and its vertices' tolerances cover every gap measured.
bool covered(const EdgeGaps& gaps, Edge edge);

}  // namespace kernel

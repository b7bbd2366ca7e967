// Plain B-spline records, the form in which B-splines enter and leave the kernel.
//
// Knots are distinct values with multiplicities summing to vertex count + degree + 1. Vertices are
// weighted: a rational vertex holds x·w, y·w, (z·w,) then w. Surface vertices run v fastest:
// vertex (i, j) starts at (i·nv + j)·vertexDimension(). A periodic record holds the full knot
// vector, with either wrapped vertices (the first degree vertices repeated at the end) or clamped
// ends meeting in one point; both are accepted and keep their shape and parameters.
#pragma once

#include <vector>

namespace kernel {

struct BSplineCurveRecord {
  int degree = 0;
  int coordinates = 3;  // 3 for a curve in space, 2 for a curve in a parameter plane
  bool rational = false;
  std::vector<double> vertices;
  std::vector<double> knots;
  std::vector<int> multiplicities;
  bool periodic = false;
  bool closed = false;  // worked out by the kernel when it writes a record; not read

  int vertexDimension() const { return coordinates + (rational ? 1 : 0); }
  int vertexCount() const { return vertexDimension() > 0 ? int(vertices.size()) / vertexDimension() : 0; }
};

struct BSplineSurfaceRecord {
  int uDegree = 0, vDegree = 0;
  int uCount = 0, vCount = 0;  // vertices in u (rows) and in v (per row)
  bool rational = false;
  std::vector<double> vertices;
  std::vector<double> uKnots, vKnots;
  std::vector<int> uMultiplicities, vMultiplicities;
  bool uPeriodic = false, vPeriodic = false;
  bool uClosed = false, vClosed = false;  // worked out by the kernel; not read

  int vertexDimension() const { return rational ? 4 : 3; }
};

// Why a record is refused.
enum class BSplineRecordError {
  None,
  Degree,          // degree below 1
  Dimension,       // coordinates neither 2 nor 3, or a vertex array of the wrong size
  NotFinite,       // a vertex or knot is NaN or infinite
  Knots,           // knots not strictly increasing, fewer than two, or arrays of unequal size
  Multiplicities,  // a multiplicity below 1, above degree + 1, or above degree inside
  Counts,          // multiplicities do not sum to vertex count + degree + 1
  Weights,         // a weight not positive
};

BSplineRecordError validate(const BSplineCurveRecord& record);
BSplineRecordError validate(const BSplineSurfaceRecord& record);

// The record of a periodic B-spline given by its n distinct (weighted) vertices and the knots
// t_0 .. t_n of one period, flat: vertex i takes the basis function that starts at knot
// i − degree, the knots extended by whole periods. The record has the wrapped vertices and the
// full knot vector, and its parameters run over t_0 .. t_n.
BSplineCurveRecord periodicCurveRecord(int degree, int coordinates, bool rational,
                                       const std::vector<double>& distinctVertices,
                                       const std::vector<double>& periodKnots);
// The same for surfaces, in each direction flagged periodic: counts are of distinct vertices and
// the knot arrays of a periodic direction hold t_0 .. t_n flat; the other direction is an ordinary
// record's (distinct knots with multiplicities).
BSplineSurfaceRecord periodicSurfaceRecord(BSplineSurfaceRecord distinct, bool uPeriodic, bool vPeriodic);

// Distinct knots and multiplicities of a flat knot vector.
void distinctKnots(const std::vector<double>& flat, std::vector<double>& knots, std::vector<int>& multiplicities);

}  // namespace kernel

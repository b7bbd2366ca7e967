/*
 * Stacks section curves into a surface by solving an interpolation problem along the stacking
 * direction for each coordinate of each section vertex. The stacking parameters give the knots,
 * the basis functions at those parameters give the matrix, and one elimination serves all
 * right-hand sides. This works number by number because the sections share their knots, so
 * vertices with the same index belong together. The solved values are then written out in the
 * surface's own vertex order.
 */
#include "geometry/loft.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kernel {

namespace {

// Clamped knots for interpolation at the parameters, interior ones by averaging.
std::vector<double> interpolationKnots(const std::vector<double>& s, int degree) {
  // The result has n + degree + 1 knots, as n basis functions need. For s = 0, 1, 2, 3, 4 and
  // degree 3 the only interior knot is (1 + 2 + 3) / 3 = 2, giving 0, 0, 0, 0, 2, 4, 4, 4, 4.
  const int n = int(s.size());
  std::vector<double> flat(degree + 1, s.front());
  for (int j = 1; j < n - degree; ++j) {
    double sum = 0;
    for (int i = j; i < j + degree; ++i) sum += s[i];
    flat.push_back(sum / degree);
  }
  flat.insert(flat.end(), degree + 1, s.back());
  return flat;
}

// The values of all n basis functions of the flat knots at t.
std::vector<double> basis(const std::vector<double>& flat, int degree, int n, double t) {
  std::vector<double> b(flat.size() - 1, 0.0);
  // The search stops at span n − 1, so t at the last knot still falls in the last non-empty span.
  // Without that bound it would walk into the repeated end knots and the last section would get a
  // row of wrong values.
  int span = degree;
  while (span < n - 1 && t >= flat[span + 1]) ++span;
  b[span] = 1;
  for (int p = 1; p <= degree; ++p) {
    std::vector<double> next(flat.size() - 1, 0.0);
    for (int i = 0; i + p + 1 < int(flat.size()); ++i) {
      // Repeated knots make a width zero; the term then counts as 0 instead of dividing by zero.
      const double left = flat[i + p] - flat[i], right = flat[i + p + 1] - flat[i + 1];
      if (left > 0) next[i] += (t - flat[i]) / left * b[i];
      if (right > 0) next[i] += (flat[i + p + 1] - t) / right * b[i + 1];
    }
    b = next;
  }
  b.resize(n);
  return b;
}

// Solves a·x = each right-hand side column in place, by elimination with partial pivoting.
bool solve(std::vector<std::vector<double>> a, std::vector<std::vector<double>>& columns) {
  // The matrix is a copy because elimination destroys it. The columns become the solution, but
  // after a failure they are left partly reduced and must not be used.
  const int n = int(a.size());
  for (int k = 0; k < n; ++k) {
    int pivot = k;
    for (int i = k + 1; i < n; ++i)
      if (std::abs(a[i][k]) > std::abs(a[pivot][k])) pivot = i;
    // The negated comparison also refuses a NaN pivot.
    if (!(std::abs(a[pivot][k]) > 1e-14)) return false;
    std::swap(a[k], a[pivot]);
    for (auto& c : columns) std::swap(c[k], c[pivot]);
    for (int i = k + 1; i < n; ++i) {
      const double f = a[i][k] / a[k][k];
      for (int j = k; j < n; ++j) a[i][j] -= f * a[k][j];
      for (auto& c : columns) c[i] -= f * c[k];
    }
  }
  for (auto& c : columns) {
    for (int k = n - 1; k >= 0; --k) {
      for (int j = k + 1; j < n; ++j) c[k] -= a[k][j] * c[j];
      c[k] /= a[k][k];
    }
  }
  return true;
}

// Gives every vertex the same four numbers, x, y and z as stored and then the weight, with z = 0
// for a planar section and weight 1 for a non-rational one.
std::vector<double> homogeneous(const BSplineCurveRecord& r) {
  const int d = r.vertexDimension();
  std::vector<double> out;
  for (int i = 0; i < r.vertexCount(); ++i) {
    const double* v = &r.vertices[size_t(i) * d];
    out.insert(out.end(), {v[0], v[1], r.coordinates == 3 ? v[2] : 0.0, r.rational ? v[d - 1] : 1.0});
  }
  return out;
}

// Knots are compared exactly, because the surface takes over those of the first section for all of
// them.
bool compatible(const BSplineCurveRecord& a, const BSplineCurveRecord& b) {
  return a.degree == b.degree && a.knots == b.knots && a.multiplicities == b.multiplicities && a.rational == b.rational;
}

}  // namespace

std::shared_ptr<const BSplineSurface> loft(const std::vector<std::shared_ptr<const BSplineCurve>>& sections,
                                           const std::vector<double>& at, bool sectionsAreConstantU) {
  const int k = int(sections.size());
  if (k < 2 || int(at.size()) != k || std::any_of(sections.begin(), sections.end(), [](auto& s) { return !s; }))
    return nullptr;
  for (int i = 1; i < k; ++i)
    if (!(at[i] > at[i - 1])) return nullptr;
  std::vector<BSplineCurveRecord> records;
  for (const auto& s : sections) records.push_back(s->record());
  for (const auto& r : records)
    if (!compatible(r, records.front())) return nullptr;

  // k sections allow a degree of at most k − 1: two give a linear stacking, three a quadratic one,
  // four or more a cubic one.
  const int degree = std::min(3, k - 1);
  const std::vector<double> flat = interpolationKnots(at, degree);
  std::vector<std::vector<double>> matrix;
  for (double s : at) matrix.push_back(basis(flat, degree, k, s));
  // One column per homogeneous coordinate of every section vertex.
  const int n = records.front().vertexCount();
  // The column index is vertex · 4 + coordinate and the entry within it is the section, so the
  // weights of vertex 2 are in columns[11].
  std::vector<std::vector<double>> columns(size_t(n) * 4, std::vector<double>(k));
  for (int s = 0; s < k; ++s) {
    const std::vector<double> h = homogeneous(records[s]);
    for (size_t c = 0; c < h.size(); ++c) columns[c][s] = h[c];
  }
  if (!solve(matrix, columns)) return nullptr;

  // Rows along the stacking direction, vertices of a section within a row, or the other way.
  const bool rational = records.front().rational;
  BSplineSurfaceRecord r;
  const int across = k, along = n;
  // For non-rational sections the weight column interpolates all ones and so stays one, which is
  // why it can be left out.
  auto put = [&](int stack, int vertex) {
    const double w = columns[vertex * 4 + 3][stack];
    for (int c = 0; c < 3; ++c) r.vertices.push_back(columns[vertex * 4 + c][stack]);
    if (rational) r.vertices.push_back(w);
  };
  std::vector<double> stackKnots;
  std::vector<int> stackMultiplicities;
  distinctKnots(flat, stackKnots, stackMultiplicities);
  r.rational = rational;
  // The surface record lists vertices with v running fastest, so the outer loop must run over
  // whichever direction is u: sections here, section vertices in the other branch.
  if (sectionsAreConstantU) {
    r.uDegree = degree;
    r.vDegree = records.front().degree;
    r.uCount = across;
    r.vCount = along;
    for (int s = 0; s < across; ++s)
      for (int v = 0; v < along; ++v) put(s, v);
    r.uKnots = stackKnots;
    r.uMultiplicities = stackMultiplicities;
    r.vKnots = records.front().knots;
    r.vMultiplicities = records.front().multiplicities;
  } else {
    r.uDegree = records.front().degree;
    r.vDegree = degree;
    r.uCount = along;
    r.vCount = across;
    for (int v = 0; v < along; ++v)
      for (int s = 0; s < across; ++s) put(s, v);
    r.uKnots = records.front().knots;
    r.uMultiplicities = records.front().multiplicities;
    r.vKnots = stackKnots;
    r.vMultiplicities = stackMultiplicities;
  }
  return BSplineSurface::make(r).surface;
}

}  // namespace kernel

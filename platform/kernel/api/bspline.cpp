// B-spline curves and surfaces in and out of their records: the record forms with distinct knots
// and weighted vertices, and the separate-array forms with full knot vectors and unweighted
// vertices (u fastest for surfaces).
#include <algorithm>

#include "api/geometry_entities.h"
#include "api/handed_arrays.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "jmil/curve.h"
#include "jmil/surface.h"

namespace kernel {

namespace {

// The array is copied, so a record never points into the caller's memory. A zero count returns
// before the pointer check, so a null array is accepted when there is nothing to read. The count
// is 64 bits wide because callers pass products such as vertices times dimension, which could
// overflow an int.
template <class T>
std::vector<T> arrayOf(const T* values, long long count) {
  if (count < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
  if (count == 0) return {};
  needPointer(values);
  return std::vector<T>(values, values + count);
}

// The definition's dimension includes the weight, the record's coordinates do not: dimension 4
// with the rational flag gives 3 coordinates, dimension 3 gives 2 with the flag and 3 without.
BSplineCurveRecord curveRecordOf(const ZORQMILBSplCrvDef& def) {
  BSplineCurveRecord r;
  r.degree = def.degree;
  r.rational = byteIsOne(def.rational);
  r.coordinates = def.dimension - (r.rational ? 1 : 0);
  // This stands before the vertex copy, so the dimension that sizes the copy is already known to
  // lie between 2 and 4.
  if (r.coordinates != 2 && r.coordinates != 3) refuse(ZORQMIL_ERR_BAD_VALUE);
  r.vertices = arrayOf(def.vertices, (long long)def.nVertices * def.dimension);
  r.knots = arrayOf(def.knots, def.nKnots);
  r.multiplicities = arrayOf(def.multiplicities, def.nKnots);
  r.periodic = byteIsOne(def.periodic);
  return r;
}

BSplineSurfaceRecord surfaceRecordOf(const ZORQMILBSplSrfDef& def) {
  BSplineSurfaceRecord r;
  r.uDegree = def.uDegree;
  r.vDegree = def.vDegree;
  r.uCount = def.nuVertices;
  r.vCount = def.nvVertices;
  r.rational = byteIsOne(def.rational);
  // The record has no field for the dimension given by the caller; the two must agree before that
  // number is used to size the vertex copy.
  if (def.dimension != r.vertexDimension()) refuse(ZORQMIL_ERR_BAD_VALUE);
  r.vertices = arrayOf(def.vertices, (long long)def.nuVertices * def.nvVertices * def.dimension);
  r.uKnots = arrayOf(def.uKnots, def.nuKnots);
  r.uMultiplicities = arrayOf(def.uMultiplicities, def.nuKnots);
  r.vKnots = arrayOf(def.vKnots, def.nvKnots);
  r.vMultiplicities = arrayOf(def.vMultiplicities, def.nvKnots);
  r.uPeriodic = byteIsOne(def.uPeriodic);
  r.vPeriodic = byteIsOne(def.vPeriodic);
  return r;
}

// Callers get a curve that is never null: a record from which none can be made ends here as a bad
// value.
std::shared_ptr<const BSplineCurve> makeCurve(const BSplineCurveRecord& r) {
  BSplineCurveMade made = BSplineCurve::make(r);
  if (!made.curve) refuse(ZORQMIL_ERR_BAD_VALUE);
  return made.curve;
}

std::shared_ptr<const BSplineSurface> makeSurface(const BSplineSurfaceRecord& r) {
  BSplineSurfaceMade made = BSplineSurface::make(r);
  if (!made.surface) refuse(ZORQMIL_ERR_BAD_VALUE);
  return made.surface;
}

// A record that says closed must close; the open form of the same data tells.
void refuseWrongClosedFlag(const ZORQMILBSplCrvDef& def, BSplineCurveRecord open) {
  // The check runs one way only: a definition that does not say closed passes whatever its shape.
  // The record comes in by value, so clearing its periodic flag below leaves the caller's record
  // as it was.
  if (!byteIsOne(def.closed)) return;
  open.periodic = false;
  BSplineCurveMade made = BSplineCurve::make(open);
  // Data that makes no curve in open form is not judged here; makeCurve decides on the record
  // itself afterwards.
  if (made.curve && !made.curve->closed()) refuse(ZORQMIL_ERR_CLOSED_FLAG_WRONG);
}

// Unweighted vertices of `dimension` values (the weight last when 4): weighted, or without
// weights when all are equal, so that such data makes a polynomial spline.
struct WeightedVertices {
  // Four values per vertex (xw, yw, zw, w) when rational is set; otherwise only the coordinates,
  // with no weight between them.
  std::vector<double> values;
  bool rational = false;
};

// Vertices (1,2,3,2) and (4,5,6,2) share the weight 2 and become 1,2,3,4,5,6, not rational. With
// weights 2 and 1 they become 2,4,6,2 and 4,5,6,1, rational.
WeightedVertices weighted(const std::vector<double>& unweighted, int dimension) {
  WeightedVertices out;
  if (dimension != 4) {
    out.values = unweighted;
    return out;
  }
  bool equal = true;
  // Weights are compared exactly, so the smallest difference keeps the spline rational. Element 3
  // is read only inside the loop, which an empty array never enters.
  for (size_t i = 3; i < unweighted.size(); i += 4) equal = equal && unweighted[i] == unweighted[3];
  out.rational = !equal;
  for (size_t i = 0; i + 3 < unweighted.size(); i += 4) {
    const double w = out.rational ? unweighted[i + 3] : 1.0;
    for (int c = 0; c < 3; ++c) out.values.push_back(unweighted[i + c] * w);
    if (out.rational) out.values.push_back(w);
  }
  return out;
}

// A vertex array of `dimension` values per vertex, u fastest, turned v fastest.
std::vector<double> vFastest(const std::vector<double>& uFastest, int nu, int nv, int dimension) {
  std::vector<double> out;
  out.reserve(uFastest.size());
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j) {
      // With nu = 2 and nv = 3, the vertex i = 1, j = 0 is read from place 1 and written to place
      // 3. The index is computed as size_t so that large grids do not overflow an int.
      const double* v = &uFastest[(size_t(j) * nu + i) * dimension];
      out.insert(out.end(), v, v + dimension);
    }
  return out;
}

// Knots of one direction of the separate-array form, as a record takes them: distinct knots of
// the full vector, or the one period t_0 .. t_n that the periodic records are made from.
void directionKnots(const double* knots, int count, int order, bool periodic, std::vector<double>& values,
                    std::vector<int>& multiplicities) {
  // An order of at least 2 means a degree of at least 1.
  if (order < 2 || count < 1) refuse(ZORQMIL_ERR_BAD_VALUE);
  if (periodic) {
    // One period for n vertices has n + 1 knots, and each is entered with multiplicity 1; equal
    // neighbours are not merged here.
    values = arrayOf(knots, count + 1);
    multiplicities.assign(values.size(), 1);
  } else {
    // Four vertices of order 4 take 8 knots: 0,0,0,0,1,1,1,1 becomes the values 0,1 with
    // multiplicities 4,4.
    distinctKnots(arrayOf(knots, count + order), values, multiplicities);
  }
}

// The arrays in the definition are copies made through `arrays`, not views of the curve's record.
// The getter calls keep() on `arrays` only after the whole definition is filled in.
ZORQMILBSplCrvDef curveDefOf(const BSplineCurveRecord& r, HandedArrays& arrays) {
  ZORQMILBSplCrvDef def;
  def.degree = r.degree;
  def.nVertices = r.vertexCount();
  def.dimension = r.vertexDimension();
  def.rational = r.rational;
  def.nKnots = int(r.knots.size());
  def.vertices = arrays.copy(r.vertices);
  def.multiplicities = arrays.copy(r.multiplicities);
  def.knots = arrays.copy(r.knots);
  def.periodic = r.periodic;
  def.closed = r.closed;
  return def;
}

ZORQMILBSplSrfDef surfaceDefOf(const BSplineSurfaceRecord& r, HandedArrays& arrays) {
  ZORQMILBSplSrfDef def;
  def.uDegree = r.uDegree;
  def.vDegree = r.vDegree;
  def.nuVertices = r.uCount;
  def.nvVertices = r.vCount;
  def.dimension = r.vertexDimension();
  def.rational = r.rational;
  def.nuKnots = int(r.uKnots.size());
  def.nvKnots = int(r.vKnots.size());
  def.vertices = arrays.copy(r.vertices);
  def.uKnots = arrays.copy(r.uKnots);
  def.vKnots = arrays.copy(r.vKnots);
  def.uMultiplicities = arrays.copy(r.uMultiplicities);
  def.vMultiplicities = arrays.copy(r.vMultiplicities);
  def.uPeriodic = r.uPeriodic;
  def.vPeriodic = r.vPeriodic;
  def.uClosed = r.uClosed;
  def.vClosed = r.vClosed;
  return def;
}

// A block that cannot be released does not stop the loop: the remaining ones are still released,
// and the failure shows only in the result.
ZORQMILResult releaseAll(std::initializer_list<const void*> blocks) {
  ZORQMILResult result = ZORQMIL_OK;
  for (const void* b : blocks)
    if (!release(b)) result = ZORQMIL_ERR_NOTHING_TO_RELEASE;
  return result;
}

}  // namespace

}  // namespace kernel

using namespace kernel;

ZORQMILResult ZORQMILCreateBSplineCurve(const ZORQMILBSplCrvDef* def, ZORQMILTag* curve) {
  return change("ZORQMILCreateBSplineCurve", [&](Session& s) {
    needPointer(def);
    needPointer(curve);
    const BSplineCurveRecord r = curveRecordOf(*def);
    // Validation comes before the closed test, so a malformed record is reported as a bad value
    // and not as a wrong closed flag.
    if (validate(r) != BSplineRecordError::None) refuse(ZORQMIL_ERR_BAD_VALUE);
    refuseWrongClosedFlag(*def, r);
    *curve = createCurveEntity(s.store, makeCurve(r));
  });
}

ZORQMILResult ZORQMILCreateBSplineCurve_2(int dimension, int order, int nVertices, const double* vertices,
                                          const double* knots, bool periodic, ZORQMILTag* curve) {
  return change("ZORQMILCreateBSplineCurve_2", [&](Session& s) {
    needPointer(curve);
    // Dimension 4 means three coordinates and a weight; this form has no weighted curve in the
    // plane.
    if (dimension < 2 || dimension > 4 || nVertices < 1) refuse(ZORQMIL_ERR_BAD_VALUE);
    const WeightedVertices w = weighted(arrayOf(vertices, (long long)nVertices * dimension), dimension);
    const int coordinates = dimension == 2 ? 2 : 3;
    BSplineCurveRecord r;
    // The two branches read different knot counts: 6 vertices of order 4 need 7 knots when
    // periodic and 10 when not.
    if (periodic) {
      r = periodicCurveRecord(order - 1, coordinates, w.rational, w.values, arrayOf(knots, nVertices + 1));
    } else {
      r.degree = order - 1;
      r.coordinates = coordinates;
      // Taken from the weights, not from the dimension: with equal weights, dimension 4 leaves
      // three values per vertex, and the flag has to match that layout.
      r.rational = w.rational;
      r.vertices = w.values;
      directionKnots(knots, nVertices, order, false, r.knots, r.multiplicities);
    }
    *curve = createCurveEntity(s.store, makeCurve(r));
  });
}

ZORQMILResult ZORQMILGetBSplineCurve(ZORQMILTag curve, ZORQMILBSplCrvDef* def) {
  return query("ZORQMILGetBSplineCurve", [&](Session& s) {
    needPointer(def);
    // A valid curve of another kind fails the cast and is refused as the wrong class.
    const auto bspline = std::dynamic_pointer_cast<const BSplineCurve>(needCurve(s.store, curve));
    if (!bspline) refuse(ZORQMIL_ERR_WRONG_CLASS);
    HandedArrays arrays;
    *def = curveDefOf(bspline->record(), arrays);
    arrays.keep();
  });
}

// The definition arrives by value, so the caller's own copy still holds the old pointers after
// this call.
ZORQMILResult ZORQMILBSplCrvMemoryFree(ZORQMILBSplCrvDef def) {
  return releaseAll({def.vertices, def.multiplicities, def.knots});
}

ZORQMILResult ZORQMILCreateBSplSurface(const ZORQMILBSplSrfDef* def, ZORQMILTag* surface) {
  return change("ZORQMILCreateBSplSurface", [&](Session& s) {
    needPointer(def);
    needPointer(surface);
    *surface = createSurfaceEntity(s.store, makeSurface(surfaceRecordOf(*def)));
  });
}

ZORQMILResult ZORQMILCreateBSplSurface_2(int dimension, int uOrder, int vOrder, int nuVertices, int nvVertices,
                                         const double* vertices, const double* uKnots, const double* vKnots,
                                         bool uPeriodic, bool vPeriodic, ZORQMILTag* surface) {
  return change("ZORQMILCreateBSplSurface_2", [&](Session& s) {
    needPointer(surface);
    if ((dimension != 3 && dimension != 4) || nuVertices < 1 || nvVertices < 1) refuse(ZORQMIL_ERR_BAD_VALUE);
    // The grid is turned while each vertex still has `dimension` values; weighted() may drop the
    // weights and shorten the vertices from 4 values to 3, after which that stride would be wrong.
    const std::vector<double> grid =
        vFastest(arrayOf(vertices, (long long)nuVertices * nvVertices * dimension), nuVertices, nvVertices, dimension);
    const WeightedVertices w = weighted(grid, dimension);
    BSplineSurfaceRecord r;
    r.uDegree = uOrder - 1;
    r.vDegree = vOrder - 1;
    r.uCount = nuVertices;
    r.vCount = nvVertices;
    r.rational = w.rational;
    r.vertices = w.values;
    // Each direction follows its own flag, so a surface periodic in u alone passes one period of u
    // knots and the distinct knots of the full v vector.
    directionKnots(uKnots, nuVertices, uOrder, uPeriodic, r.uKnots, r.uMultiplicities);
    directionKnots(vKnots, nvVertices, vOrder, vPeriodic, r.vKnots, r.vMultiplicities);
    // Both directions are converted in one call, after both sets of knots are in place; a surface
    // periodic in neither keeps the record as filled in above.
    if (uPeriodic || vPeriodic) r = periodicSurfaceRecord(r, uPeriodic, vPeriodic);
    *surface = createSurfaceEntity(s.store, makeSurface(r));
  });
}

ZORQMILResult ZORQMILGetBSplineSurface(ZORQMILTag surface, ZORQMILBSplSrfDef* def) {
  return query("ZORQMILGetBSplineSurface", [&](Session& s) {
    needPointer(def);
    const auto bspline = std::dynamic_pointer_cast<const BSplineSurface>(needSurface(s.store, surface));
    if (!bspline) refuse(ZORQMIL_ERR_WRONG_CLASS);
    HandedArrays arrays;
    *def = surfaceDefOf(bspline->record(), arrays);
    // Last step, reached only if building the definition did not throw.
    arrays.keep();
  });
}

ZORQMILResult ZORQMILBSplSrfMemoryFree(ZORQMILBSplSrfDef def) {
  return releaseAll({def.vertices, def.uKnots, def.vKnots, def.uMultiplicities, def.vMultiplicities});
}

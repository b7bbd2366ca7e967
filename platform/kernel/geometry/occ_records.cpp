/*
 * Converts B-spline curves and surfaces between the kernel's flat records and Open CASCADE
 * handles. On the way out, occOfRecord unpacks weighted vertices through pole and copies knots and
 * multiplicities into one-based arrays; on the way back, recordOfOcc reads the handle and packs
 * its poles through appendVertex. These two helpers are inverses and hold both the unit change and
 * the weighting, so a change to one needs the matching change in the other.
 */
#include "geometry/occ_records.h"

#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include "geometry/units.h"
#include "geometry/vector.h"

namespace kernel {

using occ_units::fromOcc;
using occ_units::toOcc;

namespace {

template <class Value, class Array>
Array occArray(const std::vector<Value>& values) {
  // The arrays are built with lower bound 1, so values[0] lands in slot 1 and the last value in
  // slot size().
  Array a(1, int(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) a.SetValue(int(i) + 1, values[i]);
  return a;
}

TColStd_Array1OfReal reals(const std::vector<double>& values) { return occArray<double, TColStd_Array1OfReal>(values); }
TColStd_Array1OfInteger integers(const std::vector<int>& values) {
  return occArray<int, TColStd_Array1OfInteger>(values);
}

// A weighted record vertex as an Open CASCADE pole, and its weight.
gp_Pnt pole(const double* v, int coordinates, bool rational, double* weight) {
  *weight = rational ? v[coordinates] : 1.0;
  // Record coordinates are already multiplied by the weight, so they are divided before the unit
  // change: {2, 4, 6, 2} is the point (1, 2, 3) with weight 2. The weight must not be zero.
  const Vec3 p = Vec3{v[0], v[1], coordinates == 3 ? v[2] : 0.0} / *weight;
  return {toOcc(p.x), toOcc(p.y), toOcc(p.z)};
}

// Appends one vertex in the record's weighted form: x·w, y·w, (z·w,) then w when rational.
void appendVertex(std::vector<double>& vertices, const gp_Pnt& p, double weight, int coordinates, bool rational) {
  const double xyz[3] = {fromOcc(p.X()), fromOcc(p.Y()), fromOcc(p.Z())};
  // The unit change comes before the weighting and leaves the weight itself alone, which mirrors
  // pole.
  for (int j = 0; j < coordinates; ++j) vertices.push_back(xyz[j] * weight);
  if (rational) vertices.push_back(weight);
}

}  // namespace

Handle(Geom_BSplineCurve) occOfRecord(const BSplineCurveRecord& r) {
  const int n = r.vertexCount();
  TColgp_Array1OfPnt poles(1, n);
  TColStd_Array1OfReal weights(1, n);
  for (int i = 0; i < n; ++i) {
    double w;
    poles.SetValue(i + 1, pole(&r.vertices[std::size_t(i) * r.vertexDimension()], r.coordinates, r.rational, &w));
    weights.SetValue(i + 1, w);
  }
  const auto knots = reals(r.knots);
  const auto mults = integers(r.multiplicities);
  // For a record that is not rational the weights array holds ones and is left out of the call.
  if (r.rational) return new Geom_BSplineCurve(poles, weights, knots, mults, r.degree, false);
  return new Geom_BSplineCurve(poles, knots, mults, r.degree, false);
}

Handle(Geom_BSplineSurface) occOfRecord(const BSplineSurfaceRecord& r) {
  TColgp_Array2OfPnt poles(1, r.uCount, 1, r.vCount);
  TColStd_Array2OfReal weights(1, r.uCount, 1, r.vCount);
  for (int i = 0; i < r.uCount; ++i)
    for (int j = 0; j < r.vCount; ++j) {
      double w;
      // Vertices run fastest along v: with vCount 4, the zero-based vertex (2, 1) is number 9 in
      // the list.
      poles.SetValue(i + 1, j + 1,
                     pole(&r.vertices[(std::size_t(i) * r.vCount + j) * r.vertexDimension()], 3, r.rational, &w));
      weights.SetValue(i + 1, j + 1, w);
    }
  const auto uk = reals(r.uKnots), vk = reals(r.vKnots);
  const auto um = integers(r.uMultiplicities), vm = integers(r.vMultiplicities);
  // The periodic arguments keep their default of false, so wrapped records become ordinary nets
  // too.
  if (r.rational) return new Geom_BSplineSurface(poles, weights, uk, vk, um, vm, r.uDegree, r.vDegree);
  return new Geom_BSplineSurface(poles, uk, vk, um, vm, r.uDegree, r.vDegree);
}

BSplineCurveRecord recordOfOcc(const Handle(Geom_BSplineCurve) & c, int coordinates) {
  BSplineCurveRecord r;
  r.degree = c->Degree();
  r.coordinates = coordinates;
  r.rational = c->IsRational();
  for (int i = 1; i <= c->NbPoles(); ++i)
    appendVertex(r.vertices, c->Pole(i), r.rational ? c->Weight(i) : 1.0, coordinates, r.rational);
  for (int i = 1; i <= c->NbKnots(); ++i) {
    r.knots.push_back(c->Knot(i));
    r.multiplicities.push_back(c->Multiplicity(i));
  }
  return r;
}

BSplineSurfaceRecord recordOfOcc(const Handle(Geom_BSplineSurface) & s) {
  BSplineSurfaceRecord r;
  r.uDegree = s->UDegree();
  r.vDegree = s->VDegree();
  r.uCount = s->NbUPoles();
  r.vCount = s->NbVPoles();
  // One flag sets the vertex length for the whole net, so weights in either direction give every
  // vertex a fourth number.
  r.rational = s->IsURational() || s->IsVRational();
  for (int i = 1; i <= r.uCount; ++i)
    for (int j = 1; j <= r.vCount; ++j)
      appendVertex(r.vertices, s->Pole(i, j), r.rational ? s->Weight(i, j) : 1.0, 3, r.rational);
  for (int i = 1; i <= s->NbUKnots(); ++i) {
    r.uKnots.push_back(s->UKnot(i));
    r.uMultiplicities.push_back(s->UMultiplicity(i));
  }
  for (int i = 1; i <= s->NbVKnots(); ++i) {
    r.vKnots.push_back(s->VKnot(i));
    r.vMultiplicities.push_back(s->VMultiplicity(i));
  }
  return r;
}

}  // namespace kernel

// Helpers of the imprint tests: faces of a body by surface class, their areas, the entity
// counts that Euler's formula relates, a check that a body is sound, where a curve meets a face,
// and lines and circles in the plane z = 0.
#pragma once

#include <gtest/gtest.h>

#include <jmil/jmil.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "../check/check_fixture.h"
#include "store/geometry.h"
#include "support/kernel/readings.h"

namespace kernel::testing {

constexpr double kPi = std::numbers::pi;

inline ZORQMILClassEnm surfaceClassOf(ZORQMILTag face) {
  ZORQMILTag surface = 0;
  int c = ZORQMIL_CLASS_NONE;
  if (ZORQMILFaceGetSurface(face, &surface) == ZORQMIL_OK && surface) ZORQMILEntityGetClass(surface, &c);
  return ZORQMILClassEnm(c);
}

inline ZORQMILTag faceOfClass(ZORQMILTag body, ZORQMILClassEnm c) {
  for (ZORQMILTag f : facesOf(body))
    if (surfaceClassOf(f) == c) return f;
  return 0;
}

inline std::vector<ZORQMILTag> facesOfClass(ZORQMILTag body, ZORQMILClassEnm c) {
  std::vector<ZORQMILTag> out;
  for (ZORQMILTag f : facesOf(body))
    if (surfaceClassOf(f) == c) out.push_back(f);
  return out;
}

// Area of a face or sheet, volume of a solid.
inline double amountOf(ZORQMILTag entity) {
  ZORQMILTplgyMassPropsOpt o{2, 1, 0, false};
  double amount = 0, mass = 0, centre[3] = {0, 0, 0}, periphery = 0;
  EXPECT_EQ(ZORQMILGetMassProps(1, &entity, 0.0, &o, &amount, &mass, centre, nullptr, &periphery, false), ZORQMIL_OK);
  return amount;
}

// Euler-Poincaré for one closed shell of genus g, a ring edge counting as an edge with a vertex
// of its own: V + rings - E + F - (L - F) = 2 (1 - g).
struct Counts {
  int vertices = 0, edges = 0, rings = 0, faces = 0, loops = 0;
  int euler() const { return vertices + rings - edges + faces - (loops - faces); }
};

inline Counts countsOf(ZORQMILTag body) {
  Counts c;
  const Body b = Body::of(runningSession()->store, body);
  for (Vertex v : b.vertices()) c.vertices += v ? 1 : 0;
  for (Edge e : b.edges()) {
    ++c.edges;
    c.rings += e.isRing() ? 1 : 0;
  }
  for (Face f : b.faces()) c.loops += int(f.loops().size()), ++c.faces;
  return c;
}

inline void expectClean(ZORQMILTag body) {
  const Faults faults = checkBody(body);
  for (const ZORQMILCheckError& f : faults) ADD_FAILURE() << "fault " << f.code << " on " << f.entity;
}

// Where a curve over an interval meets a face, as FaceIntersectCurve answers: each hit's curve
// parameter and kind, its point checked to be the curve's own there.
struct Hit {
  double t;
  ZORQMILFaceIntrsctTypeEnm kind;
};

inline std::vector<Hit> hitsOf(ZORQMILTag face, ZORQMILTag curve, ZORQMILDomain over) {
  int n = -1;
  ZORQMILVector* points = nullptr;
  double* ts = nullptr;
  ZORQMILUVPoint* uvs = nullptr;
  ZORQMILFaceIntrsctTypeEnm* kinds = nullptr;
  EXPECT_EQ(ZORQMILFaceIntersectCurve(face, curve, &over, &n, &points, &ts, &uvs, &kinds), ZORQMIL_OK);
  std::vector<Hit> out;
  for (int i = 0; i < n; ++i) {
    out.push_back({ts[i], kinds[i]});
    // Points are the curve's own at the parameters.
    ZORQMILVector at[1];
    ZORQMILEvaluateCurve(curve, ts[i], 0, at);
    EXPECT_LT(std::hypot(at[0].x - points[i].x, at[0].y - points[i].y, at[0].z - points[i].z), 1e-8);
  }
  ZORQMILArrayDelete(points);
  ZORQMILArrayDelete(uvs);
  ZORQMILMemoryRelease(ts);
  ZORQMILMemoryRelease(kinds);
  return out;
}

// A line and a circle in the plane z = 0.
inline ZORQMILTag line(double x, double y, double dx, double dy) {
  ZORQMILLineDef def;
  def.location = {x, y, 0};
  def.direction = {dx, dy, 0};
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateLine(&def, &c), ZORQMIL_OK);
  return c;
}

inline ZORQMILTag circle(double x, double y, double radius) {
  ZORQMILCircleDef def;
  def.centre = {x, y, 0};
  def.radius = radius;
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateCircle(&def, &c), ZORQMIL_OK);
  return c;
}

// The areas of a body's faces, smallest first.
inline std::vector<double> faceAreas(ZORQMILTag body) {
  std::vector<double> out;
  for (ZORQMILTag f : facesOf(body)) out.push_back(amountOf(f));
  std::sort(out.begin(), out.end());
  return out;
}

// The shortest edge in space.
inline double shortestEdge(ZORQMILTag body) {
  const Store& store = runningSession()->store;
  double shortest = INFINITY;
  for (Edge e : Body::of(store, body).edges())
    if (CurveRef c = curveOf(store, e.curve())) shortest = std::min(shortest, std::abs(c->length({e.low(), e.high()})));
  return shortest;
}

// Whether the curve over the interval enters the face anywhere.
inline bool enters(ZORQMILTag face, ZORQMILTag curve, ZORQMILDomain over) {
  const std::vector<Hit> hits = hitsOf(face, curve, over);
  return std::any_of(hits.begin(), hits.end(), [](const Hit& h) { return h.kind == ZORQMIL_FACEHIT_ENTER; });
}

}  // namespace kernel::testing

/*
 * Builds small kernel surfaces and measures bodies and faces, so that a test can compare values
 * taken before and after a change. The make functions answer a bare surface tag, which halfSheet
 * can bound into a sheet body. The boundary of a face is walked through coedgesOf, which
 * makeEdgesTolerant uses to change edges and coedgeCurves to read the result. Nothing is shared
 * between calls but the kernel's own entities, named by their tags.
 */
#include "support/preprocessing/measures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "jmil/jmil.h"

namespace jgeneric::testing {

namespace {

// Adapts the kernel's count-and-array queries to a vector: the tags are copied out before the
// kernel's array is released. A failed query gives an empty list, so callers simply loop zero
// times.
std::vector<ZORQMILTag> listOf(ZORQMILResult (*query)(ZORQMILTag, int*, ZORQMILTag**), ZORQMILTag entity) {
  int n = 0;
  ZORQMILTag* tags = nullptr;
  std::vector<ZORQMILTag> list;
  if (query(entity, &n, &tags) != ZORQMIL_OK) return list;
  list.assign(tags, tags + n);
  ZORQMILMemoryRelease(tags);
  return list;
}

std::vector<ZORQMILTag> coedgesOf(ZORQMILTag face) {
  std::vector<ZORQMILTag> coedges;
  for (ZORQMILTag loop : listOf(ZORQMILFaceGetLoops, face))
    for (ZORQMILTag coedge : listOf(ZORQMILLoopGetCoedges, loop)) coedges.push_back(coedge);
  return coedges;
}

}  // namespace

double amountOf(ZORQMILTag body) {
  const ZORQMILTplgyMassPropsOpt options;
  double amount = 0.0, mass = 0.0, centre[3], inertia[9], periphery = 0.0;
  ZORQMILGetMassProps(1, &body, 0.0, &options, &amount, &mass, centre, inertia, &periphery, true);
  return amount;
}

bool isValid(ZORQMILTag body) {
  const ZORQMILBodyCheckOpt options;
  int count = 0;
  ZORQMILCheckError* faults = nullptr;
  const ZORQMILResult result = ZORQMILCheckBody(body, &options, &count, &faults);
  if (faults) ZORQMILArrayDelete(faults);
  // An empty fault list alone is not enough: a check that could not run also counts as invalid.
  return result == ZORQMIL_OK && count == 0;
}

ZORQMILTag surfaceOf(ZORQMILTag face) {
  ZORQMILTag surface = 0;
  ZORQMILFaceGetSurface(face, &surface);
  return surface;
}

bool senseOf(ZORQMILTag face) {
  ZORQMILTag surface = 0;
  bool sense = true;
  ZORQMILFaceGetOrientedSurface(face, &surface, &sense);
  return sense;
}

ZORQMILSpan surfaceSpan(ZORQMILTag surface) {
  ZORQMILSpan span;
  ZORQMILSurfaceGetSpan(surface, &span);
  return span;
}

ZORQMILSpan faceSpan(ZORQMILTag face) {
  ZORQMILSpan span;
  ZORQMILFaceGetSpan(face, &span);
  return span;
}

// The limit is absolute, in parameter units, and holds for each bound. Two equal infinite bounds
// do not agree, since their difference is NaN.
bool spansAgree(const ZORQMILSpan& a, const ZORQMILSpan& b) {
  constexpr double close = 1e-9;
  return std::fabs(a.umin - b.umin) < close && std::fabs(a.umax - b.umax) < close &&
         std::fabs(a.vmin - b.vmin) < close && std::fabs(a.vmax - b.vmax) < close;
}

ZORQMILTag halfSheet(ZORQMILTag surface) {
  ZORQMILSpan span = surfaceSpan(surface);
  span.umin = std::max(span.umin, 0.0);
  // Uses the umin already raised to 0, so the order matters. A range from -π to π becomes 0 to
  // π/2. A range longer than 2π is cut to 2π before halving, so 0 to 8 gives 0 to π.
  span.umax = 0.5 * (span.umin + std::min(span.umax, span.umin + 2.0 * std::numbers::pi));
  span.vmin = std::max(span.vmin, 0.0);
  span.vmax = std::min(span.vmax, span.vmin + 1.0);
  ZORQMILTag body = 0;
  ZORQMILSurfaceMakeSheetBody(surface, &span, &body);
  return body;
}

// The poles lie on the circle but the surface runs inside it: at a knot the cubic weighs three
// neighbouring poles 1:4:1, which puts it at about 0.902 of the radius.
ZORQMILTag makePeriodicBSpline(double radius) {
  constexpr int poles = 8;
  std::vector<double> vertices;
  for (double z : {0.0, 1.0})
    for (int i = 0; i < poles; ++i) {
      const double angle = 2.0 * std::numbers::pi * i / poles;
      // Poles go in row by row, u fastest: the eight at z = 0, then the eight at z = 1.
      vertices.insert(vertices.end(), {radius * std::cos(angle), radius * std::sin(angle), z});
    }
  std::vector<double> uKnots;
  // Nine even knots, 0 to 8, for eight poles; the first pole is not repeated to close the surface.
  for (int i = 0; i <= poles; ++i) uKnots.push_back(i);
  const double vKnots[] = {0.0, 0.0, 1.0, 1.0};
  ZORQMILTag surface = 0;
  ZORQMILCreateBSplSurface_2(3, 4, 2, poles, 2, vertices.data(), uKnots.data(), vKnots, true, false, &surface);
  return surface;
}

// The edge at v = 1 is 0.00001 long against 1 at v = 0, so it is very short but still not a point.
ZORQMILTag makeDegenerateBSpline() {
  // The edge v = 1 has nearly collapsed.
  const double vertices[] = {0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.5, 1.0, 0.0, 0.50001, 1.0, 0.0};
  const double knots[] = {0.0, 0.0, 1.0, 1.0};
  ZORQMILTag surface = 0;
  ZORQMILCreateBSplSurface_2(3, 2, 2, 2, 2, vertices, knots, knots, false, false, &surface);
  return surface;
}

ZORQMILTag makeOffset(ZORQMILTag base, double distance) {
  ZORQMILTag surface = 0;
  ZORQMILCreateOffsetSurface(distance, base, &surface);
  return surface;
}

ZORQMILTag makeSpunCircle() {
  ZORQMILCircleDef circle;
  circle.centre = {2.0, 0.0, 0.0};
  // The axis along y lays the circle in the xz plane. It spans x from 1.5 to 2.5 and so stays
  // clear of the z axis.
  circle.axis = {0.0, 1.0, 0.0};
  circle.refDirection = {1.0, 0.0, 0.0};
  circle.radius = 0.5;
  ZORQMILTag profile = 0;
  ZORQMILCreateCircle(&circle, &profile);
  ZORQMILSpunSurfaceDef spun;
  spun.profile = profile;
  ZORQMILTag surface = 0;
  ZORQMILCreateSpunSurface(&spun, &surface);
  // The profile must outlive the creation call, which reads it through its tag.
  ZORQMILDeleteEntity(1, &profile);
  return surface;
}

// The shape is a cylinder of radius 2 and height 1, but held as a spun spline instead of an
// analytic cylinder.
ZORQMILTag makeSpunLine() {
  const double vertices[] = {2.0, 0.0, 0.0, 2.0, 0.0, 1.0};
  const double knots[] = {0.0, 0.0, 1.0, 1.0};
  ZORQMILTag profile = 0;
  ZORQMILCreateBSplineCurve_2(3, 2, 2, vertices, knots, false, &profile);
  ZORQMILSpunSurfaceDef spun;
  spun.profile = profile;
  ZORQMILTag surface = 0;
  ZORQMILCreateSpunSurface(&spun, &surface);
  ZORQMILDeleteEntity(1, &profile);
  return surface;
}

ZORQMILTag makeSweptPeriodicProfile() {
  constexpr int poles = 8;
  std::vector<double> vertices;
  for (int i = 0; i < poles; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / poles;
    vertices.insert(vertices.end(), {std::cos(angle), std::sin(angle), 0.0});
  }
  std::vector<double> knots;
  for (int i = 0; i <= poles; ++i) knots.push_back(i);
  ZORQMILTag profile = 0;
  ZORQMILCreateBSplineCurve_2(3, 4, poles, vertices.data(), knots.data(), true, &profile);
  ZORQMILSweptSurfaceDef swept;
  swept.profile = profile;
  ZORQMILTag surface = 0;
  ZORQMILCreateSweptSurface(&swept, &surface);
  return surface;
}

ZORQMILTag makeFlatBSpline() {
  const double vertices[] = {0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 1.0, 1.0, 0.0};
  const double knots[] = {0.0, 0.0, 1.0, 1.0};
  ZORQMILTag surface = 0;
  ZORQMILCreateBSplSurface_2(3, 2, 2, 2, 2, vertices, knots, knots, false, false, &surface);
  return surface;
}

ZORQMILTag makeShiftedPlane(double height) {
  ZORQMILPlaneDef plane;
  plane.basis.location = {0.0, 0.0, height};
  ZORQMILTag surface = 0;
  ZORQMILCreatePlane(&plane, &surface);
  return surface;
}

void makeEdgesTolerant(ZORQMILTag face) {
  const ZORQMILTag surface = surfaceOf(face);
  for (ZORQMILTag coedge : coedgesOf(face)) {
    ZORQMILTag curve = 0, edge = 0;
    int curveClass = 0;
    ZORQMILVector ends[2];
    ZORQMILDomain interval;
    bool sense = true;
    // The edge's geometry is read here, before the end of the loop deletes it.
    ZORQMILCoedgeGetGeom(coedge, true, &curve, &curveClass, ends, &interval, &sense);
    int n = 0;
    ZORQMILTag* pieces = nullptr;
    if (ZORQMILCreatePCurveFromCurveAndSurface(curve, &interval, surface, false, sense, 1e-6, &n, &pieces) !=
            ZORQMIL_OK ||
        n != 1)
      continue;
    // The coedge takes the new parameter curve's own domain, not the interval of the curve it came
    // from.
    ZORQMILDomain domain;
    ZORQMILGetCurveDomain(pieces[0], &domain);
    ZORQMILCoedgesAttachCurves(1, &coedge, pieces, &domain);
    ZORQMILMemoryRelease(pieces);
    ZORQMILCoedgeGetEdge(coedge, &edge);
    ZORQMILTplgyDeleteGeom(edge);
  }
}

// Keeps one entry for each coedge, in loop order; an entry stays 0 where the kernel writes no
// curve.
std::vector<ZORQMILTag> coedgeCurves(ZORQMILTag face) {
  std::vector<ZORQMILTag> curves;
  for (ZORQMILTag coedge : coedgesOf(face)) {
    ZORQMILTag curve = 0;
    ZORQMILCoedgeGetCurve(coedge, &curve);
    curves.push_back(curve);
  }
  return curves;
}

// Each other character becomes one underscore, so "torus, r=2" gives "torus__r_2". Descriptions
// that differ only in punctuation collide, and gtest needs unique names. The cast keeps negative
// char values out of isalnum, where they are undefined.
std::string testName(const std::string& description) {
  std::string name;
  for (char c : description) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace jgeneric::testing

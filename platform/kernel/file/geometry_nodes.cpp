/*
 * Flattens curves and surfaces that refer to each other into a list of plain nodes, and builds
 * them again from it. NodeWriter::add() stores the children of a node before the node itself, so
 * makePayloads() can work in one forward pass, finding each child among the payloads already made.
 * Children are named by their place in the list, counted from 1. The layout of each class's
 * integers and numbers is set by add() and read back by curveOf() and surfaceOf() or the B-spline
 * makers, so both sides must change together.
 */
#include "file/geometry_nodes.h"

#include <cmath>

#include "file/archive.h"
#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/derived_curves.h"
#include "geometry/procedural_surfaces.h"

namespace kernel::partfile {

namespace {

// An intersection curve's chart is checked against both surfaces again on reading. The file does
// not say how closely it was made, so the check allows more than any tolerance the kernel uses.
constexpr double kIntersectionReadTolerance = 1e-5;
// The highest degree Open CASCADE evaluates; checked here, before any count is worked out from it.
constexpr int kMostDegree = 25;

void degreeWithin(int degree) {
  if (degree < 1 || degree > kMostDegree) throw Malformed{};
}

void put(std::vector<double>& out, const Vec3& v) { out.insert(out.end(), {v.x, v.y, v.z}); }
// Nine numbers: location, z, x. The y direction is not stored, and Values::frame reads the three
// in this order.
void put(std::vector<double>& out, const Frame& f) { put(out, f.location()), put(out, f.z()), put(out, f.x()); }

GeometryNode node(ClassCode cls) {
  GeometryNode n;
  n.cls = cls;
  return n;
}

// ---- Reading a node's values in its layout.

// The makers make directions unit again, which can move a last bit of a direction that is unit
// already. So that a model read saves to the same file, a direction is handed to them as the
// value among the stored one and its neighbours one unit in the last place away that they turn
// into exactly the stored one (the stored one itself when there is none).
template <class Normalise>
Vec3 preimage(const Vec3& stored, Normalise normalise) {
  // The comparison is exact, so a direction that survives normalising unchanged is handed on as it
  // is.
  if (normalise(stored) == stored) return stored;
  // k holds one base-3 digit for each coordinate, and digits 0, 1 and 2 mean one step down, none
  // and one step up. For k = 5 the digits are 2, 1, 0: x goes up, y stays, z goes down. k = 13 is
  // the stored value itself.
  for (int k = 0; k < 27; ++k) {
    auto nudge = [](double x, int step) { return step == 0 ? x : std::nextafter(x, step > 0 ? INFINITY : -INFINITY); };
    const Vec3 candidate{nudge(stored.x, k % 3 - 1), nudge(stored.y, k / 3 % 3 - 1), nudge(stored.z, k / 9 - 1)};
    if (normalise(candidate) == stored) return candidate;
  }
  return stored;
}

// This helps only where the maker normalises with the same unit(); otherwise the value found need
// not lead back to the stored one.
Vec3 unitPreimage(const Vec3& stored) {
  return preimage(stored, [](const Vec3& v) { return unit(v); });
}

// A cursor over a node's numbers that throws Malformed when they run out. It keeps a reference, so
// the node must outlive it.
class Values {
 public:
  explicit Values(const GeometryNode& n) : n_(n) {}
  double number() {
    if (at_ >= n_.numbers.size()) throw Malformed{};
    return n_.numbers[at_++];
  }
  Vec3 vec() {
    // Separate declarations fix the reading order x, y, z; calls made as function arguments could
    // run in any order.
    double x = number(), y = number(), z = number();
    return {x, y, z};
  }
  Frame frame() {
    // z is settled before x, because the frame built from both decides what x becomes.
    const Vec3 l = vec(), z = unitPreimage(vec()), storedX = vec();
    // The x direction is tried through a whole Frame, since its final value depends on z as well
    // as on the vector given.
    const Vec3 x = preimage(storedX, [&](const Vec3& v) { return Frame(l, z, v).x(); });
    Frame f(l, z, x);
    if (!f.valid()) throw Malformed{};
    return f;
  }
  std::vector<double> numbers(std::size_t n) {
    // Compared by subtraction, since at_ + n could wrap for a large n; at_ never exceeds the size.
    if (n > n_.numbers.size() - at_) throw Malformed{};
    std::vector<double> out(n_.numbers.begin() + std::ptrdiff_t(at_), n_.numbers.begin() + std::ptrdiff_t(at_ + n));
    at_ += n;
    return out;
  }
  std::vector<double> rest() { return numbers(n_.numbers.size() - at_); }
  // Numbers left over mean that the node does not match the layout of its class.
  void done() const {
    if (at_ != n_.numbers.size()) throw Malformed{};
  }

 private:
  const GeometryNode& n_;
  std::size_t at_ = 0;
};

// Turns a maker's null result into Malformed, so no null payload is passed on.
template <class T>
T made(T payload) {
  if (!payload) throw Malformed{};
  return payload;
}

// The counts must match exactly. This comes before children are indexed, so n.children[0] and its
// neighbours exist.
void childCount(const GeometryNode& n, std::size_t count, std::size_t integers) {
  if (n.children.size() != count || n.integers.size() != integers) throw Malformed{};
}

// Refusing values other than 0 and 1 gives each flag one stored form, the one add() writes.
bool flagValue(int v) {
  if (v != 0 && v != 1) throw Malformed{};
  return v == 1;
}

// The integers are degree, coordinates, two flags and then the multiplicities. There is one knot
// for each multiplicity, and the remaining numbers are vertices: with integers 3, 3, 0, 0, 4, 4
// and fourteen numbers, two are knots and twelve belong to the vertices.
std::shared_ptr<const BSplineCurve> makeBSplineCurve(const GeometryNode& n) {
  if (n.children.size() != 0 || n.integers.size() < 4) throw Malformed{};
  BSplineCurveRecord r;
  r.degree = n.integers[0];
  degreeWithin(r.degree);
  r.coordinates = n.integers[1];
  r.rational = flagValue(n.integers[2]);
  r.periodic = flagValue(n.integers[3]);
  r.multiplicities.assign(n.integers.begin() + 4, n.integers.end());
  Values v(n);
  r.knots = v.numbers(r.multiplicities.size());
  r.vertices = v.rest();
  return made(BSplineCurve::make(r).curve);
}

SurfaceRef makeBSplineSurface(const GeometryNode& n) {
  if (n.children.size() != 0 || n.integers.size() < 8) throw Malformed{};
  BSplineSurfaceRecord r;
  r.uDegree = n.integers[0], r.vDegree = n.integers[1];
  degreeWithin(r.uDegree), degreeWithin(r.vDegree);
  r.uCount = n.integers[2], r.vCount = n.integers[3];
  r.rational = flagValue(n.integers[4]);
  r.uPeriodic = flagValue(n.integers[5]), r.vPeriodic = flagValue(n.integers[6]);
  // Marks where the u multiplicities end and those of v begin. With twelve integers and a value of
  // 2, places 8 and 9 belong to u, 10 and 11 to v.
  const int uKnots = n.integers[7];
  // The bound keeps the iterators below inside the list; the negative case is tested before the
  // cast, which would make it huge.
  if (uKnots < 0 || std::size_t(uKnots) > n.integers.size() - 8) throw Malformed{};
  r.uMultiplicities.assign(n.integers.begin() + 8, n.integers.begin() + 8 + uKnots);
  r.vMultiplicities.assign(n.integers.begin() + 8 + uKnots, n.integers.end());
  if (r.uCount < 1 || r.vCount < 1) throw Malformed{};
  Values v(n);
  r.uKnots = v.numbers(r.uMultiplicities.size());
  r.vKnots = v.numbers(r.vMultiplicities.size());
  r.vertices = v.rest();
  return made(BSplineSurface::make(r).surface);
}

}  // namespace

// ---- Writing

int NodeWriter::store(const void* payload, GeometryNode n) {
  // The number is the size after the append, so the first node is 1. Payloads are known by address
  // and must stay alive as long as the writer is used, or a new object at an old address would be
  // taken for the earlier one.
  nodes.push_back(std::move(n));
  return written_[payload] = int(nodes.size());
}

int NodeWriter::add(const CurveRef& curve) {
  if (!curve) throw NotWritable{};
  // Sharing goes by object, not by value: two equal curves at different addresses become two
  // nodes.
  if (auto it = written_.find(curve.get()); it != written_.end()) return it->second;
  const Curve* c = curve.get();
  // The node is built in a local and stored only at the end. The calls to add() for its children
  // grow `nodes`, which could move its elements, and the children have to come first.
  GeometryNode n = node(c->classCode());
  if (auto* line = dynamic_cast<const Line*>(c)) {
    put(n.numbers, line->location()), put(n.numbers, line->direction());
  } else if (auto* circle = dynamic_cast<const Circle*>(c)) {
    put(n.numbers, circle->frame()), n.numbers.push_back(circle->radius());
  } else if (auto* ellipse = dynamic_cast<const Ellipse*>(c)) {
    put(n.numbers, ellipse->frame());
    n.numbers.insert(n.numbers.end(), {ellipse->majorRadius(), ellipse->minorRadius()});
  } else if (auto* spline = dynamic_cast<const BSplineCurve*>(c)) {
    const BSplineCurveRecord r = spline->record();
    n.integers = {r.degree, r.coordinates, r.rational ? 1 : 0, r.periodic ? 1 : 0};
    n.integers.insert(n.integers.end(), r.multiplicities.begin(), r.multiplicities.end());
    n.numbers = r.knots;
    n.numbers.insert(n.numbers.end(), r.vertices.begin(), r.vertices.end());
  } else if (auto* sp = dynamic_cast<const SurfaceParameterCurve*>(c)) {
    // A braced list is evaluated left to right, so the surface is numbered before the curve and
    // the node order is the same on each save.
    n.children = {add(sp->surface()), add(sp->curve2d())};
  } else if (auto* trimmed = dynamic_cast<const TrimmedCurve*>(c)) {
    n.children = {add(trimmed->basis())};
    n.numbers = {trimmed->interval().low, trimmed->interval().high};
  } else if (auto* meet = dynamic_cast<const IntersectionCurve*>(c)) {
    // The chart becomes a node of its own, in third place, where curveOf() requires a B-spline
    // curve.
    n.children = {add(meet->first()), add(meet->second()), add(CurveRef(meet->chart()))};
  } else {
    throw NotWritable{};
  }
  return store(c, std::move(n));
}

int NodeWriter::add(const SurfaceRef& surface) {
  if (!surface) throw NotWritable{};
  if (auto it = written_.find(surface.get()); it != written_.end()) return it->second;
  const Surface* s = surface.get();
  GeometryNode n = node(s->classCode());
  if (auto* plane = dynamic_cast<const Plane*>(s)) {
    put(n.numbers, plane->frame());
  } else if (auto* cylinder = dynamic_cast<const Cylinder*>(s)) {
    put(n.numbers, cylinder->frame()), n.numbers.push_back(cylinder->radius());
  } else if (auto* cone = dynamic_cast<const Cone*>(s)) {
    put(n.numbers, cone->frame()), n.numbers.insert(n.numbers.end(), {cone->radius(), cone->halfAngle()});
  } else if (auto* sphere = dynamic_cast<const Sphere*>(s)) {
    put(n.numbers, sphere->frame()), n.numbers.push_back(sphere->radius());
  } else if (auto* torus = dynamic_cast<const Torus*>(s)) {
    put(n.numbers, torus->frame()), n.numbers.insert(n.numbers.end(), {torus->majorRadius(), torus->minorRadius()});
  } else if (auto* spline = dynamic_cast<const BSplineSurface*>(s)) {
    const BSplineSurfaceRecord r = spline->record();
    // The number of u knots is stored because both sets of multiplicities share one list; the v
    // count is what remains.
    n.integers = {r.uDegree,           r.vDegree,           r.uCount, r.vCount, r.rational ? 1 : 0, r.uPeriodic ? 1 : 0,
                  r.vPeriodic ? 1 : 0, int(r.uKnots.size())};
    n.integers.insert(n.integers.end(), r.uMultiplicities.begin(), r.uMultiplicities.end());
    n.integers.insert(n.integers.end(), r.vMultiplicities.begin(), r.vMultiplicities.end());
    n.numbers = r.uKnots;
    n.numbers.insert(n.numbers.end(), r.vKnots.begin(), r.vKnots.end());
    n.numbers.insert(n.numbers.end(), r.vertices.begin(), r.vertices.end());
  } else if (auto* offset = dynamic_cast<const OffsetSurface*>(s)) {
    n.children = {add(offset->base())};
    n.numbers = {offset->offset()};
  } else if (auto* swept = dynamic_cast<const SweptSurface*>(s)) {
    n.children = {add(swept->profile())};
    put(n.numbers, swept->direction());
  } else if (auto* spun = dynamic_cast<const SpunSurface*>(s)) {
    n.children = {add(spun->profile())};
    put(n.numbers, spun->axisPoint()), put(n.numbers, spun->axis());
  } else if (auto* blend = dynamic_cast<const BlendSurface*>(s)) {
    n.children = {add(blend->first()), add(blend->second()), add(blend->spine())};
    n.numbers = {blend->radius()};
  } else {
    throw NotWritable{};
  }
  return store(s, std::move(n));
}

// ---- Reading

namespace {

// Children come before their parents (the schema checked it): a child is found among the earlier payloads.
const CurveRef& curveChild(const std::vector<Payload>& earlier, int child) {
  // Children are counted from 1, the vector from 0. A child that is a surface has no curve here
  // and is refused.
  const CurveRef& c = earlier[std::size_t(child - 1)].curve;
  if (!c) throw Malformed{};
  return c;
}

const SurfaceRef& surfaceChild(const std::vector<Payload>& earlier, int child) {
  const SurfaceRef& s = earlier[std::size_t(child - 1)].surface;
  if (!s) throw Malformed{};
  return s;
}

CurveRef curveOf(const GeometryNode& n, Values& v, const std::vector<Payload>& earlier) {
  switch (n.cls) {
    case ZORQMIL_CLASS_LINE: {
      childCount(n, 0, 0);
      // Only the direction is adjusted for normalising; the location is used as stored.
      Vec3 l = v.vec(), d = unitPreimage(v.vec());
      return made(Line::make(l, d));
    }
    case ZORQMIL_CLASS_CIRCLE: {
      childCount(n, 0, 0);
      // The frame is read in a statement of its own because it precedes the radius in the list,
      // and function arguments have no fixed order of evaluation.
      Frame f = v.frame();
      return made(Circle::make(f, v.number()));
    }
    case ZORQMIL_CLASS_ELLIPSE: {
      childCount(n, 0, 0);
      Frame f = v.frame();
      double r1 = v.number(), r2 = v.number();
      return made(Ellipse::make(f, r1, r2));
    }
    case ZORQMIL_CLASS_BCURVE: return makeBSplineCurve(n);
    case ZORQMIL_CLASS_SP_CURVE:
      childCount(n, 2, 0);
      return made(
          SurfaceParameterCurve::make(surfaceChild(earlier, n.children[0]), curveChild(earlier, n.children[1])));
    case ZORQMIL_CLASS_TRIMMED_CURVE: {
      childCount(n, 1, 0);
      Interval i;
      i.low = v.number(), i.high = v.number();
      if (!std::isfinite(i.low) || !std::isfinite(i.high)) throw Malformed{};
      return made(TrimmedCurve::make(curveChild(earlier, n.children[0]), i));
    }
    case ZORQMIL_CLASS_INTERSECTION_CURVE: {
      childCount(n, 3, 0);
      // The cast gives null for a curve of another class, which the next line refuses.
      auto chart = std::dynamic_pointer_cast<const BSplineCurve>(curveChild(earlier, n.children[2]));
      if (!chart) throw Malformed{};
      return made(IntersectionCurve::make(surfaceChild(earlier, n.children[0]), surfaceChild(earlier, n.children[1]),
                                          chart, kIntersectionReadTolerance));
    }
    default: throw Malformed{};
  }
}

SurfaceRef surfaceOf(const GeometryNode& n, Values& v, const std::vector<Payload>& earlier) {
  switch (n.cls) {
    case ZORQMIL_CLASS_PLANE: childCount(n, 0, 0); return made(Plane::make(v.frame()));
    case ZORQMIL_CLASS_CYLINDER: {
      childCount(n, 0, 0);
      Frame f = v.frame();
      return made(Cylinder::make(f, v.number()));
    }
    case ZORQMIL_CLASS_CONE: {
      childCount(n, 0, 0);
      Frame f = v.frame();
      double rho = v.number(), alpha = v.number();
      return made(Cone::make(f, rho, alpha));
    }
    case ZORQMIL_CLASS_SPHERE: {
      childCount(n, 0, 0);
      Frame f = v.frame();
      return made(Sphere::make(f, v.number()));
    }
    case ZORQMIL_CLASS_TORUS: {
      childCount(n, 0, 0);
      Frame f = v.frame();
      double major = v.number(), minor = v.number();
      return made(Torus::make(f, major, minor));
    }
    case ZORQMIL_CLASS_BSURFACE: return makeBSplineSurface(n);
    case ZORQMIL_CLASS_OFFSET_SURFACE:
      childCount(n, 1, 0);
      // Only one argument reads from `v`, so the order in which the arguments are evaluated does
      // not matter.
      return made(OffsetSurface::make(surfaceChild(earlier, n.children[0]), v.number()));
    case ZORQMIL_CLASS_SWEPT_SURFACE: {
      childCount(n, 1, 0);
      Vec3 w = unitPreimage(v.vec());
      return made(SweptSurface::make(curveChild(earlier, n.children[0]), w));
    }
    case ZORQMIL_CLASS_SPUN_SURFACE: {
      childCount(n, 1, 0);
      // The axis point comes first and is taken as stored; only the axis direction is normalised.
      Vec3 a0 = v.vec(), a = unitPreimage(v.vec());
      return made(SpunSurface::make(curveChild(earlier, n.children[0]), a0, a));
    }
    case ZORQMIL_CLASS_BLEND_SURFACE:
      childCount(n, 3, 0);
      return made(BlendSurface::make(surfaceChild(earlier, n.children[0]), surfaceChild(earlier, n.children[1]),
                                     curveChild(earlier, n.children[2]), v.number()));
    default: throw Malformed{};
  }
}

}  // namespace

std::vector<Payload> makePayloads(const std::vector<GeometryNode>& nodes) {
  std::vector<Payload> out;
  // `out` doubles as the list of earlier payloads. The references that curveChild() and
  // surfaceChild() give into it are used up before the push_back below.
  out.reserve(nodes.size());
  for (const GeometryNode& n : nodes) {
    // NaNs and infinities are refused for every class before a maker sees them.
    for (double x : n.numbers)
      if (!std::isfinite(x)) throw Malformed{};
    Values v(n);
    // One of the two members is set and the other stays null, which is how the child lookups tell
    // a curve from a surface.
    Payload p;
    if (isCurveClass(n.cls))
      p.curve = curveOf(n, v, out);
    else
      p.surface = surfaceOf(n, v, out);
    // The B-spline makers read through a cursor of their own and take all the numbers, so `v` is
    // still at the start for them and done() would refuse a good node.
    if (n.cls != ZORQMIL_CLASS_BCURVE && n.cls != ZORQMIL_CLASS_BSURFACE) v.done();
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace kernel::partfile

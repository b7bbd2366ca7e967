// Points, lines, circles, ellipses and trimmed curves: creation and their records.
#include "jmil/curve.h"
#include "api/geometry_entities.h"
#include "api/session_checks.h"
#include "geometry/analytic_curves.h"
#include "geometry/derived_curves.h"

namespace kernel {

namespace {

// Narrows a curve to the class a record function reads. The cast gives null for a curve of another
// class, so asking for the line record of a circle is refused with the wrong-class code.
template <class C>
std::shared_ptr<const C> needCurveOf(const Store& store, int tag) {
  auto curve = std::dynamic_pointer_cast<const C>(needCurve(store, tag));
  if (!curve) refuse(ZORQMIL_ERR_WRONG_CLASS);
  return curve;
}

// The make functions of lines, circles and ellipses report an unusable definition by returning
// null. It is turned into a refusal here, before an entity is created. Trimmed curves don't come
// this way, because they have more than one refusal code.
template <class C>
int createMade(Store& store, std::shared_ptr<const C> curve) {
  if (!curve) refuse(ZORQMIL_ERR_BAD_VALUE);
  return createCurveEntity(store, curve);
}

// Why a trimmed curve of the basis over the interval cannot be made.
ZORQMILResult trimRefusal(const Curve& basis, const Interval& interval) {
  // Called only after TrimmedCurve::make has failed, to find the code. The negated test also
  // catches NaN ends. On a bounded, non-periodic basis over 0 to 1, the interval 2 to 2 is a bad
  // interval, while 0.5 to 2 is outside the domain.
  if (!(interval.high > interval.low)) return ZORQMIL_ERR_BAD_INTERVAL;
  if (!insideRange(basis.range(), interval)) return ZORQMIL_ERR_OUTSIDE_DOMAIN;
  // Both interval tests passed, so the cause lies elsewhere and only the general code is left.
  return ZORQMIL_ERR_BAD_VALUE;
}

}  // namespace

}  // namespace kernel

using namespace kernel;

ZORQMILResult ZORQMILCreatePoint(const ZORQMILPointDef* def, ZORQMILTag* point) {
  return change("ZORQMILCreatePoint", [&](Session& s) {
    needPointer(def);
    needPointer(point);
    // One NaN or infinite coordinate is enough to refuse the point.
    if (!isFinite({def->x, def->y, def->z})) refuse(ZORQMIL_ERR_BAD_VALUE);
    *point = createPoint(s.store, {def->x, def->y, def->z});
  });
}

ZORQMILResult ZORQMILGetPoint(ZORQMILTag point, ZORQMILPointDef* def) {
  return query("ZORQMILGetPoint", [&](Session& s) {
    needPointer(def);
    // The point is read into a local first, so a refusal for a bad tag leaves the caller's record
    // untouched.
    const Vec3 p = needPoint(s.store, point);
    *def = {p.x, p.y, p.z};
  });
}

ZORQMILResult ZORQMILCreateLine(const ZORQMILLineDef* def, ZORQMILTag* curve) {
  return change("ZORQMILCreateLine", [&](Session& s) {
    needPointer(def);
    needPointer(curve);
    *curve = createMade(s.store, Line::make(toVec(def->location), toVec(def->direction)));
  });
}

ZORQMILResult ZORQMILCreateCircle(const ZORQMILCircleDef* def, ZORQMILTag* curve) {
  return change("ZORQMILCreateCircle", [&](Session& s) {
    needPointer(def);
    needPointer(curve);
    const Frame frame(toVec(def->centre), toVec(def->axis), toVec(def->refDirection));
    *curve = createMade(s.store, Circle::make(frame, def->radius));
  });
}

ZORQMILResult ZORQMILCreateEllipse(const ZORQMILEllipseDef* def, ZORQMILTag* curve) {
  return change("ZORQMILCreateEllipse", [&](Session& s) {
    needPointer(def);
    needPointer(curve);
    // The major direction takes the place that refDirection has for a circle, so the frame's x
    // axis runs along the major radius. ZORQMILGetEllipse relies on this when it returns f.x() as
    // the major direction.
    const Frame frame(toVec(def->centre), toVec(def->axis), toVec(def->majorDirection));
    *curve = createMade(s.store, Ellipse::make(frame, def->majorRadius, def->minorRadius));
  });
}

ZORQMILResult ZORQMILGetLine(ZORQMILTag curve, ZORQMILLineDef* def) {
  return query("ZORQMILGetLine", [&](Session& s) {
    needPointer(def);
    const auto line = needCurveOf<Line>(s.store, curve);
    *def = {toVector(line->location()), toVector(line->direction())};
  });
}

ZORQMILResult ZORQMILGetCircle(ZORQMILTag curve, ZORQMILCircleDef* def) {
  return query("ZORQMILGetCircle", [&](Session& s) {
    needPointer(def);
    const auto circle = needCurveOf<Circle>(s.store, curve);
    // The axis and reference direction returned are the frame's z and x axes, not a stored copy of
    // the definition the circle was created from.
    const Frame& f = circle->frame();
    *def = {toVector(f.location()), toVector(f.z()), toVector(f.x()), circle->radius()};
  });
}

ZORQMILResult ZORQMILGetEllipse(ZORQMILTag curve, ZORQMILEllipseDef* def) {
  return query("ZORQMILGetEllipse", [&](Session& s) {
    needPointer(def);
    const auto ellipse = needCurveOf<Ellipse>(s.store, curve);
    const Frame& f = ellipse->frame();
    *def = {toVector(f.location()), toVector(f.z()), toVector(f.x()), ellipse->majorRadius(), ellipse->minorRadius()};
  });
}

ZORQMILResult ZORQMILCreateTrimCurve(ZORQMILTag basis, const ZORQMILDomain* interval, ZORQMILTag* trimmed) {
  return change("ZORQMILCreateTrimCurve", [&](Session& s) {
    needPointer(interval);
    needPointer(trimmed);
    const CurveRef b = needCurve(s.store, basis);
    // make gives null without a reason, so the same interval is passed to trimRefusal to choose
    // the code.
    const auto curve = TrimmedCurve::make(b, toInterval(*interval));
    if (!curve) refuse(trimRefusal(*b, toInterval(*interval)));
    // Runs on the bare curve, before an entity is created or the output written. The basis tag is
    // then handed over with the new entity, which is what lets ZORQMILGetTrimCurveData find it
    // again.
    applySessionChecks(s.store, *curve);
    *trimmed = createCurveEntity(s.store, curve, {basis});
  });
}

// The record comes from two places: the basis tag is entry 0 of what the entity was built on, and
// the limits come from the curve object itself.
ZORQMILResult ZORQMILGetTrimCurveData(ZORQMILTag trimmed, ZORQMILTrimCurveDef* def) {
  return query("ZORQMILGetTrimCurveData", [&](Session& s) {
    needPointer(def);
    const auto curve = needCurveOf<TrimmedCurve>(s.store, trimmed);
    *def = {builtOn(s.store, trimmed, 0), curve->interval().low, curve->interval().high};
  });
}

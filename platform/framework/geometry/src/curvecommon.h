// What a plane curve and a space curve do alike: the generic answers of a base curve that only knows how to
// evaluate, and the reparametrisation of a curve that places a base curve through a linear map.
#pragma once

#include "gk_domain.h"
#include "gk_linmap.h"
#include "sampling.h"
#include "splineconvert.h"
#include "zoriresult.h"

namespace zorq_geometry {

// The range to search when a curve gives none of its own.
template <typename Curve>
Gk_Domain searchRange(const Curve& curve) {
  Gk_Domain d = curve.getDomain();
  if (d.length() > 0.0) return d;
  d = curve.principalRange();
  return d.length() > 0.0 ? d : Gk_Domain(0.0, 1.0);
}

template <typename Curve, typename Point, typename Derivatives>
double invertBySampling(const Curve& curve, const Point& point, Derivatives* derivatives) {
  Gk_Domain d = searchRange(curve);
  double t = nearestParameter([&curve](double s) { return toVec(curve.eval(s)); }, d.low(), d.high(), toVec(point));
  if (derivatives) curve.eval(t, derivatives);
  return t;
}

// Moves point to its foot on the curve; true when that moved it.
template <typename Curve, typename Point>
bool snapToFoot(const Curve& curve, Point& point) {
  Point foot = curve.eval(curve.invert(point));
  bool moved = !(foot == point);
  point = foot;
  return moved;
}

template <typename Curve>
double sampledLength(const Curve& curve, const Gk_Domain& domain) {
  return polylineLength([&curve](double s) { return toVec(curve.eval(s)); }, domain.low(), domain.high());
}

template <typename Curve, typename Box>
ZORIResult sampledBox(const Curve& curve, const Gk_Domain& domain, Box& box) {
  box.Reset();
  bool ok = true;
  for (int i = 0; i <= SampleCount; ++i) ok = box.ExtendTo(curve.eval(domain.locate(double(i) / SampleCount))) && ok;
  return ok ? ZORIResult::Success : ZORIResult::Failure;
}

// Derivatives of the base curve become those of the placed curve: the chain rule's factor once per order.
template <typename Derivatives>
void reparametrise(const Gk_LinMap& map, Derivatives& derivatives) {
  double factor = 1.0 / map.factor();
  double scale = 1.0;
  for (int i = 1; i < derivatives.size(); ++i) {
    scale *= factor;
    derivatives[i] = scale * derivatives[i];
  }
}

// Hands a placed curve's base to a callback, with the placement composed into the callback's map.
template <typename Base, typename Callback>
void traversePlaced(const Base& base, const Gk_LinMap& map, Callback* callback) {
  if (!callback || !base.IsValid()) return;
  Gk_LinMap outer = callback->getMap();
  outer.compose(map, false);
  callback->setMap(outer);
  base->traverse(callback);
}

}  // namespace zorq_geometry

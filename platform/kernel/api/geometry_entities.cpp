/*
 * Turns curve and surface payloads into store entities and finds the payloads again by tag,
 * refusing tags that do not fit. Creation and the part helpers call each other: an entity made
 * without given uses first gets entities for the pieces it is built on, and those for theirs, down
 * to geometry with no parts. The order in which the helpers list the parts is the order `builtOn`
 * indexes later.
 */
#include "api/geometry_entities.h"

#include <cstring>

#include "geometry/derived_curves.h"
#include "geometry/procedural_surfaces.h"

namespace kernel {

namespace {

// Called only after a lookup failed; the class tells a dead tag from a live entity of another
// kind.
[[noreturn]] void refuseLookup(const Store& store, int tag) {
  refuse(store.classOf(tag) == ZORQMIL_CLASS_NONE ? ZORQMIL_ERR_NOT_AN_ENTITY : ZORQMIL_ERR_WRONG_CLASS);
}

// Parts are made before their owner. A trimmed curve over an intersection curve yields the two
// surfaces, then the intersection, then the trimmed curve itself.
std::vector<int> curvePartEntities(Store& store, const Curve& curve) {
  if (const auto* trimmed = dynamic_cast<const TrimmedCurve*>(&curve))
    return {createCurveEntity(store, trimmed->basis())};
  if (const auto* onSurface = dynamic_cast<const SurfaceParameterCurve*>(&curve))
    return {createCurveEntity(store, onSurface->curve2d()), createSurfaceEntity(store, onSurface->surface())};
  if (const auto* intersection = dynamic_cast<const IntersectionCurve*>(&curve))
    return {createSurfaceEntity(store, intersection->first()), createSurfaceEntity(store, intersection->second())};
  return {};
}

std::vector<int> surfacePartEntities(Store& store, const Surface& surface) {
  if (const auto* offset = dynamic_cast<const OffsetSurface*>(&surface))
    return {createSurfaceEntity(store, offset->base())};
  if (const auto* swept = dynamic_cast<const SweptSurface*>(&surface))
    return {createCurveEntity(store, swept->profile())};
  if (const auto* spun = dynamic_cast<const SpunSurface*>(&surface)) return {createCurveEntity(store, spun->profile())};
  // Index 0 is the first surface, 1 the second and 2 the spine; reordering them would change what
  // `builtOn` answers.
  if (const auto* blend = dynamic_cast<const BlendSurface*>(&surface))
    return {createSurfaceEntity(store, blend->first()), createSurfaceEntity(store, blend->second()),
            createCurveEntity(store, blend->spine())};
  return {};
}

}  // namespace

ZORQMILParamDef toParamDef(const ParamRange& range) {
  ZORQMILParamDef p;
  p.low = range.interval.low;
  p.high = range.interval.high;
  p.lowKind = range.lowKind;
  p.highKind = range.highKind;
  p.periodicity = range.periodic ? ZORQMIL_PARAM_PERIODIC : ZORQMIL_PARAM_NOT_PERIODIC;
  p.period = range.periodic ? range.period() : 0.0;
  return p;
}

bool byteIsOne(const bool& flag) {
  unsigned char byte;
  // The byte is copied out because reading a bool that holds neither 0 nor 1 is undefined
  // behaviour.
  std::memcpy(&byte, &flag, 1);
  return byte == 1;
}

CurveRef needCurve(const Store& store, int tag) {
  CurveRef curve = curveOf(store, tag);
  if (!curve) refuseLookup(store, tag);
  return curve;
}

SurfaceRef needSurface(const Store& store, int tag) {
  SurfaceRef surface = surfaceOf(store, tag);
  if (!surface) refuseLookup(store, tag);
  return surface;
}

Vec3 needPoint(const Store& store, int tag) {
  const PointData* point = store.get<PointData>(tag);
  if (!point) refuseLookup(store, tag);
  return {point->position[0], point->position[1], point->position[2]};
}

int createCurveEntity(Store& store, const CurveRef& curve, std::vector<int> uses) {
  if (!curve) refuse(ZORQMIL_ERR_BAD_VALUE);
  // Uses given by the caller are taken as they are, so existing entities are shared and not made
  // again.
  if (uses.empty()) uses = curvePartEntities(store, *curve);
  return take(createCurve(store, curve->classCode(), curve, std::move(uses)));
}

int createSurfaceEntity(Store& store, const SurfaceRef& surface, std::vector<int> uses) {
  if (!surface) refuse(ZORQMIL_ERR_BAD_VALUE);
  if (uses.empty()) uses = surfacePartEntities(store, *surface);
  return take(createSurface(store, surface->classCode(), surface, std::move(uses)));
}

int builtOn(const Store& store, int tag, std::size_t i) {
  const std::vector<int>* uses = nullptr;
  if (const auto* c = store.get<CurveData>(tag)) uses = &c->uses;
  if (const auto* s = store.get<SurfaceData>(tag)) uses = &s->uses;
  // A tag that is neither curve nor surface, and an index past the end, both answer 0.
  return uses && i < uses->size() ? (*uses)[i] : 0;
}

Interval intervalOr(const ZORQMILDomain* given, const Curve& curve) {
  return given ? toInterval(*given) : curve.range().interval;
}

bool insideRange(const ParamRange& range, const Interval& interval) {
  if (range.periodic) return true;
  // The slack grows with the range but never drops below 1e-9: a length of 1000 allows 1e-6, a
  // length of 0.5 still 1e-9.
  const double tolerance = 1e-9 * std::max(1.0, range.interval.length());
  const bool lowOk = range.lowKind == ZORQMIL_LIMIT_UNBOUNDED || interval.low >= range.interval.low - tolerance;
  const bool highOk = range.highKind == ZORQMIL_LIMIT_UNBOUNDED || interval.high <= range.interval.high + tolerance;
  return lowOk && highOk;
}

}  // namespace kernel

// Curves and surfaces as entities: looking up their payloads, and making entities of new ones.
//
// A new derived curve or surface (trimmed, on a surface, offset, swept, spun, blend,
// intersection) uses the entities of what it is built on, so that its getters answer live
// tags: those the caller gave, or new entities made of its parts.
#pragma once

#include <cstddef>
#include <vector>

#include "api/call.h"
#include "api/output.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "jmil/values.h"
#include "store/geometry.h"

namespace kernel {

inline Vec3 toVec(const ZORQMILVector& v) { return {v.x, v.y, v.z}; }
inline ZORQMILVector toVector(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Interval toInterval(const ZORQMILDomain& d) { return {d.low, d.high}; }
inline ZORQMILDomain toDomain(const Interval& i) { return {i.low, i.high}; }
inline Span toSpan(const ZORQMILSpan& s) { return {{s.umin, s.umax}, {s.vmin, s.vmax}}; }
inline ZORQMILSpan toSpanRecord(const Span& s) { return {s.u.low, s.v.low, s.u.high, s.v.high}; }
ZORQMILParamDef toParamDef(const ParamRange& range);

// A flag byte of a caller's record: true only when it holds exactly 1.
bool byteIsOne(const bool& flag);

// The payload of a live curve or surface; refuses 63 for a dead tag, the wrong-class code for
// an entity of another class.
CurveRef needCurve(const Store& store, int tag);
SurfaceRef needSurface(const Store& store, int tag);
// The position of a live point entity.
Vec3 needPoint(const Store& store, int tag);

// A new entity of the payload's class. `uses` names the entities of what it is built on, in
// the order its getters answer them; when empty, entities are made of its parts.
int createCurveEntity(Store& store, const CurveRef& curve, std::vector<int> uses = {});
int createSurfaceEntity(Store& store, const SurfaceRef& surface, std::vector<int> uses = {});
// The i-th entity a curve or surface is built on, 0 when none.
int builtOn(const Store& store, int tag, std::size_t i);

// The interval given, or the curve's own domain when none is.
Interval intervalOr(const ZORQMILDomain* given, const Curve& curve);
// True when the interval lies in a bounded, non-periodic curve's range (ends within rounding).
bool insideRange(const ParamRange& range, const Interval& interval);

}  // namespace kernel

/*
 * Checks class codes and referenced tags, then hands a filled record to Store::create, which
 * issues the tag and indexes the uses; the lookups read the shared payload back out.
 */
#include "store/geometry.h"

namespace kernel {

namespace {

// Stops at the first bad tag, before anything is created, so a refused call leaves the store as it
// was. Tag 0 counts as dead; an empty list passes.
Error checkUses(const Store& store, const std::vector<int>& uses) {
  for (int t : uses) {
    if (!store.alive(t)) return Error::NotAnEntity;
    if (!isCurveClass(store.classOf(t)) && !isSurfaceClass(store.classOf(t))) return Error::WrongClass;
  }
  return Error::None;
}

}  // namespace

Result<int> createCurve(Store& store, ClassCode cls, std::shared_ptr<const Curve> curve, std::vector<int> uses) {
  if (!isCurveClass(cls)) return Error::WrongClass;
  if (Error e = checkUses(store, uses); e != Error::None) return e;
  return store.create(cls, CurveData{std::move(curve), std::move(uses)});
}

Result<int> createSurface(Store& store, ClassCode cls, std::shared_ptr<const Surface> surface, std::vector<int> uses) {
  if (!isSurfaceClass(cls)) return Error::WrongClass;
  if (Error e = checkUses(store, uses); e != Error::None) return e;
  return store.create(cls, SurfaceData{std::move(surface), std::move(uses)});
}

int createPoint(Store& store, const Coords3& position) {
  return store.create(ZORQMIL_CLASS_POINT, PointData{position});
}

int createTransform(Store& store, const Matrix4& matrix) {
  return store.create(ZORQMIL_CLASS_TRANSFORM, TransformData{matrix});
}

std::shared_ptr<const Curve> curveOf(const Store& store, int tag) {
  const CurveData* d = store.get<CurveData>(tag);
  // The returned copy shares ownership, so the geometry outlives the entity for as long as the
  // caller holds it.
  return d ? d->geometry : nullptr;
}

std::shared_ptr<const Surface> surfaceOf(const Store& store, int tag) {
  const SurfaceData* d = store.get<SurfaceData>(tag);
  return d ? d->geometry : nullptr;
}

}  // namespace kernel

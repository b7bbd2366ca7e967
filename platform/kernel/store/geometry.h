// Geometry, point and transform entities. The payload of a curve or surface is immutable and
// shared: copies of the entity share it, and so do records the journal keeps.
#pragma once

#include <memory>
#include <vector>

#include "store/store.h"

namespace kernel {

// `cls` is the concrete class (line, circle, B-spline ...); `uses` names the live curves and
// surfaces the new one is built on, which stay in use while it lives.
Result<int> createCurve(Store& store, ClassCode cls, std::shared_ptr<const Curve> curve, std::vector<int> uses = {});
Result<int> createSurface(Store& store, ClassCode cls, std::shared_ptr<const Surface> surface,
                          std::vector<int> uses = {});
int createPoint(Store& store, const Coords3& position);
int createTransform(Store& store, const Matrix4& matrix);

// The payloads; null for a dead tag or another class.
std::shared_ptr<const Curve> curveOf(const Store& store, int tag);
std::shared_ptr<const Surface> surfaceOf(const Store& store, int tag);

}  // namespace kernel

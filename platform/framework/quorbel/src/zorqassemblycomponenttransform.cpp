#include "zorqassemblycomponenttransform.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr double identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
}

ZORQAssemblyComponentTransform::ZORQAssemblyComponentTransform() : scale_(1.0) {
  std::copy(std::begin(identity), std::end(identity), values_);
}

ZORIResult ZORQAssemblyComponentTransform::Set(const double* values) {
  if (!values) return ZORIResult::MissingInput;
  std::copy(values, values + 12, values_);
  return ZORIResult::Success;
}

ZORIResult ZORQAssemblyComponentTransform::Get(double* values) const {
  if (!values) return ZORIResult::MissingInput;
  std::copy(std::begin(values_), std::end(values_), values);
  return ZORIResult::Success;
}

bool ZORQAssemblyComponentTransform::IsIdentityTransform() const {
  return scale_ == 1.0 && std::equal(std::begin(values_), std::end(values_), std::begin(identity));
}

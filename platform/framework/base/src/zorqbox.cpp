#include "zorqbox.h"

#include <algorithm>
#include <cmath>

#include "zorqmorph.h"

namespace {

// The same rules for both dimensions, over any point type with operator[].
template <typename Point, int N>
struct Corners {
  static bool isNumber(const Point& p) {
    for (int i = 0; i < N; ++i)
      if (std::isnan(p[i])) return false;
    return true;
  }
  static void order(Point& low, Point& high) {
    for (int i = 0; i < N; ++i)
      if (low[i] > high[i]) std::swap(low[i], high[i]);
  }
  static void include(Point& low, Point& high, const Point& p) {
    for (int i = 0; i < N; ++i) {
      low[i] = std::min(low[i], p[i]);
      high[i] = std::max(high[i], p[i]);
    }
  }
  static bool within(const Point& low, const Point& high, const Point& p, double tolerance) {
    for (int i = 0; i < N; ++i)
      if (p[i] < low[i] - tolerance || p[i] > high[i] + tolerance) return false;
    return true;
  }
};

using Corners3 = Corners<ZORQPoint3D, 3>;
using Corners2 = Corners<ZORQPoint2D, 2>;

}  // namespace

ZORQBox3D::ZORQBox3D(const ZORQPoint3D& low, const ZORQPoint3D& high, double tolerance) : tolerance_(tolerance) {
  Set(low, high);
}

void ZORQBox3D::Reset() {
  low_ = high_ = ZORQPoint3D();
  empty_ = true;
}

void ZORQBox3D::expand(double distance) {
  if (empty_) return;
  ZORQPoint3D d(distance, distance, distance);
  low_ = low_ - d;
  high_ = high_ + d;
  Corners3::order(low_, high_);
}

ZORIResult ZORQBox3D::Set(const ZORQPoint3D& low, const ZORQPoint3D& high) {
  low_ = low;
  high_ = high;
  Corners3::order(low_, high_);
  empty_ = false;
  return ZORIResult::Success;
}

bool ZORQBox3D::ExtendTo(const ZORQBox3D& other) {
  if (other.empty_) return false;
  ExtendTo(other.low_);
  return ExtendTo(other.high_);
}

bool ZORQBox3D::ExtendTo(const ZORQPoint3D& point) {
  if (!Corners3::isNumber(point)) return false;
  if (empty_) return Set(point, point) == ZORIResult::Success;
  Corners3::include(low_, high_, point);
  return true;
}

ZORQPoint3D ZORQBox3D::diagonal() const { return empty_ ? ZORQPoint3D() : high_ - low_; }

ZORQBox3D ZORQBox3D::apply(const ZORQMorph3D& morph) const {
  ZORQBox3D image;
  image.tolerance_ = tolerance_;
  if (empty_) return image;
  for (int corner = 0; corner < 8; ++corner) {
    ZORQPoint3D p((corner & 1 ? high_ : low_)[0], (corner & 2 ? high_ : low_)[1], (corner & 4 ? high_ : low_)[2]);
    image.ExtendTo(morph.ApplyToPoint(p));
  }
  return image;
}

bool ZORQBox3D::isContained(const ZORQBox3D& other) const {
  if (other.empty_) return true;
  return !empty_ && isContained(other.low_) && isContained(other.high_);
}

bool ZORQBox3D::isContained(const ZORQPoint3D& point) const {
  return !empty_ && Corners3::within(low_, high_, point, tolerance_);
}

bool ZORQBox3D::isEqual(const ZORQBox3D& other) const {
  if (empty_ || other.empty_) return empty_ == other.empty_;
  return low_.IsWithinTolerance(other.low_, tolerance_) && high_.IsWithinTolerance(other.high_, tolerance_);
}

ZORQBox2D::ZORQBox2D(const ZORQPoint2D& uRange, const ZORQPoint2D& vRange, double tolerance) : tolerance_(tolerance) {
  Set(ZORQPoint2D(uRange[0], vRange[0]), ZORQPoint2D(uRange[1], vRange[1]));
}

void ZORQBox2D::Reset() {
  low_ = high_ = ZORQPoint2D();
  empty_ = true;
}

void ZORQBox2D::expand(double distance) {
  if (empty_) return;
  ZORQPoint2D d(distance, distance);
  low_ = low_ - d;
  high_ = high_ + d;
  Corners2::order(low_, high_);
}

ZORIResult ZORQBox2D::Set(const ZORQPoint2D& low, const ZORQPoint2D& high) {
  low_ = low;
  high_ = high;
  Corners2::order(low_, high_);
  empty_ = false;
  return ZORIResult::Success;
}

bool ZORQBox2D::ExtendTo(const ZORQBox2D& other) {
  if (other.empty_) return false;
  ExtendTo(other.low_);
  return ExtendTo(other.high_);
}

bool ZORQBox2D::ExtendTo(const ZORQPoint2D& point) {
  if (!Corners2::isNumber(point)) return false;
  if (empty_) return Set(point, point) == ZORIResult::Success;
  Corners2::include(low_, high_, point);
  return true;
}

ZORQPoint2D ZORQBox2D::diagonal() const { return empty_ ? ZORQPoint2D() : high_ - low_; }

ZORQBox2D ZORQBox2D::apply(const ZORQMorph2D& morph) const {
  ZORQBox2D image;
  image.tolerance_ = tolerance_;
  if (empty_) return image;
  for (int corner = 0; corner < 4; ++corner)
    image.ExtendTo(morph.ApplyToPoint(ZORQPoint2D((corner & 1 ? high_ : low_)[0], (corner & 2 ? high_ : low_)[1])));
  return image;
}

bool ZORQBox2D::isContained(const ZORQBox2D& other) const {
  if (other.empty_) return true;
  return !empty_ && isContained(other.low_) && isContained(other.high_);
}

bool ZORQBox2D::isContained(const ZORQPoint2D& point) const {
  return !empty_ && Corners2::within(low_, high_, point, tolerance_);
}

bool ZORQBox2D::isEqual(const ZORQBox2D& other) const {
  if (empty_ || other.empty_) return empty_ == other.empty_;
  return low_.IsWithinTolerance(other.low_, tolerance_) && high_.IsWithinTolerance(other.high_, tolerance_);
}

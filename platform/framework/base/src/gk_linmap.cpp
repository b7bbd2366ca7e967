#include "gk_linmap.h"

#include "zorqpoint.h"

Gk_LinMap::Gk_LinMap(double factor, double offset) : factor_(factor), offset_(offset) { setFlags(); }

void Gk_LinMap::setFlags() {
  identityOrReversal_ = (factor_ == 1.0 || factor_ == -1.0) && offset_ == 0.0;
  reversed_ = factor_ < 0.0;
}

Gk_LinMap Gk_LinMap::inverse() const { return {1.0 / factor_, -offset_ / factor_}; }

Gk_LinMap& Gk_LinMap::compose(const Gk_LinMap& other, bool first) {
  const Gk_LinMap& inner = first ? *this : other;
  const Gk_LinMap& outer = first ? other : *this;
  *this = Gk_LinMap(outer.factor_ * inner.factor_, outer.factor_ * inner.offset_ + outer.offset_);
  return *this;
}

Gk_LinMap Gk_LinMap::negated() const { return {-factor_, -offset_, identityOrReversal_, !reversed_}; }

bool Gk_LinMap::operator==(const Gk_LinMap& other) const {
  return factor_ == other.factor_ && offset_ == other.offset_ && identityOrReversal_ == other.identityOrReversal_ &&
         reversed_ == other.reversed_;
}

Gk_LinMapExt::Gk_LinMapExt(bool u) : c_{u ? 1.0 : 0.0, u ? 0.0 : 1.0, 0.0} {}

Gk_LinMapExt::Gk_LinMapExt(const Gk_LinMap& map, bool u)
    : c_{u ? map.factor() : 0.0, u ? 0.0 : map.factor(), map.offset()} {}

bool Gk_LinMapExt::operator==(const Gk_LinMapExt& other) const {
  return c_[0] == other.c_[0] && c_[1] == other.c_[1] && c_[2] == other.c_[2];
}

ZORQPoint2D Gk_BiLinMap::apply(const ZORQPoint2D& uv) const { return {u_.apply(uv[0], uv[1]), v_.apply(uv[0], uv[1])}; }

ZORQPoint2D Gk_BiLinMap::invert(const ZORQPoint2D& uv) const { return inverse().apply(uv); }

Gk_BiLinMap Gk_BiLinMap::inverse() const {
  double d = determinant();
  if (d == 0.0) return {};
  double i00 = v_[1] / d, i01 = -u_[1] / d, i10 = -v_[0] / d, i11 = u_[0] / d;
  return {i00, i01, -(i00 * u_[2] + i01 * v_[2]), i10, i11, -(i10 * u_[2] + i11 * v_[2])};
}

// Outer after inner: outer.A · (inner.A · p + inner.t) + outer.t.
Gk_BiLinMap& Gk_BiLinMap::compose(const Gk_BiLinMap& other, bool first) {
  const Gk_BiLinMap inner = first ? *this : other;
  const Gk_BiLinMap outer = first ? other : *this;
  auto row = [&](const Gk_LinMapExt& o) {
    return Gk_LinMapExt(o[0] * inner.u_[0] + o[1] * inner.v_[0], o[0] * inner.u_[1] + o[1] * inner.v_[1],
                        o[0] * inner.u_[2] + o[1] * inner.v_[2] + o[2]);
  };
  *this = Gk_BiLinMap(row(outer.u_), row(outer.v_));
  return *this;
}

bool Gk_BiLinMap::isIdentity() const { return *this == Gk_BiLinMap(); }

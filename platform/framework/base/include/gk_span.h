#pragma once

#include "gk_domain.h"

// A parameter rectangle: a u domain and a v domain.
class Gk_Span {
 public:
  Gk_Span() = default;
  Gk_Span(const Gk_Domain& u, const Gk_Domain& v) : u_(u), v_(v) {}

  const Gk_Domain& u() const { return u_; }
  const Gk_Domain& v() const { return v_; }
  Gk_Domain& u() { return u_; }
  Gk_Domain& v() { return v_; }
  const Gk_Domain& uDomain() const { return u_; }
  const Gk_Domain& vDomain() const { return v_; }

  // The other span lies within this one, equality included.
  bool Contains(const Gk_Span& other) const { return u_.isContained(other.u_) && v_.isContained(other.v_); }
  bool Contains(double u, double v) const { return u_.isInside(u) && v_.isInside(v); }
  // The union.
  Gk_Span& extend(const Gk_Span& other);
  // Empty, or of no width in either direction.
  bool isDegenerate() const;
  // Writes the u interval (low, high) and the v interval.
  void GetDoubles(double* u, double* v) const;
  bool operator==(const Gk_Span& other) const { return u_ == other.u_ && v_ == other.v_; }

 private:
  Gk_Domain u_;
  Gk_Domain v_;
};

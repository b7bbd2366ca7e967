#pragma once

class ZORQPoint2D;

// A parameter map t → factor · t + offset. Two flags ride along: the first marks a map that is the identity
// or a pure reversal (t → −t), the second a reversing map (negative factor). Constructing from factor and
// offset sets both flags from the numbers.
class Gk_LinMap {
 public:
  Gk_LinMap() = default;  // the identity
  Gk_LinMap(double factor, double offset);
  Gk_LinMap(double factor, double offset, bool identityOrReversal, bool reversed)
      : factor_(factor), offset_(offset), identityOrReversal_(identityOrReversal), reversed_(reversed) {}
  static Gk_LinMap reversal() { return {-1.0, -0.0, true, true}; }

  double factor() const { return factor_; }
  double offset() const { return offset_; }
  double scale() const { return factor_; }
  double shift() const { return offset_; }
  bool isIdentityOrReversal() const { return identityOrReversal_; }
  bool isReversed() const { return reversed_; }
  bool isIdentity() const { return identityOrReversal_ && !reversed_; }

  double apply(double t) const { return factor_ * t + offset_; }
  double operator()(double t) const { return apply(t); }
  Gk_LinMap inverse() const;
  // Composes the other map into this one. first true: this map acts first, then other; false: other acts
  // first, then this map.
  Gk_LinMap& compose(const Gk_LinMap& other, bool first);
  // The same map with the sense toggled: factor and offset negated, the reversal flag flipped.
  Gk_LinMap negated() const;
  bool operator==(const Gk_LinMap& other) const;

 private:
  void setFlags();

  double factor_ = 1.0;
  double offset_ = 0.0;
  bool identityOrReversal_ = true;
  bool reversed_ = false;
};

// One output of a map of the (u, v) plane: c0 · u + c1 · v + c2.
class Gk_LinMapExt {
 public:
  // The input itself: u when the flag is true, v when false.
  explicit Gk_LinMapExt(bool u = true);
  // The one-dimensional map applied to u (flag true) or to v (flag false).
  Gk_LinMapExt(const Gk_LinMap& map, bool u);
  Gk_LinMapExt(double c0, double c1, double c2) : c_{c0, c1, c2} {}

  double operator[](int i) const { return c_[i]; }
  double apply(double u, double v) const { return c_[0] * u + c_[1] * v + c_[2]; }
  bool operator==(const Gk_LinMapExt& other) const;

 private:
  double c_[3];
};

// A map of the (u, v) plane: u' = u map (u, v), v' = v map (u, v). Coefficients 0 to 2 are the u map's,
// 3 to 5 the v map's. The identity is Gk_BiLinMap(Gk_LinMapExt(true), Gk_LinMapExt(false)).
class Gk_BiLinMap {
 public:
  Gk_BiLinMap() = default;
  Gk_BiLinMap(const Gk_LinMapExt& u, const Gk_LinMapExt& v) : u_(u), v_(v) {}
  Gk_BiLinMap(double a1, double a2, double a3, double b1, double b2, double b3) : u_(a1, a2, a3), v_(b1, b2, b3) {}

  double operator[](int i) const { return i < 3 ? u_[i] : v_[i - 3]; }

  ZORQPoint2D apply(const ZORQPoint2D& uv) const;
  // The inverse map applied to the point.
  ZORQPoint2D invert(const ZORQPoint2D& uv) const;
  // A singular map gives the identity.
  Gk_BiLinMap inverse() const;
  // As Gk_LinMap::compose: first true, this map acts first; false, other acts first.
  Gk_BiLinMap& compose(const Gk_BiLinMap& other, bool first);
  double determinant() const { return u_[0] * v_[1] - u_[1] * v_[0]; }
  // True when the map keeps the orientation of the plane.
  bool isForward() const { return determinant() > 0.0; }
  bool isIdentity() const;
  bool operator==(const Gk_BiLinMap& other) const { return u_ == other.u_ && v_ == other.v_; }

 private:
  Gk_LinMapExt u_{true};
  Gk_LinMapExt v_{false};
};

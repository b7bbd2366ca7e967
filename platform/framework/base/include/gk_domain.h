#pragma once

#include "gk_def.h"

class Gk_LinMap;

// A parameter interval low..high with a tolerance and an end condition: bit 1 marks a bounded low end, bit 2 a
// bounded high end. Built from two ends it is bounded at both (3) and orders them. The default domain,
// condition 0 from 0 to 0, is empty and not finite.
class Gk_Domain {
 public:
  enum EndCondition : int { Unbounded = 0, LowBounded = 1, HighBounded = 2, Bounded = 3 };

  Gk_Domain() = default;
  Gk_Domain(double low, double high, double tolerance = Gk_Def::FuzzKnot);
  Gk_Domain(int endCondition, double low, double high, double tolerance);

  double low() const { return low_; }
  double high() const { return high_; }
  double tolerance() const { return tolerance_; }
  int endCondition() const { return endCondition_; }
  void setEndCondition(int condition) { endCondition_ = condition; }
  void setTolerance(double tolerance) { tolerance_ = tolerance; }
  void set(double low, double high);

  double length() const { return high_ - low_; }
  double mid() const { return 0.5 * (low_ + high_); }
  // The parameter at the fraction f: low + f · length.
  double locate(double f) const { return low_ + f * length(); }
  // Both ends bounded.
  bool isFinite() const { return endCondition_ == Bounded; }
  // Condition 0 and both ends 0: the domain that extend treats as nothing.
  bool isEmpty() const;
  // The parameter lies within the ends, give or take the tolerance.
  bool isInside(double t) const;
  // The other domain lies within this one, equality included.
  bool isContained(const Gk_Domain& other) const;
  // Both ends agree within the tolerance; a negative tolerance means this domain's own.
  bool isSame(const Gk_Domain& other, double tolerance = -1.0) const;
  // The union with the other domain; an empty domain adds nothing and is replaced by the other.
  Gk_Domain& extend(const Gk_Domain& other);
  Gk_Domain& extend(double t);
  // The image under the map, ends kept in order (a reversing map swaps them, and the end bounds with them).
  Gk_Domain apply(const Gk_LinMap& map) const;
  // The increasing linear map that takes this domain onto the other.
  Gk_LinMap mapTo(const Gk_Domain& other) const;
  // [−high, −low]: the domain seen from the reversed parameter.
  Gk_Domain operator-() const;
  bool operator==(const Gk_Domain& other) const;

 private:
  double low_ = 0.0;
  double high_ = 0.0;
  double tolerance_ = Gk_Def::FuzzKnot;
  int endCondition_ = Unbounded;
};

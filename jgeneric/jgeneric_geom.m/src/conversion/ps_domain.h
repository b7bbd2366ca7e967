// Parameter intervals between the framework and the kernel interface: a curve's interval and a surface's
// span {u low, v low, u high, v high}.
#pragma once

#include "gk_def.h"
#include "gk_domain.h"
#include "gk_span.h"
#include "jmil/values.h"

class Ps_Domain : public Gk_Domain {
 public:
  Ps_Domain(const ZORQMILDomain& d) : Gk_Domain(d.low, d.high, Gk_Def::FuzzReal) {}
  // A bounded end is one whose kind is not zero.
  Ps_Domain(const ZORQMILDomain& d, ZORQMILParamLimitEnm lowKind, ZORQMILParamLimitEnm highKind, double tolerance)
      : Gk_Domain(endCondition(lowKind, highKind), d.low, d.high, tolerance) {}
  Ps_Domain(const Gk_Domain& d) : Gk_Domain(d) {}
  Ps_Domain(const Ps_Domain&) = default;
  Ps_Domain& operator=(const Ps_Domain&) = default;

  operator ZORQMILDomain() const { return {low(), high()}; }

 private:
  static int endCondition(ZORQMILParamLimitEnm lowKind, ZORQMILParamLimitEnm highKind) {
    return (lowKind != ZORQMIL_LIMIT_UNBOUNDED ? LowBounded : Unbounded) |
           (highKind != ZORQMIL_LIMIT_UNBOUNDED ? HighBounded : Unbounded);
  }
};

class Ps_Span : public Gk_Span {
 public:
  Ps_Span(const ZORQMILSpan& s)
      : Gk_Span(Gk_Domain(s.umin, s.umax, Gk_Def::FuzzKnot), Gk_Domain(s.vmin, s.vmax, Gk_Def::FuzzKnot)) {}
  Ps_Span(const Gk_Span& s) : Gk_Span(s) {}
  Ps_Span(const Ps_Span&) = default;
  Ps_Span& operator=(const Ps_Span&) = default;

  operator ZORQMILSpan() const { return {u().low(), v().low(), u().high(), v().high()}; }
};

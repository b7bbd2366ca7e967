#include "gk_span.h"

Gk_Span& Gk_Span::extend(const Gk_Span& other) {
  u_.extend(other.u_);
  v_.extend(other.v_);
  return *this;
}

bool Gk_Span::isDegenerate() const {
  return u_.isEmpty() || v_.isEmpty() || u_.length() <= u_.tolerance() || v_.length() <= v_.tolerance();
}

void Gk_Span::GetDoubles(double* u, double* v) const {
  u[0] = u_.low();
  u[1] = u_.high();
  v[0] = v_.low();
  v[1] = v_.high();
}

/*
 * Minimises functions of one and two variables by damped Newton steps, and integrates by adaptive
 * Gauss quadrature. The minimisers look for a local minimum, so the result depends on the start;
 * the callback delivers value and derivatives together, and a step that raises the value is not
 * accepted. The integrator compares the rule on a piece with the same rule on its two halves and
 * splits further where they disagree.
 */
#include "geometry/numeric.h"

#include <array>
#include <cmath>

namespace kernel::numeric {

namespace {

constexpr int kIterations = 60;

// A periodic parameter runs on past the ends so that a search can cross the seam; the result may
// then lie outside the interval.
double keepInside(double t, const Interval& interval, bool periodic) { return periodic ? t : interval.clamp(t); }

// Seven-point Gauss–Legendre rule on [a, b].
double gauss7(const std::function<double(double)>& f, double a, double b) {
  static constexpr std::array<double, 7> x{0.0,
                                           0.4058451513773972,
                                           -0.4058451513773972,
                                           0.7415311855993945,
                                           -0.7415311855993945,
                                           0.9491079123427585,
                                           -0.9491079123427585};
  static constexpr std::array<double, 7> w{0.4179591836734694, 0.3818300505051189, 0.3818300505051189,
                                           0.2797053914892766, 0.2797053914892766, 0.1294849661688697,
                                           0.1294849661688697};
  // The nodes belong to [-1, 1]; h and m carry them to [a, b]. On [2, 6], h = 2 and m = 4, so the
  // node 0 falls at 4.
  const double h = 0.5 * (b - a), m = 0.5 * (a + b);
  double sum = 0;
  for (int i = 0; i < 7; ++i) sum += w[i] * f(m + h * x[i]);
  return sum * h;
}

// The estimate over [a, b] is handed in, so each level evaluates only the halves. Halving the
// tolerance with the interval keeps the sum of the errors within the original bound, and depth
// ends the recursion where the estimates never settle.
double adaptive(const std::function<double(double)>& f, double a, double b, double whole, double tolerance, int depth) {
  const double m = 0.5 * (a + b);
  const double left = gauss7(f, a, m), right = gauss7(f, m, b);
  if (depth <= 0 || std::abs(left + right - whole) <= tolerance) return left + right;
  return adaptive(f, a, m, left, 0.5 * tolerance, depth - 1) + adaptive(f, m, b, right, 0.5 * tolerance, depth - 1);
}

}  // namespace

double minimise(const std::function<Jet1(double)>& f, const Interval& interval, double t0, bool periodic) {
  double t = keepInside(t0, interval, periodic);
  Jet1 j = f(t);
  const double scale = std::max(interval.length(), 1e-300);
  for (int i = 0; i < kIterations; ++i) {
    // Newton's step heads for a minimum only where the curvature is positive; elsewhere the step
    // goes downhill by a twentieth of the interval. On an exact maximum df is 0, yet copysign
    // still yields a full step, so the search gets away from it.
    double step = j.ddf > 0 ? -j.df / j.ddf : -std::copysign(0.05 * scale, j.df);
    if (std::abs(step) > 0.25 * scale) step = std::copysign(0.25 * scale, step);
    double next = keepInside(t + step, interval, periodic);
    Jet1 jn = f(next);
    for (int k = 0; k < 30 && jn.f > j.f; ++k) {
      step *= 0.5;
      next = keepInside(t + step, interval, periodic);
      jn = f(next);
    }
    // No shortened step helped, so t is already the best point found.
    if (jn.f > j.f) break;
    // A step clamped away at an end of the interval leaves next equal to t, which also ends the
    // search here.
    const bool converged = std::abs(next - t) <= 1e-15 * (1 + std::abs(t)) + 1e-14 * scale;
    t = next;
    j = jn;
    if (converged) break;
  }
  return t;
}

UV minimise(const std::function<Jet2(const UV&)>& f, const Span& span, UV start, bool periodicU, bool periodicV) {
  auto inside = [&](UV p) { return UV{keepInside(p.u, span.u, periodicU), keepInside(p.v, span.v, periodicV)}; };
  UV p = inside(start);
  Jet2 j = f(p);
  const double su = std::max(span.u.length(), 1e-300), sv = std::max(span.v.length(), 1e-300);
  for (int i = 0; i < kIterations; ++i) {
    double du, dv;
    const double det = j.huu * j.hvv - j.huv * j.huv;
    // Together the two conditions make the Hessian positive definite, so the joint Newton step
    // goes downhill. Otherwise each variable takes its own step, as in the one-variable search.
    if (j.huu > 0 && det > 0) {
      du = -(j.hvv * j.gu - j.huv * j.gv) / det;
      dv = -(j.huu * j.gv - j.huv * j.gu) / det;
    } else {
      du = j.huu > 0 ? -j.gu / j.huu : -std::copysign(0.05 * su, j.gu);
      dv = j.hvv > 0 ? -j.gv / j.hvv : -std::copysign(0.05 * sv, j.gv);
    }
    // On a clamped side, search along the side alone.
    const bool pinnedU = !periodicU && ((p.u <= span.u.low && du < 0) || (p.u >= span.u.high && du > 0));
    const bool pinnedV = !periodicV && ((p.v <= span.v.low && dv < 0) || (p.v >= span.v.high && dv > 0));
    // The joint step assumed that u would move too. With u held at its end, v needs the step that
    // is right for du = 0.
    if (pinnedU) {
      du = 0;
      dv = j.hvv > 0 ? -j.gv / j.hvv : -std::copysign(0.05 * sv, j.gv);
    }
    if (pinnedV) {
      dv = 0;
      du = pinnedU ? 0 : (j.huu > 0 ? -j.gu / j.huu : -std::copysign(0.05 * su, j.gu));
    }
    du = std::clamp(du, -0.25 * su, 0.25 * su);
    dv = std::clamp(dv, -0.25 * sv, 0.25 * sv);
    UV next = inside({p.u + du, p.v + dv});
    Jet2 jn = f(next);
    // Both parts are halved together, so the step keeps its direction apart from clamping.
    for (int k = 0; k < 30 && jn.f > j.f; ++k) {
      du *= 0.5;
      dv *= 0.5;
      next = inside({p.u + du, p.v + dv});
      jn = f(next);
    }
    if (jn.f > j.f) break;
    const bool converged = std::abs(next.u - p.u) <= 1e-15 * (1 + std::abs(p.u)) + 1e-14 * su &&
                           std::abs(next.v - p.v) <= 1e-15 * (1 + std::abs(p.v)) + 1e-14 * sv;
    p = next;
    j = jn;
    if (converged) break;
  }
  return p;
}

double integrate(const std::function<double(double)>& f, const Interval& interval, int pieces) {
  if (interval.length() == 0) return 0;
  double sum = 0;
  for (int i = 0; i < pieces; ++i) {
    const double a = interval.at(double(i) / pieces), b = interval.at(double(i + 1) / pieces);
    const double whole = gauss7(f, a, b);
    // The tolerance is relative for large pieces and absolute for small ones: an estimate of 500
    // allows 5e-12, one of 0.1 allows 1e-14. Twelve levels split a piece into at most 4096 parts.
    sum += adaptive(f, a, b, whole, 1e-14 * std::max(1.0, std::abs(whole)), 12);
  }
  return sum;
}

}  // namespace kernel::numeric

// The kernel's curves: immutable, shared through CurveRef, never changed after creation.
//
// Every curve answers the same questions: its class code, its parameter range, evaluation with
// derivatives of any order, length, box, global nearest point, B-spline conversion, reversal and
// transformation. Coordinates are metres. A 2D curve (isPlanar() true: B-splines in parameter
// space) is a curve in z = 0 and answers every question with z = 0.
//
// Reversal gives a curve whose parameter runs the other way: reversed()->point(-t) == point(t).
// Transformation keeps the parameters, except that parameters which are lengths (the line's t)
// scale with the transform.
#pragma once

#include <memory>
#include <vector>

#include "geometry/parameter.h"
#include "geometry/vector.h"

namespace kernel {

class Curve;
class BSplineCurve;
class Transform;
using CurveRef = std::shared_ptr<const Curve>;

struct CurvePoint {
  double t = 0;
  Vec3 point;
  double distance = 0;
};

// A B-spline made from another curve over an interval: exact when it is the same curve with the
// same parameters, else within the tolerance asked for. Null when no B-spline meets it.
struct BSplineCurveFit {
  std::shared_ptr<const BSplineCurve> curve;
  bool exact = false;
};

class Curve : public std::enable_shared_from_this<Curve> {
 public:
  virtual ~Curve() = default;

  virtual ZORQMILClassEnm classCode() const = 0;
  virtual bool isPlanar() const { return false; }
  // True when the parameter is arc length, so that a scaling transform scales it too.
  virtual bool lengthParametrised() const { return false; }
  virtual ParamRange range() const = 0;
  // The point and its derivatives of order 1 .. order at t, into out[0 .. order].
  virtual void evaluate(double t, int order, Vec3* out) const = 0;

  Vec3 point(double t) const;
  std::vector<Vec3> derivatives(double t, int order) const;

  // Arc length over [interval.low, interval.high]; negative when high < low.
  virtual double length(const Interval& interval) const;
  // The tight box of the curve over the interval.
  virtual Box box(const Interval& interval) const;
  // The nearest point over the whole range (the unbounded ends reach the size box).
  virtual CurvePoint nearest(const Vec3& p) const;
  // The nearest point with t in the interval.
  CurvePoint nearestWithin(const Vec3& p, const Interval& interval) const;

  virtual CurveRef reversed() const = 0;
  virtual CurveRef transformed(const Transform& t) const = 0;
  // A B-spline over the interval with the curve's parameters; a periodic curve takes intervals
  // beyond its range and across its seam. tolerance 0 asks for an exact conversion only.
  virtual BSplineCurveFit toBSpline(const Interval& interval, double tolerance) const;
  // Parameters, ascending, where the tangent direction breaks (B-splines only; none otherwise).
  virtual std::vector<double> g1Breaks() const { return {}; }

  CurveRef ref() const { return shared_from_this(); }

 protected:
  // The number of samples that follows the curve's shape closely enough to seed local searches.
  virtual int sampleCount() const { return 64; }
};

}  // namespace kernel

#pragma once

#include "zoriresult.h"
#include "zorqpoint.h"

class ZORQMorph3D;
class ZORQMorph2D;

// An axis-aligned 3D box, possibly empty. Containment and equality allow the box's tolerance.
class ZORQBox3D {
 public:
  ZORQBox3D() = default;  // empty
  ZORQBox3D(const ZORQPoint3D& low, const ZORQPoint3D& high, double tolerance);
  virtual ~ZORQBox3D() = default;

  virtual void Reset();  // empty again
  // Grows every side by the distance.
  virtual void expand(double distance);
  virtual int GetDimension() const { return 3; }
  // The corners, in any order; answers 0.
  virtual ZORIResult Set(const ZORQPoint3D& low, const ZORQPoint3D& high);
  // Grows to hold the other box (nothing for an empty one); true unless the other box is empty.
  virtual bool ExtendTo(const ZORQBox3D& other);
  // Grows to hold the point; true, also for a point already inside; false only for a point that is not a
  // number.
  virtual bool ExtendTo(const ZORQPoint3D& point);
  virtual const ZORQPoint3D& low() const { return low_; }
  virtual const ZORQPoint3D& high() const { return high_; }
  // high − low; zero for an empty box.
  virtual ZORQPoint3D diagonal() const;
  // The box of the transformed corners.
  virtual ZORQBox3D apply(const ZORQMorph3D& morph) const;
  // True when the other box lies within this one.
  virtual bool isContained(const ZORQBox3D& other) const;
  virtual bool isContained(const ZORQPoint3D& point) const;
  virtual bool isEqual(const ZORQBox3D& other) const;

  bool IsEmpty() const { return empty_; }
  double tolerance() const { return tolerance_; }
  void setTolerance(double tolerance) { tolerance_ = tolerance; }

 private:
  ZORQPoint3D low_;
  ZORQPoint3D high_;
  double tolerance_ = 1e-10;
  bool empty_ = true;
};

// An axis-aligned 2D box, usually a parameter rectangle.
class ZORQBox2D {
 public:
  ZORQBox2D() = default;
  // From two RANGES, not two corners: the first point is (u low, u high), the second (v low, v high). The
  // box is the rectangle u low..u high by v low..v high; low() reads back (u low, v low).
  ZORQBox2D(const ZORQPoint2D& uRange, const ZORQPoint2D& vRange, double tolerance = 1e-10);
  virtual ~ZORQBox2D() = default;

  virtual void Reset();
  virtual void expand(double distance);
  virtual int GetDimension() const { return 2; }
  virtual ZORIResult Set(const ZORQPoint2D& low, const ZORQPoint2D& high);
  virtual bool ExtendTo(const ZORQBox2D& other);
  virtual bool ExtendTo(const ZORQPoint2D& point);
  virtual const ZORQPoint2D& low() const { return low_; }
  virtual const ZORQPoint2D& high() const { return high_; }
  virtual ZORQPoint2D diagonal() const;
  virtual ZORQBox2D apply(const ZORQMorph2D& morph) const;
  virtual bool isContained(const ZORQBox2D& other) const;
  virtual bool isContained(const ZORQPoint2D& point) const;
  virtual bool isEqual(const ZORQBox2D& other) const;

  bool IsEmpty() const { return empty_; }
  double tolerance() const { return tolerance_; }
  void setTolerance(double tolerance) { tolerance_ = tolerance; }

 private:
  ZORQPoint2D low_;
  ZORQPoint2D high_;
  double tolerance_ = 1e-10;
  bool empty_ = true;
};

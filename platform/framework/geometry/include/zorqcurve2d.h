// Parameter-space curves, the 2D counterparts of ZORQBaseCurve3D and ZORQCurve3D, and ZORQBSCurve2D, the
// framework's own 2D curve over a B-spline definition.
#pragma once

#include "gk_domain.h"
#include "gk_linmap.h"
#include "zoriresult.h"
#include "zorqcurvedef2d.h"
#include "zorqdynamicarray.h"
#include "zorqgeometryhandles.h"
#include "zorqpoint.h"

class ZORQBox2D;
class ZORQMorph2D;
class ZORQStreamFormatter;
class ZORQCurveCallback2D;
class ZORQSnapper2D;

// Laid out as in the 3D counterpart: entry 0 is the point, entry i the i-th derivative.
class ZORQCurveDerivatives2D {
 public:
  // A size below 1 is raised to 1, so entry 0 is there even for size 0 or -3; the default of 2
  // holds the point and the first derivative.
  explicit ZORQCurveDerivatives2D(int size = 2) : entries_(size < 1 ? 1 : size, ZORQPoint2D()) {}
  int size() const { return entries_.count(); }
  ZORQPoint2D& operator[](int i) { return entries_[i]; }
  const ZORQPoint2D& operator[](int i) const { return entries_[i]; }

 private:
  ZORQDynamicArray<ZORQPoint2D> entries_;
};

// A subclass must supply eval, apply and traverse; unlike in the 3D base, clone and getDomain have
// defaults that rest on the B-spline form.
class ZORQBaseCurve2D : public ZORQReferenceCount {
 public:
  ZORQBaseCurve2D();
  ZORQBaseCurve2D(const ZORQBaseCurve2D& other);
  // Copies nothing on purpose: the target keeps its own identifier_. A subclass's implicit
  // assignment still copies the members that it adds.
  ZORQBaseCurve2D& operator=(const ZORQBaseCurve2D&) { return *this; }

  const char* GetName() const override { return "ZORQBaseCurve2D"; }
  virtual bool isDefined() const { return true; }
  // By default a framework B-spline copy of the whole curve.
  virtual ZORQBaseCurve2DHandle clone() const;
  virtual ZORQPoint2D eval(double t, ZORQCurveDerivatives2D* derivatives = nullptr) const = 0;
  virtual double invert(const ZORQPoint2D& point, ZORQCurveDerivatives2D* derivatives = nullptr) const;
  virtual double invertNewton(const ZORQPoint2D& point, double guess) const;
  virtual bool snapToPoint(ZORQPoint2D& point) const;
  virtual double length(const Gk_Domain& domain) const;
  // The empty domain says that the curve is not periodic.
  virtual Gk_Domain principalRange() const { return Gk_Domain(); }
  virtual void apply(const ZORQMorph2D& morph) = 0;
  virtual ZORIResult GetBoundingBox(const Gk_Domain& domain, ZORQBox2D& box) const;
  virtual ZORQBSplineDef2D bspline(const Gk_Domain& domain, double tolerance, double* error) const;
  // By default the range of the whole B-spline.
  virtual Gk_Domain getDomain() const;
  virtual void traverse(ZORQCurveCallback2D* callback) const = 0;
  // Null by default, so test the result before using it.
  virtual ZORQSnapper2D* getSnapper() const { return nullptr; }
  virtual void dump(ZORQStreamFormatter& out) const;
  virtual unsigned GetPersistentIdentifier() const { return identifier_; }

 private:
  unsigned identifier_;
};

class ZORQBSCurve2D : public ZORQBaseCurve2D {
 public:
  explicit ZORQBSCurve2D(const ZORQBSCurveDef2D& definition) : definition_(definition) {}

  const char* GetName() const override { return "ZORQBSCurve2D"; }
  // Refers into this curve's own definition and must not outlive the curve.
  const ZORQBSplineDef2D& getData() const { return definition_.getData(); }

  ZORQBaseCurve2DHandle clone() const override;
  ZORQPoint2D eval(double t, ZORQCurveDerivatives2D* derivatives = nullptr) const override;
  Gk_Domain principalRange() const override;
  void apply(const ZORQMorph2D& morph) override;
  ZORQBSplineDef2D bspline(const Gk_Domain& domain, double tolerance, double* error) const override;
  Gk_Domain getDomain() const override;
  void traverse(ZORQCurveCallback2D* callback) const override;

 private:
  ZORQBSCurveDef2D definition_;
};

// A handle to a framework B-spline curve that passes wherever a base-curve handle is asked for.
class ZORQBSCurve2DHandle : public ZORQBaseCurve2DHandle {
 public:
  ZORQBSCurve2DHandle() = default;
  ZORQBSCurve2DHandle(ZORQBSCurve2D* curve) : ZORQBaseCurve2DHandle(curve) {}
  // The cast is unchecked and relies on the constructor above, which takes only a ZORQBSCurve2D;
  // an empty handle gives null.
  ZORQBSCurve2D* get() const { return static_cast<ZORQBSCurve2D*>(ZORQBaseCurve2DHandle::get()); }
  ZORQBSCurve2D* operator->() const { return get(); }
};

// Evaluates its base at map⁻¹(t): with a map of 2s + 1, t = 5 reads the base at s = 2.
class ZORQCurve2D : public ZORQReferenceCount {
 public:
  // A null map stands for the identity.
  static ZORQCurve2DHandle Create(const ZORQBaseCurve2DHandle& base, const Gk_LinMap* map = nullptr);
  static ZORQCurve2DHandle Create(const ZORQBaseCurve2DHandle& base, const Gk_LinMap& map);
  static ZORQCurve2DHandle Copy(const ZORQCurve2DHandle& curve);

  ~ZORQCurve2D() override;
  const char* GetName() const override { return "ZORQCurve2D"; }

  const ZORQBaseCurve2DHandle& getBase() const { return base_; }
  const Gk_LinMap& getMap() const { return map_; }
  bool isValid() const;

  // The map has to reach the callback before the base's definition does, because doCallback reads
  // getMap to turn the definition's parameters into the caller's.
  void traverse(ZORQCurveCallback2D* callback) const;
  ZORQPoint2D eval(double t, ZORQCurveDerivatives2D* derivatives = nullptr) const;
  Gk_Domain getDomain() const;
  unsigned GetPersistentIdentifier() const { return identifier_; }

 private:
  // Private, so that curves are made through Create and Copy, which answer handles.
  ZORQCurve2D(const ZORQBaseCurve2DHandle& base, const Gk_LinMap& map);

  // Held by handle: a morph applied to this base shows in every curve that holds the same one.
  ZORQBaseCurve2DHandle base_;
  // Takes the base's parameters to this curve's, hence the inverse in evaluation.
  Gk_LinMap map_;
  unsigned identifier_;
};

// 3D curves. A ZORQBaseCurve3D is one curve in its own parameters (an exporter's wrapper of a kernel curve, or
// the framework's own); a ZORQCurve3D puts a parameter map in front of one: it evaluates the base at
// map⁻¹(t), so that the reversal map runs the base at −t. Readers walk a curve with traverse, which hands the
// map to the callback before the base hands over its definition.
#pragma once

#include "gk_domain.h"
#include "gk_linmap.h"
#include "zoriresult.h"
#include "zorqbsplinedef.h"
#include "zorqdynamicarray.h"
#include "zorqgeometryhandles.h"
#include "zorqgeometrytypes.h"
#include "zorqpoint.h"

class ZORQBox3D;
class ZORQMorph3D;
class ZORQStreamFormatter;
class ZORQCurveCallback3D;
class ZORQSnapper3D;

// The point and derivatives at a parameter: entry 0 the point, entry i the i-th derivative.
class ZORQCurveDerivatives3D {
 public:
  explicit ZORQCurveDerivatives3D(int size = 2) : entries_(size < 1 ? 1 : size, ZORQPoint3D()) {}
  int size() const { return entries_.count(); }
  ZORQPoint3D& operator[](int i) { return entries_[i]; }
  const ZORQPoint3D& operator[](int i) const { return entries_[i]; }

 private:
  ZORQDynamicArray<ZORQPoint3D> entries_;
};

class ZORQBaseCurve3D : public ZORQReferenceCount {
 public:
  ZORQBaseCurve3D();
  ZORQBaseCurve3D(const ZORQBaseCurve3D& other);
  ZORQBaseCurve3D& operator=(const ZORQBaseCurve3D&) { return *this; }

  const char* GetName() const override { return "ZORQBaseCurve3D"; }
  virtual bool isDefined() const { return true; }
  virtual ZORQBaseCurve3DHandle clone() const = 0;
  virtual ZORQCurveType GetZORQCurveType() const { return ZORQCurveTypeNone; }
  // A curve that knows a fixed parameter scale, shift or map answers true and fills the argument.
  virtual bool GetParamScale(double& scale) const;
  virtual bool GetParamShift(double& shift) const;
  virtual bool GetParamMap(Gk_LinMap& map) const;
  virtual ZORQPoint3D eval(double t, ZORQCurveDerivatives3D* derivatives = nullptr) const = 0;
  // The parameter of the curve point nearest to the point.
  virtual double invert(const ZORQPoint3D& point, ZORQCurveDerivatives3D* derivatives = nullptr) const;
  virtual double invertNewton(const ZORQPoint3D& point, double guess) const;
  // Moves the point onto the curve; true when it moved.
  virtual bool snapToPoint(ZORQPoint3D& point) const;
  virtual double length(const Gk_Domain& domain) const;
  // The period's range for a periodic curve; the empty domain otherwise.
  virtual Gk_Domain principalRange() const { return Gk_Domain(); }
  virtual void apply(const ZORQMorph3D& morph) = 0;
  virtual ZORIResult GetBoundingBox(const Gk_Domain& domain, ZORQBox3D& box) const;
  virtual ZORQBSplineDef3D bspline(double tolerance, double* error) const;
  virtual ZORQBSplineDef3D bspline(const Gk_Domain& domain, double tolerance, double* error) const;
  virtual Gk_Domain getDomain() const = 0;
  virtual void traverse(ZORQCurveCallback3D* callback) const = 0;
  virtual ZORQSnapper3D* getSnapper() const { return nullptr; }
  virtual void dump(ZORQStreamFormatter& out) const;
  // Unique and non-zero unless a subclass answers its own (a kernel tag, for example).
  virtual unsigned GetPersistentIdentifier() const { return identifier_; }

 private:
  unsigned identifier_;
};

class ZORQCurve3D : public ZORQReferenceCount {
 public:
  // No map (null) is the identity.
  static ZORQCurve3DHandle Create(const ZORQBaseCurve3DHandle& base, const Gk_LinMap* map = nullptr);
  static ZORQCurve3DHandle Create(const ZORQBaseCurve3DHandle& base, const Gk_LinMap& map);
  // A framework copy over a clone of the base; an empty handle gives an empty handle.
  static ZORQCurve3DHandle Copy(const ZORQCurve3DHandle& curve);

  ~ZORQCurve3D() override;
  const char* GetName() const override { return "ZORQCurve3D"; }

  const ZORQBaseCurve3DHandle& getBase() const { return base_; }
  // Takes the base's parameters to this curve's.
  const Gk_LinMap& getMap() const { return map_; }
  bool isValid() const;

  // Composes the map into the callback's, then lets the base hand over its definition.
  void traverse(ZORQCurveCallback3D* callback) const;
  ZORQPoint3D eval(double t, ZORQCurveDerivatives3D* derivatives = nullptr) const;
  double invert(const ZORQPoint3D& point) const;
  Gk_Domain getDomain() const;
  ZORQCurveType GetZORQCurveType() const;
  unsigned GetPersistentIdentifier() const { return identifier_; }

 private:
  ZORQCurve3D(const ZORQBaseCurve3DHandle& base, const Gk_LinMap& map);

  ZORQBaseCurve3DHandle base_;
  Gk_LinMap map_;
  unsigned identifier_;
};

// Surfaces. A Gk_BaseSurface3 is one surface in its own parameters (an exporter's wrapper of a kernel surface,
// or the framework's own); a Gk_Surface3 adds a sense (false: the natural normal is reversed) and a parameter
// map from the base's parameters to its own. Readers walk a surface with traverse, which hands the map and the
// sense to the callback before the base hands over its definition.
#pragma once

#include "gk_domain.h"
#include "gk_linmap.h"
#include "gk_span.h"
#include "zoriresult.h"
#include "zorqbsplinenetdef3d.h"
#include "zorqdynamicarray.h"
#include "zorqgeometryhandles.h"
#include "zorqgeometrytypes.h"
#include "zorqpoint.h"
#include "zorqweightpoint.h"

class ZORQBox3D;
class ZORQMorph3D;
class ZORQStreamFormatter;
class ZORQSnapper3D;
class Gk_SurfaceCallback3;

// Derivatives of a surface: element (i, j) is the derivative i times in u and j times in v; (0, 0) the point.
class Gk_Flat3 : public ZORQMatrixOfZORQPoint3D {
 public:
  explicit Gk_Flat3(int size = 2) : ZORQMatrixOfZORQPoint3D(size) {}
};

// A boundary along which a surface degenerates to a point: the point, and the boundary's two ends in parameters.
class Gk_SurfacePole {
 public:
  Gk_SurfacePole() = default;
  Gk_SurfacePole(const ZORQPoint3D& point, const ZORQPoint2D& start, const ZORQPoint2D& end)
      : point_(point), start_(start), end_(end) {}

  const ZORQPoint3D& getPoint() const { return point_; }
  const ZORQPoint2D& getStart() const { return start_; }
  const ZORQPoint2D& getEnd() const { return end_; }

 private:
  ZORQPoint3D point_;
  ZORQPoint2D start_;
  ZORQPoint2D end_;
};

// What an approximation should reach.
class Gk_ApproxInfo {
 public:
  explicit Gk_ApproxInfo(double tolerance = 1e-6) : tolerance_(tolerance) {}
  double getTolerance() const { return tolerance_; }

 private:
  double tolerance_;
};

// What an approximation did to a surface's parameters, for the parameter curves that must follow. State 2 means
// that control points of parameter curves must be adjusted by adjustPoint before they are mapped.
class Gk_SurfApproxInfo : public ZORQReferenceCount {
 public:
  enum PCurveState : int { PCurvesUnchanged = 0, PCurvesMapped = 1, PCurvesAdjusted = 2 };

  explicit Gk_SurfApproxInfo(int pcurveState = PCurvesUnchanged) : state_(pcurveState) {}
  virtual int getPCurveState() const { return state_; }
  // Moves a parameter-curve control point from the old surface's parameters to the approximation's.
  virtual void adjustPoint(ZORQWeightPoint2D& point) const;

 private:
  int state_;
};

class Gk_BaseSurface3 : public ZORQReferenceCount {
 public:
  Gk_BaseSurface3();
  Gk_BaseSurface3(const Gk_BaseSurface3& other);
  Gk_BaseSurface3& operator=(const Gk_BaseSurface3&) { return *this; }

  const char* GetName() const override { return "Gk_BaseSurface3"; }
  virtual Gk_BaseSurface3Handle clone() const = 0;
  virtual Gk_SurfaceType3::Enum GetGkSurfaceType3() const { return Gk_SurfaceType3::None; }
  virtual bool IsRightHandedUV() const { return true; }
  virtual bool isDefined() const { return true; }
  virtual bool isAnalytic() const { return false; }
  virtual ZORQPoint3D eval(const ZORQPoint2D& uv, Gk_Flat3* derivatives = nullptr) const = 0;
  // The parameters of the surface point nearest to the point.
  virtual ZORQPoint2D invert(const ZORQPoint3D& point, Gk_Flat3* derivatives = nullptr) const;
  virtual ZORQPoint2D invertNewton(const ZORQPoint3D& point, const ZORQPoint2D& guess) const;
  virtual Gk_Domain uPrincipalRange() const { return Gk_Domain(); }
  virtual Gk_Domain vPrincipalRange() const { return Gk_Domain(); }
  virtual ZORQBSplineNetDef3D bspline(const Gk_Span& span) const;
  virtual ZORQBSplineNetDef3D bspline(const Gk_ApproxInfo* info, Gk_SurfApproxInfoHandle* result) const;
  virtual ZORQBSplineNetDef3D bspline(const Gk_Span& span, const Gk_ApproxInfo* info,
                                      Gk_SurfApproxInfoHandle* result) const;
  virtual ZORIResult GetBoundingBox(const Gk_Span& span, ZORQBox3D& box) const;
  virtual void apply(const ZORQMorph3D& morph);
  virtual void traverse(Gk_SurfaceCallback3* callback) const = 0;
  virtual ZORQSnapper3D* getSnapper() const { return nullptr; }
  virtual bool snapToPoint(ZORQPoint3D& point) const;
  virtual ZORQDynamicArray<Gk_SurfacePole> getPoles() const;
  virtual void dump(ZORQStreamFormatter& out) const;
  // Unique and non-zero unless a subclass answers its own (a kernel tag, for example).
  virtual unsigned GetPersistentIdentifier() const { return identifier_; }
  virtual Gk_Span GetSpan() const { return Gk_Span(); }
  virtual Gk_Span getSpanForAllFaces() const { return GetSpan(); }

 private:
  unsigned identifier_;
};

class Gk_Surface3 : public ZORQReferenceCount {
 public:
  static Gk_Surface3Handle Create(const Gk_BaseSurface3Handle& base, bool sense = true,
                                  const Gk_BiLinMap& map = Gk_BiLinMap());
  // A framework copy over a clone of the base; an empty handle gives an empty handle.
  static Gk_Surface3Handle Copy(const Gk_Surface3Handle& surface);

  ~Gk_Surface3() override;
  const char* GetName() const override { return "Gk_Surface3"; }

  const Gk_BaseSurface3Handle& getBase() const { return base_; }
  bool getSense() const { return sense_; }
  // Takes the base's parameters to this surface's.
  const Gk_BiLinMap& getMap() const { return map_; }
  bool isValid() const;

  // Composes the map into the callback's and folds the sense into its sense, then lets the base hand over its
  // definition.
  void traverse(Gk_SurfaceCallback3* callback) const;
  ZORQPoint3D eval(const ZORQPoint2D& uv) const;
  Gk_SurfaceType3::Enum GetGkSurfaceType3() const;
  Gk_Span GetSpan() const;
  unsigned GetPersistentIdentifier() const { return identifier_; }
  // Distinct for every surface ever made: tells a new surface from a dead one at the same address.
  unsigned long long serial() const { return serial_; }

 private:
  Gk_Surface3(const Gk_BaseSurface3Handle& base, bool sense, const Gk_BiLinMap& map);

  Gk_BaseSurface3Handle base_;
  bool sense_;
  Gk_BiLinMap map_;
  unsigned identifier_;
  unsigned long long serial_;
};

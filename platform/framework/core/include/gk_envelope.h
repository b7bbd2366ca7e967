// A body read as trimmed surfaces: an envelope is a list of regions; a region is one surface cut to a
// parameter span by its contours; a contour is one loop of jordons; a jordon is one trimming edge (a 3D
// curve over a domain, its end points, the surface it trims, optionally its parameter-space curve, and an
// opaque value of the source, such as its coedge).
//
// All are reference-counted and held through their handles. Components implement Gk_Envelope, Gk_Region
// and Gk_Contour over their own bodies and build Gk_Jordon objects as they are.
#pragma once

#include "gk_domain.h"
#include "gk_span.h"
#include "zorqbox.h"
#include "zorqdynamicarray.h"
#include "zorqgeometryhandles.h"
#include "zorqpoint.h"
#include "zorqreferencecount.h"

class ZORQStreamFormatter;

// Which trimming curves a consumer should build a region's edges from.
enum ZORQCurvePreference : int {
  ZORQCurvePreferenceNone = 0,
  ZORQCurvePreference3D = 1,
  ZORQCurvePreference2D = 2,
};

class Gk_Jordon : public ZORQReferenceCount {
 public:
  // Either curve handle may be empty.
  Gk_Jordon(const ZORQCurve3DHandle& curve, const Gk_Domain& domain, const ZORQPoint3D& start, const ZORQPoint3D& end,
            const Gk_Surface3Handle& surface, const ZORQCurve2DHandle& pcurve, void* payload);
  ~Gk_Jordon() override;
  const char* GetName() const override { return "Gk_Jordon"; }

  const ZORQCurve3DHandle& getCurve() const { return curve_; }
  const Gk_Domain& getDomain() const { return domain_; }
  const ZORQPoint3D& getStart() const { return start_; }
  const ZORQPoint3D& getEnd() const { return end_; }
  const Gk_Surface3Handle& getSurface() const { return surface_; }
  const ZORQCurve2DHandle& getPCurve() const { return pcurve_; }
  void* getPayload() const { return payload_; }
  // The end points and, with a 3D curve, points along it over the domain.
  void extendBox(ZORQBox3D& box) const;

 private:
  ZORQCurve3DHandle curve_;
  Gk_Domain domain_;
  ZORQPoint3D start_, end_;
  Gk_Surface3Handle surface_;
  ZORQCurve2DHandle pcurve_;
  void* payload_;
};
using Gk_JordonHandle = ZORQReferenceHandleOf<Gk_Jordon>;

class Gk_Contour : public ZORQReferenceCount {
 public:
  const char* GetName() const override { return "Gk_Contour"; }
  virtual ZORQDynamicArray<Gk_JordonHandle> getJordons() const = 0;
  virtual bool isOuter() const = 0;
  // One line per jordon: its domain and end points.
  virtual void dump(ZORQStreamFormatter& out) const;
};
using Gk_ContourHandle = ZORQReferenceHandleOf<Gk_Contour>;

class Gk_Region : public ZORQReferenceCount {
 public:
  const char* GetName() const override { return "Gk_Region"; }
  virtual ZORQDynamicArray<Gk_ContourHandle> getContours() const = 0;
  virtual Gk_Span getSpan() const = 0;
  virtual Gk_Surface3Handle getSurface() const = 0;
  // The surface without trimming; the base answers getSurface.
  virtual Gk_Surface3Handle getSurface2() const;
  virtual ZORQCurvePreference getTrimCrvPref() const { return preference_; }
  virtual void setTrimCrvPref(ZORQCurvePreference preference) { preference_ = preference; }
  // The source entity the region was cut from, when the maker records one.
  virtual void* getProgenitorId() const { return progenitor_; }
  virtual void setProgenitorId(void* progenitor) { progenitor_ = progenitor; }
  // Whether the surface should be handed on as a B-spline; the base says no.
  virtual bool bspline() const { return false; }

 private:
  ZORQCurvePreference preference_ = ZORQCurvePreference3D;
  void* progenitor_ = nullptr;
};
using Gk_RegionHandle = ZORQReferenceHandleOf<Gk_Region>;

class Gk_Envelope : public ZORQReferenceCount {
 public:
  const char* GetName() const override { return "Gk_Envelope"; }
  virtual ZORQDynamicArray<Gk_RegionHandle> getRegions() const = 0;
  // The box of every trimming edge of every region; false, box untouched, when there is none.
  virtual bool GetBoundingBox(ZORQBox3D& box) const;
};
using Gk_EnvelopeHandle = ZORQReferenceHandleOf<Gk_Envelope>;

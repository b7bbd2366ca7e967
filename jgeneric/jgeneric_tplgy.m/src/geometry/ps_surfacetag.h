// A kernel surface. Follows the tag model (topology/ps_entitytag.h): a Ps_SurfaceTag* is the kernel tag itself.
// Reads the surface for the framework: its kind, the exact definition of each kind (analytic ones here,
// B-spline nets and procedural definitions beside them), the map from the definition's parameters to the
// kernel's, the parametrisation, evaluation and poles. Every query reads the kernel afresh.
#pragma once

#include "gk_domain.h"
#include "gk_linmap.h"
#include "gk_span.h"
#include "gk_surface3.h"
#include "gk_surfacedefs3.h"
#include "jmil/values.h"
#include "topology/ps_entitytag.h"
#include "zorqbox.h"
#include "zorqbsplinenetdef3d.h"
#include "zorqgeometrytypes.h"
#include "zorqstring.h"

class Ps_SurfaceTag : public Ps_EntityTag {
 public:
  using Ps_EntityTag::getDef;

  // Plane 1, cylinder 2, cone 3, sphere 4, torus 6, spun 7, offset 8 (0 when offsets are approximated),
  // swept 9, B-spline 10, blend 11; 0 for anything else.
  Gk_SurfaceType3::Enum typeId() const;
  // Planes, cylinders, cones, spheres and tori.
  bool isAnalytic() const;
  // Whether the surface leaves as an approximation rather than its exact definition.
  bool isApproximated() const;
  // A kernel copy that the caller owns.
  Ps_SurfaceTag* copy() const;
  bool isForward() const { return true; }

  // Each getter answers the default definition for a surface of another kind.
  Gk_Plane3Def getPlane() const;
  Gk_Ellipsoid3Def getSphere() const;
  Gk_Cone3Def getCylinder() const;
  Gk_Cone3Def getCone() const;
  Gk_Torus3Def getTorus() const;
  // Takes the definition's parameters to the kernel's: cones and cylinders only; identity otherwise.
  Gk_BiLinMap getMap() const;
  // Writes a copy of the surface as a sheet to a part file, for debugging.
  bool dump(const Gk_String& path) const;

  double uPeriod() const;
  double vPeriod() const;
  // The interval of a periodic direction; 0..0 for one that is not periodic.
  Gk_Domain uPrincipalRange() const;
  Gk_Domain vPrincipalRange() const;
  Gk_Span getSpan() const;
  // For procedural surfaces open at an end: that end narrowed to what the surface's faces use.
  Gk_Span getSpanForAllFaces() const;
  ZORIResult GetBoundingBox(Gk_Span span, ZORQBox3D& box) const;
  ZORQPoint3D eval(const ZORQPoint2D& uv, Gk_Flat3* derivatives = nullptr) const;
  ZORQPoint2D invert(const ZORQPoint3D& point, Gk_Flat3* derivatives = nullptr) const;
  // The boundaries that degenerate to a point: those at the v ends first, then those at the u ends.
  ZORQDynamicArray<Gk_SurfacePole> getPoles() const;

  // A B-spline surface's own net; for others the kernel's conversion over the span, the empty net (u degree
  // 0) when none could be made.
  ZORQBSplineNetDef3D bspline(Gk_Span span) const;
  ZORQBSplineNetDef3D getApproxSurface(Gk_Span span) const;
  // The net of a B-spline surface, the empty net for any other.
  ZORQBSplineNetDef3D getSplineSurface() const;

  // The procedural definitions. A valid handle given in is used as the profile, base, support or spine;
  // otherwise a new framework object over the kernel's is made.
  Gk_SpunSurface3Def getSpunSurface(const ZORQCurve3DHandle& profile) const;
  Gk_SweptSurface3Def getSweptSurface(const ZORQCurve3DHandle& profile) const;
  Gk_OffsetSurface3Def getOffsetSurface(const Gk_Surface3Handle& base) const;
  ZORQConstRadiusRBBlendDef getConstRadiusRBBlend(const Gk_Surface3Handle& first, const Gk_Surface3Handle& second,
                                                  const ZORQCurve3DHandle& spine) const;

 protected:
  // The poles at the v ends, given the v parametrisation; at the u ends, given the u one.
  ZORQDynamicArray<Gk_SurfacePole> uPoles(const ZORQMILParamDef& v) const;
  ZORQDynamicArray<Gk_SurfacePole> vPoles(const ZORQMILParamDef& u) const;
};

// The kernel class of a surface, ZORQMIL_CLASS_NONE when the guarded query fails.
ZORQMILClassEnm Ps_SurfaceClass(ZORQMILTag surface);

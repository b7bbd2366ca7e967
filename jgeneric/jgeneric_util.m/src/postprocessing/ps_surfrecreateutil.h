// Rebuilds a surface as a kernel B-spline surface from the framework's B-spline net of it over its span,
// after repairing the net: smoothing its tangent breaks (makeG1), or settling its poles (fixDegeneracy).
#pragma once

class Ps_SurfaceTag;

class Ps_SurfRecreateUtil {
 public:
  Ps_SurfRecreateUtil(Ps_SurfaceTag* surface, bool fixDegeneracy, bool makeG1);
  Ps_SurfRecreateUtil& operator=(const Ps_SurfRecreateUtil&) = default;

  // The rebuilt surface, 0 when none was made.
  int geSurface() const { return recreatedSurface; }
  // Whether a surface was rebuilt.
  bool isRecreated() const { return recreated; }

 private:
  void rebuild(const class ZORQBSplineNetDef3D& net);

  Ps_SurfaceTag* surface;
  int recreatedSurface = 0;
  bool fixDegeneracy;
  bool makeG1;
  bool recreated = false;
};

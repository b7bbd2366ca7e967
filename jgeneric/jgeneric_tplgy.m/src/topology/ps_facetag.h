// A kernel face: its shell, loops, edges and vertices, its surface, sense and span, the distance of a
// point from its surface, its check and repair, and the conversion of its surface to a B-spline.
//
// The default geometry accessors prefer the replacement geometry that the native-region conversion
// records on the face (the attribute "ATTRIB_JGENERIC_ENTITY": [sense, surface], [u low, v low, u high,
// v high]) to the kernel's; the twins ending in 2, and GetSurfaceAnalytic, ask the kernel only.
#pragma once

#include "gk_envelope.h"
#include "gk_span.h"
#include "topology/ps_entitytag.h"
#include "zorqgeometryhandles.h"
#include "zorqpoint.h"

class Ps_EdgeTag;
class Ps_LoopTag;
class Ps_ShellTag;
class Ps_SurfaceTag;
class Ps_VertexTag;
class ZORQStreamFormatter;

class Ps_FaceTag : public Ps_EntityTag {
 public:
  Ps_ShellTag* getShell() const;
  // Loops in kernel order, the outer one first where there is one; a face may have none.
  int getNumberOfLoops() const;
  Ps_LoopTag* getLoopAt(int index) const;
  ZORQDynamicArray<Ps_LoopTag*> getLoops() const;
  ZORQDynamicArray<Ps_LoopTag*> getTrimLoops() const { return getLoops(); }
  ZORQCurvePreference getTrimCrvPref() const { return ZORQCurvePreference3D; }
  int getNumberOfEdges() const;
  Ps_EdgeTag* getEdgeAt(int index) const;
  ZORQDynamicArray<Ps_EdgeTag*> getEdges() const;
  int getNumberOfVertices() const;
  Ps_VertexTag* getVertexAt(int index) const;
  ZORQDynamicArray<Ps_VertexTag*> getVertices() const;

  // The recorded geometry first, else the kernel's.
  Ps_SurfaceTag* getSurface() const;
  // Whether the face's normal runs with its surface's.
  bool isForward() const;
  Gk_Span getSpan() const;
  // The surface over the span with the face's sense; empty for a degenerate span or no surface.
  Gk_Surface3Handle wrappedSurface() const;
  // As wrappedSurface, always forward: the exporter asks isForward apart.
  Gk_Surface3Handle GetSurface() const;

  // The kernel's geometry only.
  Ps_SurfaceTag* getSurface2() const;
  bool isForward2() const;
  Gk_Span getSpan2() const;
  Gk_Surface3Handle wrappedSurface2() const;
  // The kernel's surface over an empty span, forward; empty when the face has no surface.
  Gk_Surface3Handle GetSurfaceAnalytic() const;

  // The recorded geometry; found tells whether the attribute holds it.
  Ps_SurfaceTag* extractAttributeSurf(bool& found) const;
  bool extractAttributeSense(bool& found) const;
  Gk_Span extractAttributeSpan(bool& found) const;
  // Removes the recorded geometry of the face's fins, deleting the curves they name, and the face's own
  // record; the surface that the face's record names is left in the kernel.
  static void clearFaceAttribs(Ps_FaceTag* face);

  // The distance from the point to the face's own surface (metres); 0.0 for a face without one.
  double getDistance(const ZORQPoint3D& point) const;
  // Checks the face and repairs it when the check finds faults; always true.
  bool repair();
  // Replaces the face's surface by a B-spline over the face's span, trying looser tolerances up to 1e-3;
  // attempted is set when a conversion was tried.
  static void makeBSpline(Ps_FaceTag* face, bool allowRational, bool& attempted);
  // Writes the face alone, as a sheet that is deleted again, to a part file.
  bool dump(const char* path) const;
  bool dump(ZORQStreamFormatter&) const { return false; }

 protected:
  Ps_FaceTag() = default;
};

// Small geometric tests and repairs of one kernel body, shared by the healers, the sheet builder and the
// post-processing recipes: sliver sheets and faces, spikes, the fixed box, coincident vertices, sewing of
// one body, and the curve repairs of wire and general bodies. A caller makes a short-lived instance per body.
// Operations that replace the body by new bodies append those to the caller's list (never clearing it) and
// leave the old body in the kernel: the caller decides what to delete.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"
#include "zorqdynamicarray.h"

class Ps_BodyTag;

class Ps_PostProcessUtil {
 public:
  explicit Ps_PostProcessUtil(int body) : body(body) {}

  // The area and boundary length of a face or sheet (volume and area of a solid); false, both -1, when the
  // kernel cannot measure it.
  static bool findEntityMassProp(int& tag, double& amount, double& periphery);

  // Whether the body is a one-face sheet too thin to keep. result receives the kernel's answer to the
  // body's own measure, and is left as it was when that measure is not taken.
  bool isSliverSheet(ZORQMILResult& result);
  // The sliver test of a closed sheet (no boundary) by the volume it encloses.
  bool IsSliverWhenCircuimferenceIsZero();
  // Whether the body reaches outside -500 .. 500 m in any coordinate; the box is never scaled.
  bool isTopolOutsideBox();
  // Collapses pairs of consecutive edges that run out and back along each other; false only when the
  // body's faces cannot be listed.
  bool fixSpikes();
  // Re-makes a one-face sheet whose vertices coincide from its surface over the face's span; true when
  // getBody() now answers the new, fault-free sheet. The old body stays in the kernel.
  bool fixCoincidentVertErrors();
  int getBody() const { return body; }
  // Subtracts the body's sliver faces, as sheets, from it; true with the bodies left appended.
  bool fixSliverFacesFromBody(ZORQDynamicArray<Ps_BodyTag*>& result);
  // Deletes those of the given faces of the body that are slivers, voiding a solid's region first and
  // sewing what is left; the number deleted.
  int verifyAndDeleteGivenSliverFacesFromBody(int count, int* faces);
  // verifyAndDeleteGivenSliverFacesFromBody over all faces of a body of two faces or more.
  bool deleteSliverFacesFromBody();

  // Wire bodies of the body's edge curves, or the body itself when none could be made.
  void fixBadEdgeEdge(ZORQDynamicArray<Ps_BodyTag*>& result);
  // A one-edge wire re-made over a B-spline of its curve; false with the body itself appended.
  bool fixCurveBadEdgeVertex(ZORQDynamicArray<Ps_BodyTag*>& result);
  // Cuts every B-spline edge of a wire body at the tangent breaks of its curve, in place; the argument
  // is not read.
  bool fixCurveDiscontinuity(int unused);
  // One wire per tangent-continuous piece of the edge's curve, the pieces parted by the tolerance; the
  // body itself (the edge's body) when no piece could be made, or when it has faces.
  bool fixCurveDiscontinuity(int edge, ZORQDynamicArray<Ps_BodyTag*>& result, double tolerance);
  // Splits a wire at a point where its curve meets itself; false with the body itself appended.
  bool fixCurveSelfIntersection(ZORQMILVector& point, ZORQDynamicArray<Ps_BodyTag*>& result);
  // fixCurveSelfIntersection, and again on every piece that still meets itself, to a bounded depth.
  ZORQDynamicArray<Ps_BodyTag*> fixWireCurveSelfIntersection(ZORQMILVector& point);

 protected:
  // Sews the body over the sewing-tolerance ladder; true when the kernel handed back a sewn body.
  bool sewBody();

 private:
  ZORQDynamicArray<Ps_BodyTag*> fixWireCurveSelfIntersection(ZORQMILVector& point, int depth);
  bool fixCurveDiscontinuity(int edge, ZORQDynamicArray<Ps_BodyTag*>& result, double tolerance, bool restarted);

  int body;
};

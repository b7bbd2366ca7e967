// The default healer: one object heals one kernel body through a fixed pipeline of repairs (geometry
// simplification, tolerant modelling, mending, redundant topology, face self-intersections, bad loops and bad
// faces) and collects, where the body had to be replaced, the bodies that replace it.
//
// The healer owns its lists and nothing else: the bodies it names belong to the kernel partition, and the
// caller decides their fate. An empty result list means the body itself, repaired in place, is the result.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"
#include "zorqdynamicarray.h"

class Ps_BodyTag;

// Results of the healer's own making, beside those passed on from the kernel.
inline constexpr ZORQMILResult Ps_HealerFailed = ZORQMIL_ERR_NOTHING_DONE;
inline constexpr ZORQMILResult Ps_SurfaceSelfIntersects = ZORQMIL_ERR_SURFACE_SELF_X;

class Ps_Healer2 {
 public:
  explicit Ps_Healer2(int body);
  // A healer on the first part of a transmit file; it holds no body when the file gives none.
  explicit Ps_Healer2(const char* path);
  Ps_Healer2(const Ps_Healer2&) = default;
  Ps_Healer2& operator=(const Ps_Healer2& other);
  ~Ps_Healer2() = default;

  // The healing pipeline; always true.
  bool healBody();
  // Splits the result bodies at face-face inconsistencies and points the instances of the body at them.
  void processCocoon();
  // Deletes the body after re-pointing every instance that refers to it to a new empty assembly; false, with
  // the body kept, when that could not be done.
  bool delBody();

  ZORQDynamicArray<int> getCocoon() const { return cocoon; }
  bool shdRemoveBody() const { return removeBody; }
  ZORQMILBodyTypeEnm getBodyType() const { return bodyType; }
  ZORQMILUVPoint getFaultUV() const { return faultUV; }
  void setFaultUV(ZORQMILUVPoint& point) { faultUV = point; }
  void getOrgUIsoParamCurves(ZORQDynamicArray<int>& out) const { copyUnlessSame(orgUIsoParamCurves, out); }
  void getOrgVIsoParamCurves(ZORQDynamicArray<int>& out) const { copyUnlessSame(orgVIsoParamCurves, out); }
  void setOrgUIsoParamCurves(ZORQDynamicArray<int>& in) { copyUnlessSame(in, orgUIsoParamCurves); }
  void setOrgVIsoParamCurves(ZORQDynamicArray<int>& in) { copyUnlessSame(in, orgVIsoParamCurves); }

  // Tolerant modelling and mending.
  ZORQMILResult DoTolerantModelling();
  ZORQMILResult DoBasicTolerantModelling();
  ZORQMILResult DoAdvTolerantModelling();
  bool MendBody2();
  bool mendBody();

  // Edge, vertex and loop tolerances.
  static ZORQMILResult TolerizeVertex(int vertex);
  ZORQMILResult FixEdgeVerticesTouch(int edge);
  ZORQMILResult resetTolerance(int edge);
  ZORQMILResult RemoveBadLoop();

  // Spikes and omegas of faces whose boundary touches itself.
  ZORQMILResult RemFaceSelfIntersection();

  // Faces that clash with others become sheets of their own, and all other faces one more sheet.
  static ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistency(Ps_BodyTag* body, bool replaceInstances);
  // Rebuilds the body without the faces that have no loop.
  ZORQMILResult RemoveBadFacesFromBody();

  static const double maxVertexTol;
  static const double maxEdgeTol;
  static const double minEdgeTol;

 private:
  ZORQMILResult EdgeRepair(int edge);
  ZORQMILResult FaceRepair(int& face);
  ZORQMILResult FixSurfSelfIntersection(int& face);
  bool FixSurfaceInterXParamCurves(int surface, int face);
  bool FixSurfaceSelfInterXParamCurve(int surface, int face);

  // Pieces of the lofting repair.
  ZORQMILResult replaceFaceSurface(int face, int surface);
  bool sheetConditionsHold(int surface, int face) const;
  int faceCount() const;
  ZORQMILResult makeReplacementSheet(int surface);
  ZORQMILResult splitOffFace(int face, int surface);
  ZORQMILResult tolerizeOrHandOver(int face);

  static void copyUnlessSame(const ZORQDynamicArray<int>& from, ZORQDynamicArray<int>& to) {
    if (&from != &to) to = from;
  }

  int body = 0;
  int replacementBody = 0;
  ZORQDynamicArray<int> cocoon;
  bool removeBody = false;
  bool cleanModel = false;
  ZORQMILBodyTypeEnm bodyType = ZORQMIL_BODY_SOLID;
  ZORQDynamicArray<int> badFaces;
  ZORQDynamicArray<int> orgUIsoParamCurves;
  ZORQDynamicArray<int> orgVIsoParamCurves;
  ZORQMILUVPoint faultUV;
  // Faces split off into sheets of their own by the lofting repair, and the one sheet of all the body's other
  // faces that stands for the rest in the result list.
  ZORQDynamicArray<int> splitOffFaces;
  int restSheet = 0;
};

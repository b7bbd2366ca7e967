// The older healer: one object heals one kernel body by a loop of body checks whose faults are handed, by
// fault code, to repairs of their own; before the loop come tolerant modelling and the kernel's own repair
// (mending). Sheet building, sewing and the body wrappers use it for single repairs as well.
//
// The healer owns its lists and nothing else: the bodies named in `body`, `finalBody` and `cocoon` belong to
// the kernel partition and the caller takes them over. A non-empty result list names the bodies that
// replace the input; an empty one with shdRemoveBody() false means the input, healed in place, stays.
//
// The members are implemented in several files by concern: ps_healer.cpp (the object), ps_healerloop.cpp
// (the main loop and its dispatch), ps_healerinline.cpp (repairs the dispatch makes itself),
// ps_healermending.cpp (mending and tolerant modelling), and one file each for edges, surfaces, loops,
// face-face inconsistency, curves and trimmed sheets.
#pragma once

#include "jmil/check.h"
#include "jmil/types.h"
#include "jmil/values.h"
#include "zorqdynamicarray.h"
#include "zorqhashlist.h"

class Ps_BodyTag;
class Ps_HealerRun;

class Ps_Healer {
 public:
  explicit Ps_Healer(int body);
  Ps_Healer(const Ps_Healer& other);
  Ps_Healer& operator=(const Ps_Healer& other);
  ~Ps_Healer();

  int getFinalBody() const { return finalBody; }
  bool shdRemoveBody() const { return removeBody; }
  ZORQMILBodyTypeEnm getBodyType() const { return bodyType; }
  ZORQDynamicArray<int> getCocoon() const { return cocoon; }
  // Splits the result bodies at face-face inconsistencies and keeps assembly instances pointing at them.
  void processCocoon();

  // The whole healing run; true when the last body check of the run found no fault.
  bool healBody();
  // Replaces the region of a face around the edge by two trimmed sheets, each healed.
  bool makeTwoSheets(int edge);

  // Mending and tolerant modelling.
  bool mendBody();
  ZORQMILResult reduceVertexTolerance(int vertex);
  static bool hasfaceIntxnErrors(const int& face, ZORQMILVector& point);

  // Edges.
  bool fixEdgeBadSPCurves(int edge);

  // Curves and body splits.
  bool delBody();
  bool fixWireCurveDiscontinuity();
  bool TrySpecialCaseofCrvSefX(int curve);
  static ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistencyAcrossRegions(Ps_BodyTag* body, bool replaceInstances);
  static ZORQDynamicArray<Ps_BodyTag*> fixCurveGeomErrors(Ps_BodyTag* body);

  // Faces.
  bool fixSpecialFaceXCase(ZORQDynamicArray<ZORQMILCheckError> faults);
  static void splitFaceAtOverlappingVertices(int face, ZORQMILVector point);
  static ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistency(Ps_BodyTag* body, bool replaceInstances);

 private:
  // The working state of one healBody run and the repairs its dispatch makes itself.
  friend class Ps_HealerRun;
  // The fixers' own tests call them one at a time.
  friend class Ps_HealerFixerAccess;

  // Main loop.
  bool removeBadEdgeOrder(int face);

  // Mending and tolerant modelling.
  ZORQMILResult doTolerantModelling();
  ZORQMILResult makeVertexTolerant(int vertex);
  ZORQMILResult makeEdgeTolerant(int edge, int forceTolerance);
  ZORQMILResult reComputeVertexTolerance(ZORQMILCheckError& fault);

  // Edges.
  int AttachMissingCurve(int edge);
  bool removeSmallEdges(int edge);
  bool removeSmallEdgesFromVertex(int vertex, double maxLength);
  int fixEdgeVerticesTouch(int edge);
  ZORQMILResult getDistanceOfCurveFromCurve(const int& curve1, const ZORQMILDomain& domain1, const int& curve2,
                                            const ZORQMILDomain& domain2, double& distance);
  ZORQMILResult RepairEdge(int edge);
  ZORQMILResult reverseEdge(int edge);
  ZORQMILResult splitEdgeAtG1Disc(int edge);
  ZORQMILResult getDistanceOfCurveFromFace(const int& curve, const ZORQMILDomain& domain, const int& face,
                                           double& distance);
  static ZORQMILResult getDistanceOfPointFromGeom(const ZORQMILVector& point, const int& geometry, double& distance);
  static double distance(const ZORQMILVector& from, const ZORQMILVector& to);

  // Surfaces.
  bool fixSurface(int surface, ZORQMILVector point, bool tolerant, bool skipFailingCurves);
  bool fixSurfaceDiscontinuity(int face, bool lenient);
  ZORQMILResult splitOffFace(int face, int surface);
  void fixdegeneracy(int entity);
  void fixEntityStateInvalid(int surface);
  ZORQMILResult reverseFaceSurfOrient(int face);
  ZORQMILResult repairFace(int& face);
  ZORQMILResult fixTrCurve(int curve);
  ZORQMILResult correctReverseFaces();

  // Curves and body splits.
  ZORQMILResult splitBodyAtG1Disc(int body);
  void fixCrvSelfIntersection(int curve, ZORQMILVector point);

  // Loops.
  ZORQMILResult fixBadLoops(int face);

  int body = 0;
  int finalBody = 0;
  ZORQDynamicArray<int> cocoon;
  double maxVertexTol = 0.1;
  double maxEdgeTol = 0.1;
  double minEdgeTol = 1e-6;
  bool removeBody = false;
  ZORQMILBodyTypeEnm bodyType = ZORQMIL_BODY_SOLID;
  // Faces whose surface orientation fixBadLoops has reversed; never reversed twice by one healer.
  ZORQHashList<int> reversedFaces;
  // Faces that fixSurface split off into sheets of their own, and the one sheet of the body's other faces
  // that stands for the rest in the result list.
  ZORQDynamicArray<int> splitOffFaces;
  int restSheet = 0;
};

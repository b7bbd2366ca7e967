// One healing run of the older healer (Ps_Healer::healBody): the steps before the loop, the loop of passes
// that check the body and hand each fault by its code to one repair, and the completion of the healer's
// results. The repairs that are no member of the healer are members here (ps_healerinline.cpp).
#pragma once

#include "healing/ps_healer.h"
#include "jmil/check.h"
#include "zorqdynamicarray.h"

using Ps_FaultList = ZORQDynamicArray<ZORQMILCheckError>;

class Ps_HealerRun {
 public:
  explicit Ps_HealerRun(Ps_Healer& healer);
  Ps_HealerRun(const Ps_HealerRun&) = delete;
  Ps_HealerRun& operator=(const Ps_HealerRun&) = delete;

  bool run();

  // What the dispatch does after a repair: go on with the next fault, or stop dispatching the list.
  enum class After { Next, StopList };
  using Fixer = After (Ps_HealerRun::*)(const ZORQMILCheckError& fault, int index);
  struct Route {
    int code;
    Fixer fix;
  };
  // The repair of each fault code that the loop acts on; codes not listed are skipped.
  static const Route routes[];

  // The pass from which a set finish flag ends the loop (it always runs the full check), and the number
  // given to a pass after which the run is to end.
  static constexpr int FinalPass = 4;
  static constexpr int FinalPassAfterRebuild = 5;

 private:
  // Before the loop.
  void simplifyGeometry();
  void scanForTolerance(const Ps_FaultList& faults, bool withLoopOrder);
  void tolerantModelling(const Ps_FaultList& firstFaults);
  void recheckG1();
  void cleanRedundantTopology();

  // The loop.
  enum class PassEnd { Continue, Leave };
  ZORQMILResult standardCheck(Ps_FaultList& faults);
  void fullCheck(Ps_FaultList& faults);
  PassEnd repeatedList(const Ps_FaultList& list);
  void dispatch(const Ps_FaultList& list);
  void finish();
  void setAsideFacesLeave();
  void keepFinalBody(bool unlessBody);

  // The repairs by fault code.
  After reverseBody(const ZORQMILCheckError& fault, int index);
  After splitShells(const ZORQMILCheckError& fault, int index);
  After vertexOffEdge(const ZORQMILCheckError& fault, int index);
  After reverseEdgeCurve(const ZORQMILCheckError& fault, int index);
  After coedgeCurvesApart(const ZORQMILCheckError& fault, int index);
  After edgeVerticesTouch(const ZORQMILCheckError& fault, int index);
  After invalidGeometry(const ZORQMILCheckError& fault, int index);
  After vertexOffFace(const ZORQMILCheckError& fault, int index);
  After edgeOffFace(const ZORQMILCheckError& fault, int index);
  After loopOrder(const ZORQMILCheckError& fault, int index);
  After singularWithoutVertex(const ZORQMILCheckError& fault, int index);
  After badLoops(const ZORQMILCheckError& fault, int index);
  After boundarySelfIntersection(const ZORQMILCheckError& fault, int index);
  After geometrySelfIntersection(const ZORQMILCheckError& fault, int index);
  After degenerateGeometry(const ZORQMILCheckError& fault, int index);
  After tangentBreak(const ZORQMILCheckError& fault, int index);
  After missingGeometry(const ZORQMILCheckError& fault, int index);

  // Pieces of the repairs of code 16.
  void repairTrimmedCurve(int curve);
  void removeZeroAreaFaces(const ZORQDynamicArray<int>& edges);
  void sewBodyAlone();
  void removeSliverFace(int curve);
  // Piece of the repair of code 22.
  void cureSpikes(int face);

  Ps_Healer& healer;
  int& body;

  bool lofting = false;
  bool g1 = false;
  bool toleranceFlag = false;
  bool g1Flag = false;
  bool g1Tried = false;
  int pass = 0;
  bool finishFlag = false;
  bool skipCheck = false;
  bool degeneracyDone = false;
  bool loftingDone = false;
  bool g1Rebuilt = false;
  // Faults of the last body check of the run: the run is clean when there were none.
  int lastFaultCount = 0;
  Ps_FaultList previous;
  Ps_FaultList current;
  ZORQDynamicArray<int> setAsideFaces;
};

// Sews kernel bodies, above all the one-face sheets of the trimmed-face route, into fewer and closed bodies
// over the ladder of sewing tolerances, checks what was sewn, and replaces the caller's array by the result.
// By default copies are sewn, so that a failed sewing leaves the caller's bodies as they were; without
// rollback the sheets themselves are sewn and what survives is kept.
//
// One stitcher serves one sewing. While it sews with tolerances taken from the face areas, the two sewing
// tolerance options hold those values; they are put back afterwards.
#pragma once

#include "zoriresult.h"
#include "zorqdynamicarray.h"

class Ps_BodyTag;

class Ps_Stitcher {
 public:
  Ps_Stitcher();

  bool isProblemGroup() const { return problemGroup; }
  bool isTplErrAfterSewing() const { return tplErrAfterSewing; }

  // Puts the tolerances remembered at construction (or at the last area-based setting) back in the options.
  void resetSewTolerances();
  // Sets the sewing tolerances from the smallest and the largest face area of the sheets, when both lie
  // below the present tolerances.
  void setSewTolerancesFromFaceAreas(ZORQDynamicArray<Ps_BodyTag*>& bodies);
  // 0, or 0x1010001 when the sewing failed. With leaveSingleBody an array of fewer than two is left alone.
  ZORIResult stitchBodies(ZORQDynamicArray<Ps_BodyTag*>& bodies, bool leaveSingleBody);

  // Deletes the bodies without edges and the sliver sheets, and drops them from the array.
  static void removeSliverSheets(ZORQDynamicArray<Ps_BodyTag*>& bodies);

 private:
  double savedMinSewTol;
  double savedMaxSewTol;
  bool problemGroup;
  bool tplErrAfterSewing;
};

// Helpers of the checker's tests: running a check and reading its faults, and the few edits
// that break a sound body in one known way, made behind the interface.
#pragma once

#include <gtest/gtest.h>

#include <jmil/jmil.h>

#include <vector>

#include "../topology/session_fixture.h"
#include "api/session.h"
#include "geometry/vector.h"
#include "support/kernel/test_bodies.h"
#include "topology/handles.h"

namespace kernel::testing {

using Faults = std::vector<ZORQMILCheckError>;

// Takes over the array a check hands back: its faults are copied out and the array released, so
// callers own plain values. A failed call is recorded as a test failure here and yields an empty
// list, which alone would look like a clean body.
inline Faults copyOut(ZORQMILResult result, int count, ZORQMILCheckError* array) {
  EXPECT_EQ(result, ZORQMIL_OK);
  if (result != ZORQMIL_OK) return {};
  // With no faults the array must be null, so there is nothing to release.
  if (count == 0) {
    EXPECT_EQ(array, nullptr);
  }
  Faults out(array, array + count);
  EXPECT_EQ(ZORQMILArrayDelete(array), ZORQMIL_OK);
  return out;
}

inline Faults checkBody(ZORQMILTag body, const ZORQMILBodyCheckOpt& o = {}) {
  // Starting from -1 keeps a count the call never wrote from passing as zero faults.
  int n = -1;
  ZORQMILCheckError* f = nullptr;
  const ZORQMILResult result = ZORQMILCheckBody(body, &o, &n, &f);
  return copyOut(result, n, f);
}

inline Faults checkFace(ZORQMILTag face, const ZORQMILFaceCheckOpt& o = {}) {
  int n = -1;
  ZORQMILCheckError* f = nullptr;
  const ZORQMILResult result = ZORQMILFaceCheck(face, &o, &n, &f);
  return copyOut(result, n, f);
}

inline Faults checkEdge(ZORQMILTag edge, const ZORQMILEdgeCheckOpt& o = {}) {
  int n = -1;
  ZORQMILCheckError* f = nullptr;
  const ZORQMILResult result = ZORQMILEdgeCheck(edge, &o, &n, &f);
  return copyOut(result, n, f);
}

inline Faults checkGeometry(ZORQMILTag geometry, const ZORQMILGeomCheckOpt& o = {}) {
  int n = -1;
  ZORQMILCheckError* f = nullptr;
  const ZORQMILResult result = ZORQMILGeometryCheck(geometry, &o, &n, &f);
  return copyOut(result, n, f);
}

// Keeps the faults' order and repeats, so an empty result means no fault at all.
inline std::vector<int> codesOf(const Faults& faults) {
  std::vector<int> codes;
  for (const ZORQMILCheckError& f : faults) codes.push_back(f.code);
  return codes;
}

// Returns the first fault with the code, or null. The pointer reaches into the caller's list, so a
// temporary list serves only within the same expression.
inline const ZORQMILCheckError* findFault(const Faults& faults, int code) {
  for (const ZORQMILCheckError& f : faults)
    if (f.code == code) return &f;
  return nullptr;
}

// Dereferences the running session, so one must be started before this or bodyOf is called.
inline Store& theStore() { return runningSession()->store; }
inline Body bodyOf(ZORQMILTag tag) { return Body::of(theStore(), tag); }
inline Vec3 at(const ZORQMILVector& v) { return {v.x, v.y, v.z}; }

}  // namespace kernel::testing

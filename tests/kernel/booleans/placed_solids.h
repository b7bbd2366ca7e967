// Solids placed for the boolean and distance tests, and the list queries they read.
#pragma once

#include <jmil/jmil.h>

#include <gtest/gtest.h>

#include <vector>

#include "support/kernel/test_bodies.h"

namespace kernel::testing {

template <class Query>
inline std::vector<ZORQMILTag> listOf(ZORQMILTag of, Query query) {
  int n = 0;
  ZORQMILTag* tags = nullptr;
  EXPECT_EQ(query(of, &n, &tags), ZORQMIL_OK);
  std::vector<ZORQMILTag> out(tags, tags + n);
  ZORQMILMemoryRelease(tags);
  return out;
}

inline std::vector<ZORQMILTag> facesOf(ZORQMILTag body) { return listOf(body, ZORQMILBodyGetFaces); }

inline void translate(ZORQMILTag body, double x, double y, double z) {
  ZORQMILMorphDef m;
  m.m[3] = x, m.m[7] = y, m.m[11] = z;
  ZORQMILTag t = 0;
  ASSERT_EQ(ZORQMILCreateTransform(&m, &t), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILBodyTransform(body, t, 1e-8), ZORQMIL_OK);
}

// A cube of the size with its lowest corner at (x, y, z).
inline ZORQMILTag cubeAt(double size, double x, double y, double z) {
  ZORQMILTag b = makeCube(true, size).body;
  translate(b, x, y, z);
  return b;
}

}  // namespace kernel::testing

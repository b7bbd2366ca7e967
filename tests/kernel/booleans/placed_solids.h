// Solids placed for the boolean and distance tests, and the list queries they read.
#pragma once

#include <jmil/jmil.h>

#include <gtest/gtest.h>

#include <vector>

#include "support/kernel/readings.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing {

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

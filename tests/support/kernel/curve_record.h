// A B-spline curve that a test makes through the kernel's interface from a record of plain arrays.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "jmil/jmil.h"

namespace kernel::testing {

// A curve record: vertices of `dimension` coordinates each (the last of them a weight when rational), distinct
// knots and their multiplicities.
struct CurveRecord {
  int degree;
  int dimension;
  std::vector<double> vertices;
  std::vector<double> knots;
  std::vector<int> multiplicities;
  bool rational = false;
};

// The kernel's B-spline curve of the record; the test fails where the kernel refuses it.
inline ZORQMILTag bsplineCurve(CurveRecord record) {
  ZORQMILBSplCrvDef def;
  def.degree = record.degree;
  def.dimension = record.dimension;
  def.rational = record.rational;
  def.nVertices = static_cast<int>(record.vertices.size()) / record.dimension;
  def.vertices = record.vertices.data();
  def.nKnots = static_cast<int>(record.knots.size());
  def.knots = record.knots.data();
  def.multiplicities = record.multiplicities.data();
  ZORQMILTag curve = 0;
  EXPECT_EQ(ZORQMILCreateBSplineCurve(&def, &curve), ZORQMIL_OK);
  return curve;
}

}  // namespace kernel::testing

// B-spline curve records of the kernel interface and the framework definitions made from them.
//
// bsplineCurveDefFromKernel keeps a rational vertex's homogeneous values as the framework's weighted
// coordinates; Ps_BCurveDef3D and Ps_BCurveDef2D divide them by the weight and pad missing coordinates with 0,
// so that a parameter-plane record read as 3D lies in z = 0.
#pragma once

#include "gk_partition.h"
#include "jmil/curve.h"
#include "zorqbsplinedef.h"

// The knots of a record as a partition: distinct knots and multiplicities, knots within the knot fuzz merged.
Gk_Partition Ps_RecordKnots(int degree, const double* knots, int count, const int* multiplicities);

// A record that the kernel filled, released with the kernel's own free whichever way the scope is left.
class Ps_KernelBCurveRecord {
 public:
  Ps_KernelBCurveRecord() = default;
  Ps_KernelBCurveRecord(const Ps_KernelBCurveRecord&) = delete;
  Ps_KernelBCurveRecord& operator=(const Ps_KernelBCurveRecord&) = delete;
  ~Ps_KernelBCurveRecord() { ZORQMILBSplCrvMemoryFree(record_); }

  ZORQMILBSplCrvDef* get() { return &record_; }
  const ZORQMILBSplCrvDef& operator*() const { return record_; }
  const ZORQMILBSplCrvDef* operator->() const { return &record_; }
  ZORQMILBSplCrvDef* operator->() { return &record_; }

 private:
  ZORQMILBSplCrvDef record_;
};

// The kernel curve's whole definition with weighted coordinates; asserts and gives an empty definition
// when the kernel cannot give the record.
ZORQBSplineDef3D bsplineCurveDefFromKernel(int curve);

class Ps_BCurveDef3D : public ZORQBSplineDef3D {
 public:
  explicit Ps_BCurveDef3D(const ZORQMILBSplCrvDef& record);
};

class Ps_BCurveDef2D : public ZORQBSplineDef2D {
 public:
  explicit Ps_BCurveDef2D(const ZORQMILBSplCrvDef& record);
};

// The iso-parameter curves through which the lofting utilities rebuild a surface: count + 1 curves at
// low + i x step over one parameter interval, leaving out the curves near a bad parameter or the first that
// fails the kernel's geometry check. The curves are kernel B-splines that nobody else owns.
#pragma once

#include <vector>

#include "jmil/types.h"
#include "jmil/values.h"
#include "zorqdynamicarray.h"

namespace Ps_IsoCurves {

enum class Direction { U, V };

struct Steps {
  Steps(const ZORQMILSpan& span, Direction direction, int count);
  double at(int i) const;
  double low, high, step;
  int count;
  // The parameter of index 20 (the last one of the default count) is the interval's high end exactly, not
  // low + 20 x step, whatever the count.
  static constexpr int ExactHighIndex = 20;
  bool exactHigh = false;
};

// The curve of the surface at the parameter, 0 when the kernel cannot make it.
int isoCurve(int surface, Direction direction, double parameter);

// Appends the curves more than two steps from the bad parameter; those of even index more than four steps
// from it also go to sparse, when given.
void skippingParameter(int surface, const Steps& steps, Direction direction, double bad, ZORQDynamicArray<int>& curves,
                       ZORQDynamicArray<int>* sparse);
// Appends every curve but the first that fails the geometry check; later curves are not checked.
void skippingFirstFailing(int surface, const Steps& steps, Direction direction, ZORQDynamicArray<int>& curves);

// The loft through the curves in order; 0 in lofted unless the kernel made one.
ZORQMILResult loft(const ZORQDynamicArray<int>& curves, int& lofted);

}  // namespace Ps_IsoCurves

/*
 * Wraps kernel checks, curve measurements and entity deletion in small stateless helpers. Each
 * check goes through one collector, which turns the kernel's fault array into a Faults value
 * holding both the call's result and the list.
 */
#include "sheet/ps_sheetkernel.h"

#include <algorithm>
#include <limits>

#include "jmil/curve.h"
#include "jmil/entity.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_system.h"

namespace Ps_SheetKernel {

bool noHealing() { return flag(Ps_OptionDoc::AbsolutelyNoHealing); }

void report(const char* text) { Ps_System::getSink() << text << ZORQStreamFormatter::endl; }

void report(const char* text, int code) { Ps_System::getSink() << text << code << ZORQStreamFormatter::endl; }

bool Faults::has(int code) const {
  return std::any_of(list.begin(), list.end(), [code](const ZORQMILCheckError& f) { return f.code == code; });
}

namespace {
// The check writes its count and array straight into found. Copying the records into a vector lets
// the returned Faults outlive that kernel array.
template <class Check>
Faults collect(Check&& check) {
  Faults faults;
  Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> found;
  faults.result = check(found.count(), found.data());
  faults.list.assign(found.begin(), found.end());
  return faults;
}
}  // namespace

Faults checkBody(int body, const ZORQMILBodyCheckOpt& options) {
  return collect([&](int* n, ZORQMILCheckError** f) { return ZORQMILCheckBody(body, &options, n, f); });
}

ZORQMILBodyCheckOpt seedCheckOptions(int maxFaults) {
  ZORQMILBodyCheckOpt options;
  options.maxFaults = maxFaults;
  options.geometry = ZORQMIL_GEOMCHECK_BASIC;
  options.topologyGeometry = 1;
  return options;
}

Faults checkGeometry(int geometry, const ZORQMILGeomCheckOpt& options) {
  return collect([&](int* n, ZORQMILCheckError** f) { return ZORQMILGeometryCheck(geometry, &options, n, f); });
}

Faults checkEdge(int edge) {
  const ZORQMILEdgeCheckOpt options;
  return collect([&](int* n, ZORQMILCheckError** f) { return ZORQMILEdgeCheck(edge, &options, n, f); });
}

// The length starts at the largest double, so a curve that cannot be measured never passes for a
// short one: a test such as length < 1e-8 fails, and the curve is not discarded as degenerate.
double curveLength(int curve) {
  ZORQMILDomain own, used;
  double length = std::numeric_limits<double>::max();
  if (ZORQMILGetCurveDomain(curve, &own) == ZORQMIL_OK) ZORQMILGetCurveLength(curve, &own, &length, &used);
  return length;
}

ZORQMILDomain curveDomain(int curve) {
  ZORQMILDomain domain;
  PS_CALL(ZORQMILGetCurveDomain, curve, &domain);
  return domain;
}

// Tag 0 answers false without asking the kernel, and so does a query that fails.
bool exists(int tag) {
  bool live = false;
  return tag && ZORQMILIsEntity(tag, &live) == ZORQMIL_OK && live;
}

void deleteEntity(int tag) {
  if (tag) PS_CALL(ZORQMILDeleteEntity, 1, &tag);
}

}  // namespace Ps_SheetKernel

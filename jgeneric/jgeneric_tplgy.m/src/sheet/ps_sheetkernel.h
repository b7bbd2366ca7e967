// The kernel questions that sheet building asks again and again, each in one place: the checks and what
// their faults say, the session's geometry-check flags, and the options it reads.
#pragma once

#include <vector>

#include "jmil/check.h"
#include "zorqoption.h"

namespace Ps_SheetKernel {

inline bool flag(const ZORQOption* option) { return ZORQOptionUtils::GetBoolValue(option); }
bool noHealing();

// Writes the text as one line to the session's message sink.
void report(const char* text);
void report(const char* text, int code);

// The faults of a check; `ran` is false when the check itself failed.
struct Faults {
  ZORQMILResult result = ZORQMIL_OK;
  std::vector<ZORQMILCheckError> list;
  bool ran() const { return result == ZORQMIL_OK; }
  bool clean() const { return ran() && list.empty(); }
  bool has(int code) const;
  int first() const { return list.empty() ? ZORQMIL_FAULT_NONE : list.front().code; }
};
Faults checkBody(int body, const ZORQMILBodyCheckOpt& options = ZORQMILBodyCheckOpt());
// Body check of at most `maxFaults`, geometry basic, topology against geometry on: what seeding asks.
ZORQMILBodyCheckOpt seedCheckOptions(int maxFaults);
Faults checkGeometry(int geometry, const ZORQMILGeomCheckOpt& options = ZORQMILGeomCheckOpt());
Faults checkEdge(int edge);

// The curve's length over its own domain; a huge value when it cannot be measured.
double curveLength(int curve);
// The curve's domain through a guarded call.
ZORQMILDomain curveDomain(int curve);
bool exists(int tag);
void deleteEntity(int tag);

}  // namespace Ps_SheetKernel

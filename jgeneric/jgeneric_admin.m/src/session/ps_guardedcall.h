// The guarded kernel call: the call is recorded as the one in progress, the framework's abort check follows
// it whatever its result, and a non-zero result reaches the framework's assertion with the caller's file and
// line. The assertion returns, so the caller goes on with the result, which PS_CALL yields:
//
//   if (PS_CALL(ZORQMILBodyGetType, getDef(), &type) != ZORQMIL_OK) return ...;
//
// Outputs must be preset before the call; a failed call leaves them as they were.
#pragma once

#include <source_location>
#include <utility>

#include "gk_errmgr.h"
#include "jmil/types.h"
#include "session/ps_activeapicall.h"

template <class Call>
ZORQMILResult Ps_GuardedCall(const char* function, const std::source_location& where, Call&& call) {
  Ps_ActiveApiCall::Instance.set(function, where.file_name(), static_cast<int>(where.line()));
  const ZORQMILResult result = std::forward<Call>(call)();
  Gk_ErrMgr::checkAbort();
  if (result != ZORQMIL_OK) Gk_ErrMgr::doAssert(where.file_name(), static_cast<int>(where.line()));
  Ps_ActiveApiCall::Instance.reset();
  return result;
}

#define PS_CALL(function, ...) \
  Ps_GuardedCall(#function, std::source_location::current(), [&]() -> ZORQMILResult { return function(__VA_ARGS__); })

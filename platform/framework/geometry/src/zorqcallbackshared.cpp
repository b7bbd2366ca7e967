/*
 * Reports whether the error manager has received an abort request.
 */
#include "zorqcallbackshared.h"

#include "gk_errmgr.h"

bool ZORQCallbackShared::IsAborted() { return Gk_ErrMgr::isAbortRequested(); }

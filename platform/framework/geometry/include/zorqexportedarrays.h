// The arrays that a geometry exporter's NURBS calls hand out are allocated with new[]; its matching Delete call
// gives them all back at once through this. Null arrays (no weights) are allowed.
#pragma once

#include "zoriresult.h"

template <class... T>
ZORIResult ZORQReleaseExportedArrays(T*... arrays) {
  (delete[] arrays, ...);
  return ZORIResult::Success;
}

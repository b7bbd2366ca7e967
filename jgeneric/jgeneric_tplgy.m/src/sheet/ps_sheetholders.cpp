/*
 * Manages the lifetime of trial trim data and of a body tag in the kernel, so that an abandoned
 * attempt can be undone by release.
 */
#include "sheet/ps_sheetholders.h"

#include <cstring>

#include "jmil/entity.h"
#include "jmil/memory.h"
#include "session/ps_guardedcall.h"

Ps_TrimDataHolder::Ps_TrimDataHolder(int n, ZORQMILDomain* domains, int* loops, int* trimFlags) {
  data_.count = n;
  data_.intervals = domains;
  data_.loops = loops;
  data_.regions = trimFlags;
  // Zeroed slots let release tell a curve that was never made from a real tag.
  if (n > 0 && PS_CALL(ZORQMILMemoryAllocate, sizeof(ZORQMILTag) * n, &data_.pcurves) == ZORQMIL_OK)
    std::memset(data_.pcurves, 0, sizeof(ZORQMILTag) * n);
}

void Ps_TrimDataHolder::release() {
  if (!data_.pcurves) return;
  if (!keep_) {
    // A slot whose curve went with a deleted body, or was never made, is passed over.
    for (int i = 0; i < data_.count; ++i) {
      bool exists = false;
      if (data_.pcurves[i] && ZORQMILIsEntity(data_.pcurves[i], &exists) == ZORQMIL_OK && exists)
        PS_CALL(ZORQMILDeleteEntity, 1, &data_.pcurves[i]);
    }
  }
  // The slot array is freed even when its curves are kept; nulling it makes a second release
  // harmless.
  ZORQMILMemoryRelease(data_.pcurves);
  data_.pcurves = nullptr;
}

void Ps_OwnedTagHolder::release() {
  if (tag && owns) PS_CALL(ZORQMILDeleteEntity, 1, &tag);
  tag = 0;
  owns = false;
}

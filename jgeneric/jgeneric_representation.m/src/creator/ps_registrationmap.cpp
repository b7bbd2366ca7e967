/*
 * Drops one key, then lowers every larger value in place: removing 1 from 0, 1, 2, 3 leaves 0, 1,
 * 2.
 */
#include "creator/ps_registrationmap.h"

void Ps_RegistrationMap::removeValue(int index) {
  Entry entry;
  resetIteration();
  while (getNext(entry)) {
    if (entry.value != index) continue;
    remove(entry.key);
    break;
  }
  for (int slot = 0; slot < slotCount(); ++slot)
    if (isUsed(slot) && valueAt(slot) > index) --valueAt(slot);
}

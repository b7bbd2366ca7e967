/*
 * Takes the outdated rest sheet off the list before deleting it, then remembers the new one for
 * the next split.
 */
#include "healing/ps_healerrestsheet.h"

#include "jmil/entity.h"
#include "jmil/types.h"

void Ps_ReplaceRestSheet(ZORQDynamicArray<int>& cocoon, int& restSheet, int sheet, int restMade) {
  if (restSheet != ZORQMIL_NO_TAG) {
    cocoon.remove(restSheet);
    ZORQMILDeleteEntity(1, &restSheet);
  }
  cocoon.add(sheet);
  if (restMade != ZORQMIL_NO_TAG) cocoon.add(restMade);
  restSheet = restMade;
}

// The older healer's split of a body whose faces clash with other faces. Its algorithm is the default
// healer's to the letter, rest sheet and per-face fallback included, so the one implementation serves both.
#include "healing/ps_healer.h"
#include "healing/ps_healer2.h"

ZORQDynamicArray<Ps_BodyTag*> Ps_Healer::fixFaFaInconsistency(Ps_BodyTag* body, bool replaceInstances) {
  return Ps_Healer2::fixFaFaInconsistency(body, replaceInstances);
}

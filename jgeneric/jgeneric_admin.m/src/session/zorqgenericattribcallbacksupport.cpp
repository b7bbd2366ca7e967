/*
 * Keeps a process-wide record of which entity each kernel merge removed and which survived. Init
 * hooks the current entity-tag definition, and the kernel then calls recordDeadVsLive for its
 * merges.
 */
#include "session/zorqgenericattribcallbacksupport.h"

#include "attributes/ps_attidentity.h"
#include "jmil/attribute.h"

int ZORQGenericAttribCallbackSupport::count = 0;
ZORQHashMap<int, int> ZORQGenericAttribCallbackSupport::_ZORQGenericDeadVsLiveEntityMap(17);
ZORQMILTag ZORQGenericAttribCallbackSupport::registeredDefinition_ = ZORQMIL_NO_TAG;

void ZORQGenericAttribCallbackSupport::Init() {
  const ZORQMILTag definition = Ps_AttPsTag::Instance().getDefinition();
  // Without a definition there is nothing to hook yet. The tag registered last time returns early
  // too, so repeated calls leave count unchanged.
  if (definition == ZORQMIL_NO_TAG || definition == registeredDefinition_) return;

  ZORQMILAttribDefCallbackFlags flags;
  flags.split = true;
  flags.deleted = false;
  ZORQMILAttribDefSetCallbacksFlags(definition, &flags);

  ZORQMILAttribDefCallbackFunctions functions;
  functions.merge = &recordDeadVsLive;
  ZORQMILAttDefRegisterCB options;
  options.replace = 1;
  ZORQMILAttribDefRegisterCB(definition, &functions, &options);

  registeredDefinition_ = definition;
  ++count;
}

// The first pair recorded for a dead entity stays.
void ZORQGenericAttribCallbackSupport::recordDeadVsLive(int live, int /*attribute*/, int /*otherAttribute*/, int dead) {
  // If entity 12 dies into 7, the pair is 12 -> 7.
  _ZORQGenericDeadVsLiveEntityMap.add(dead, live);
}

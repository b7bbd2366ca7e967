// The kernel calls back into the component when it merges entities that carry the entity-tag attribute; each
// call records which entity died (the key) and which one lives on (the value) in a process-wide map. The
// component itself never reads the map: sibling components and applications do. The map keeps its pairs for
// the life of the process.
#pragma once

#include "jmil/types.h"
#include "zorqhashmap.h"

class ZORQGenericAttribCallbackSupport {
 public:
  ZORQGenericAttribCallbackSupport& operator=(const ZORQGenericAttribCallbackSupport&) { return *this; }

  // Registers the recording callback on the entity-tag definition, once per kernel session: a definition
  // made anew by a later session carries no callback until then.
  static void Init();

  static int count;  // registrations made
  static ZORQHashMap<int, int> _ZORQGenericDeadVsLiveEntityMap;

 private:
  ZORQGenericAttribCallbackSupport() = default;

  static void recordDeadVsLive(int live, int attribute, int otherAttribute, int dead);
  static ZORQMILTag registeredDefinition_;
};

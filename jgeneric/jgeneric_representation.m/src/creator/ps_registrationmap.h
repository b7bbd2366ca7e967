// The creator's numbering of the source's entities: identifier to index, one counter shared by every kind.
#pragma once

#include "zorqhashmap.h"
#include "zorqidentifier.h"

class Ps_RegistrationMap : public ZORQHashMap<ZORQIdentifier, int> {
 public:
  // The key's index; -1 when it is not registered.
  int lookup(const ZORQIdentifier& key) const {
    int index = -1;
    return get(key, index) ? index : -1;
  }
  // Registers the key under next and moves next on; a key already registered changes nothing (false).
  bool addNextIndex(const ZORQIdentifier& key, int& next) {
    if (!add(key, next)) return false;
    ++next;
    return true;
  }
  // Forgets the first key registered under the index and closes the gap, so the indexes stay dense.
  void removeValue(int index);
};

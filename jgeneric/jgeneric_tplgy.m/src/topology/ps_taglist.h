// The three forms in which the topology tags answer a list question: the count, the entity at an index and
// the whole list. Each question is written once, as the function that reads its list; the count and the
// indexed form are answered from that list, so the three can never disagree.
#pragma once

#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_entitytag.h"

// The element at the index, or null for any index outside the list.
template <class Tag>
Tag* Ps_TagAt(const ZORQDynamicArray<Tag*>& list, int index) {
  return index >= 0 && index < list.count() ? list[index] : nullptr;
}

// The tags that a guarded kernel list query gives for the entity, in kernel order; empty when it fails.
template <class Tag, class Query>
ZORQDynamicArray<Tag*> Ps_KernelList(const char* name, Query query, ZORQMILTag entity,
                                     const std::source_location& where = std::source_location::current()) {
  Ps_KernelArray<ZORQMILTag> tags;
  Ps_GuardedCall(name, where, [&] { return query(entity, tags.count(), tags.data()); });
  return Ps_AsTags<Tag>(tags);
}

#define PS_LIST(Tag, query, entity) Ps_KernelList<Tag>(#query, query, entity)

// Raises the framework's assertion at the caller, as a failed guarded call does, where a question has no
// answer; the caller goes on with its null answer.
inline void Ps_Assert(const std::source_location& where = std::source_location::current()) {
  Gk_ErrMgr::doAssert(where.file_name(), static_cast<int>(where.line()));
}

// The members of the list that the predicate accepts, in order.
template <class Tag, class Keep>
ZORQDynamicArray<Tag*> Ps_Filtered(const ZORQDynamicArray<Tag*>& list, Keep keep) {
  ZORQDynamicArray<Tag*> kept;
  for (Tag* tag : list)
    if (keep(tag)) kept.add(tag);
  return kept;
}

// Small readings that tests of the tag classes judge their answers by: tags of wrapper lists, the kernel's own
// lists, and the assertions a step raised.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "gk_errmgr.h"
#include "jmil/jmil.h"
#include "topology/ps_entitytag.h"

namespace jgeneric::testing {

template <class Tag>
Tag* as(ZORQMILTag tag) {
  return Ps_AsTag<Tag>(tag);
}

template <class Tag>
std::vector<ZORQMILTag> tagsOf(const ZORQDynamicArray<Tag*>& list) {
  std::vector<ZORQMILTag> tags;
  for (Tag* tag : list) tags.push_back(Ps_TagOf(tag));
  return tags;
}

inline std::vector<ZORQMILTag> kernelList(ZORQMILResult (*query)(ZORQMILTag, int*, ZORQMILTag**), ZORQMILTag entity) {
  int count = 0;
  ZORQMILTag* tags = nullptr;
  EXPECT_EQ(query(entity, &count, &tags), ZORQMIL_OK);
  std::vector<ZORQMILTag> list(tags, tags + count);
  ZORQMILMemoryRelease(tags);
  return list;
}

// How many times the framework's assertion was raised since the last call, which forgets them, so that a
// test may expect an assertion without failing at its end.
inline int takeAssertions() {
  const int count = Gk_ErrMgr::assertionCount();
  Gk_ErrMgr::resetAssertions();
  return count;
}

}  // namespace jgeneric::testing

// What tests read back through the kernel's interface: the tags of a list query, and the faults the
// body check finds.
#pragma once

#include <jmil/jmil.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kernel::testing {

using ListQuery = ZORQMILResult (*)(ZORQMILTag, int*, ZORQMILTag**);

// The tags the query gives for the entity, its array released; a non-zero result fails the test.
template <class Query>
std::vector<ZORQMILTag> listOf(Query&& query, ZORQMILTag entity) {
  int count = 0;
  ZORQMILTag* tags = nullptr;
  EXPECT_EQ(query(entity, &count, &tags), ZORQMIL_OK);
  std::vector<ZORQMILTag> list(tags, tags + (tags ? std::max(count, 0) : 0));
  ZORQMILMemoryRelease(tags);
  return list;
}

inline std::vector<ZORQMILTag> facesOf(ZORQMILTag body) { return listOf(ZORQMILBodyGetFaces, body); }
inline std::vector<ZORQMILTag> edgesOf(ZORQMILTag body) { return listOf(ZORQMILBodyGetEdges, body); }
inline std::vector<ZORQMILTag> loopsOf(ZORQMILTag face) { return listOf(ZORQMILFaceGetLoops, face); }

// The codes of the faults the body check with default options finds on the body, in the kernel's order.
inline std::vector<int> faultCodes(ZORQMILTag body) {
  const ZORQMILBodyCheckOpt options;
  int count = 0;
  ZORQMILCheckError* faults = nullptr;
  EXPECT_EQ(ZORQMILCheckBody(body, &options, &count, &faults), ZORQMIL_OK);
  std::vector<int> codes;
  for (int i = 0; i < count; ++i) codes.push_back(faults[i].code);
  if (faults) ZORQMILArrayDelete(faults);
  return codes;
}

}  // namespace kernel::testing

// What the plug-in's tests share: a reader document of this component over a file (support/models), and the
// children an exporter hands out.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "support/models/step_source.h"
#include "zorqassemblyexporter.h"
#include "zorqbrepexporter.h"
#include "zorqgeometryexporter.h"

namespace step::testing {

using models::fileHandle;
using models::LoadedReader;

// The children of an entity by an exporter's count-and-index pair, failing the test when one cannot be had.
inline std::vector<ZORQIdentifier> children(const std::function<ZORIResult(int&)>& count,
                                            const std::function<ZORIResult(int, ZORQIdentifier&)>& at) {
  int n = -1;
  EXPECT_EQ(count(n), ZORIResult::Success);
  std::vector<ZORQIdentifier> found;
  for (int i = 0; i < n; ++i) {
    ZORQIdentifier child;
    EXPECT_EQ(at(i, child), ZORIResult::Success);
    EXPECT_TRUE(child.IsValid());
    found.push_back(child);
  }
  return found;
}

}  // namespace step::testing

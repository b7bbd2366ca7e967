// A running session for each test, and small models built behind the interface, so that these
// tests need no topology functions of the interface.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "api/session.h"
#include "jmil/jmil.h"
#include "store/records.h"

namespace kernel::testing {

struct SessionTest : ::testing::Test {
  void SetUp() override { ASSERT_EQ(ZORQMILInitializeSession(true, nullptr), ZORQMIL_OK); }
  void TearDown() override { ZORQMILTerminateSession(true); }
  Store& store() { return runningSession()->store; }
};

// A body of one vertex on a new point entity.
int pointBody(Store& store, const Coords3& at = {});
int vertexOf(const Store& store, int body);
int pointOf(const Store& store, int body);

bool alive(int tag);
int definition(const char* name);
// A new attribute of the named one-field text definition, holding the text.
int nameAttribute(int entity, const char* text, const char* definitionName = "ATTRIB_JGENERIC_NAME");
// The text of the entity's first attribute of that definition; empty when none.
std::string nameOf(int entity, const char* definitionName = "ATTRIB_JGENERIC_NAME");

int assembly();
int transform(const Matrix4& m);
// An instance of the part in the assembly; 0 when refused.
int place(int assembly, int part, int transform = 0);

// The list that a query hands out through a count and an array; the array is released.
template <class Ask>
std::vector<int> listed(Ask ask) {
  int count = -1;
  int* tags = nullptr;
  EXPECT_EQ(ask(&count, &tags), ZORQMIL_OK);
  std::vector<int> out;
  if (tags) out.assign(tags, tags + count);
  EXPECT_EQ(ZORQMILMemoryRelease(tags), ZORQMIL_OK);
  return out;
}

}  // namespace kernel::testing

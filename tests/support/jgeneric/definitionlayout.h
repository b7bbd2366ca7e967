// What the tests of an attribute catalogue judge each definition by: the layout the file format gives it (name,
// class, owners, fields, field names), the way its class makes it, and the two facts every class must keep: it
// makes its definition on first use with that layout, and looks it up again, never remembered, in the next
// session.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "entry/entrypoints.h"
#include "jmil/attribute.h"
#include "support/jgeneric/plainattributes.h"

namespace jgeneric::testing {

struct DefinitionLayout {
  const char* name;
  std::function<int()> instance;  // the definition's tag as its class finds or makes it
  int definitionClass;
  std::vector<int> owners;
  std::vector<ZORQMILAttbFieldTypeEnm> fields;
  std::vector<std::string> fieldNames = {};
  // Made by the engine start rather than by the first use.
  bool atStart = false;
};

template <class Attribute>
int tagOf() {
  return Attribute::Instance().getDefinition();
}

// In a running session of the component's.
inline void expectMadeOnFirstUseWithItsLayout(const DefinitionLayout& layout) {
  if (!layout.atStart) {
    EXPECT_EQ(definitionNamed(layout.name), 0) << "made before its first use";
  }
  const int tag = layout.instance();
  ASSERT_NE(tag, 0);
  EXPECT_EQ(tag, definitionNamed(layout.name));
  ZORQMILAttribDefnDef record;
  ASSERT_EQ(ZORQMILGetAttribDef(tag, &record), ZORQMIL_OK);
  EXPECT_EQ(record.definitionClass, layout.definitionClass);
  EXPECT_EQ(record.ownerClasses, layout.owners);
  EXPECT_EQ(record.fieldTypes, layout.fields);
  EXPECT_EQ(record.fieldNames, layout.fieldNames);
  EXPECT_EQ(layout.instance(), tag) << "found again, not made twice";
}

// Starts the component twice. The second session makes another definition first, owned by owner, so that a tag
// remembered from the first session names the wrong definition rather than passing by chance.
inline void expectLookedUpAgainInTheNextSession(std::span<const DefinitionLayout> layouts, int owner) {
  for (int session = 0; session < 2; ++session) {
    ASSERT_EQ(ZORQGenericLoader(), 0);
    if (session == 1) {
      const ZORQMILAttbFieldTypeEnm field = ZORQMIL_FIELD_INTEGER;
      const ZORQMILAttribDefnDef first("TEST_FIRST_OF_SECOND_SESSION", 0, 1, &owner, 1, &field);
      int made = 0;
      ZORQMILCreateAttribDef(&first, &made);
    }
    for (const DefinitionLayout& layout : layouts) {
      const int tag = layout.instance();  // made before it is looked up by name
      EXPECT_EQ(tag, definitionNamed(layout.name)) << layout.name;
    }
    EXPECT_EQ(ZORQGenericUnloader(), 0);
  }
}

}  // namespace jgeneric::testing

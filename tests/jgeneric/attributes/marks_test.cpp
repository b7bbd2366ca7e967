// Marks and object pointers kept on entities, and the entity-tag definition the session registers on.
#include <gtest/gtest.h>

#include "attributes/ps_attidentity.h"
#include "attributes/ps_attmark.h"
#include "attributes/ps_attvdclass.h"
#include "entry/entrypoints.h"
#include "jmil/attribute.h"
#include "support/jgeneric/component.h"

namespace {

using jgeneric::testing::makeAssembly;

// Each test gets a newly made assembly that carries no marks yet. The two names let a test check
// that work on one mark leaves the other on the same entity alone.
class Marks : public jgeneric::testing::LoadedComponent {
 protected:
  const Gk_Marker visited{"visited"};
  const Gk_Marker owner{"owner"};
  int entity = 0;

  void SetUp() override {
    // The base setup runs first, so that the component is loaded before a kernel entity is made.
    LoadedComponent::SetUp();
    entity = makeAssembly();
  }
};

TEST_F(Marks, AreSetTestedAndDeletedByName) {
  EXPECT_FALSE(Ps_Attmark::testMark(entity, visited));
  Ps_Attmark::setMark(entity, visited);
  Ps_Attmark::setMark(entity, owner);
  // The name is set a second time on purpose: the single deleteMark below must clear it however
  // often it was set.
  Ps_Attmark::setMark(entity, visited);
  EXPECT_TRUE(Ps_Attmark::testMark(entity, visited));
  Ps_Attmark::deleteMark(entity, visited);
  EXPECT_FALSE(Ps_Attmark::testMark(entity, visited));
  EXPECT_TRUE(Ps_Attmark::testMark(entity, owner)) << "the other mark stays";
}

TEST_F(Marks, KeepOnePointerPerName) {
  int first = 1, second = 2;
  EXPECT_EQ(Ps_Attmark::getPtr(entity, visited), nullptr);
  const int attribute = Ps_Attmark::setPtr(entity, visited, &first);
  // The second call overwrites the pointer in place, so an attribute tag kept from the first call
  // stays valid.
  EXPECT_EQ(Ps_Attmark::setPtr(entity, visited, &second), attribute) << "the mark's attribute is reused";
  Ps_Attmark::setPtr(entity, owner, &first);
  EXPECT_EQ(Ps_Attmark::getPtr(entity, visited), &second);
  EXPECT_EQ(Ps_Attmark::getPtr(entity, owner), &first);
}

TEST_F(Marks, LoseTheirObjectsWhenReceivedFromAFile) {
  struct Attached : Ps_AttVDClass {};
  Attached object;
  const int attribute = Ps_Attmark::setVDCPtr(entity, owner, &object);
  EXPECT_EQ(Ps_Attmark::getVDCPtr(entity, owner), &object);
  // The callback is called directly with a count of one and the address of one attribute tag. It
  // clears the object pointer but keeps the attribute, so the mark itself still tests true.
  Ps_Attmark::receiveCallback(0, 1, &attribute);
  EXPECT_EQ(Ps_Attmark::getVDCPtr(entity, owner), nullptr);
  EXPECT_TRUE(Ps_Attmark::testMark(entity, owner));
}

TEST(Definitions, AreLookedUpAgainInEveryNewSession) {
  // Definition tags belong to a session, so a tag kept from the first round must not be used in
  // the second.
  for (int session = 0; session < 2; ++session) {
    ZORQGenericLoader();
    ZORQMILTag marker = 0, entityTag = 0;
    ZORQMILGetAttribDefByName("ATTRIB_JGENERIC_MARKER", &marker);
    ZORQMILGetAttribDefByName("ZORATTRIB_TAG", &entityTag);
    // Without this check the comparison below would also pass with both tags zero.
    EXPECT_NE(marker, 0);
    EXPECT_EQ(Ps_Attmark::getAtDef(), marker);
    EXPECT_EQ(Ps_AttPsTag::Instance().getDefinition(), entityTag);
    ZORQGenericUnloader();
    EXPECT_EQ(Ps_Attmark::getAtDef(), 0);
  }
}

}  // namespace

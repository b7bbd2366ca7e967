// The session's life and settings: start, adopt, stop and start again; what every new session has.
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "model.h"

namespace kernel::testing {
namespace {

double precision() {
  double p = -1.0;
  return ZORQMILSessionAskPrecision(&p) == ZORQMIL_OK ? p : -1.0;
}

TEST(Session, StartsAdoptsStopsAndStartsAgainWithoutReusingTags) {
  double p = -1.0;
  ASSERT_EQ(ZORQMILSessionAskPrecision(&p), ZORQMIL_ERR_NO_SESSION);
  EXPECT_EQ(p, -1.0);

  ASSERT_EQ(ZORQMILInitializeSession(true, nullptr), ZORQMIL_OK);
  int oldBody = pointBody(runningSession()->store);
  EXPECT_EQ(ZORQMILInitializeSession(true, nullptr), ZORQMIL_ERR_SESSION_RUNNING);
  EXPECT_EQ(ZORQMILInitializeSession(false, nullptr), ZORQMIL_OK);  // adopts: the body is still there
  EXPECT_TRUE(alive(oldBody));

  EXPECT_EQ(ZORQMILTerminateSession(false), ZORQMIL_OK);  // lets it go, leaves it running
  EXPECT_EQ(precision(), 1e-8);
  EXPECT_EQ(ZORQMILTerminateSession(true), ZORQMIL_OK);
  EXPECT_EQ(precision(), -1.0);
  EXPECT_EQ(ZORQMILTerminateSession(true), ZORQMIL_ERR_NO_SESSION);

  ASSERT_EQ(ZORQMILInitializeSession(false, nullptr), ZORQMIL_OK);  // none runs: starts one
  int cls = ZORQMIL_CLASS_NONE;
  EXPECT_EQ(ZORQMILEntityGetClass(oldBody, &cls), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(cls, ZORQMIL_CLASS_NONE);
  EXPECT_GT(pointBody(runningSession()->store), oldBody);
  EXPECT_NE(definition("ATTRIB_JGENERIC_NAME"), 0);  // every session is given the definitions
  ZORQMILTerminateSession(true);
}

TEST_F(SessionTest, StartsWithItsSettings) {
  double angle = 0, linear = 0;
  bool unicode = false, rollback = false, general = true;
  ASSERT_EQ(ZORQMILSessionAskPrecision(&linear), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILSessionAskAnglePrecision(&angle), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILSessionAskUnicode(&unicode), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILSessionGetRollbackStatus(&rollback), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILSessionSetGeneralTplgyFlag(true, &general), ZORQMIL_OK);
  EXPECT_EQ(linear, 1e-8);
  EXPECT_GT(angle, 0.0);
  EXPECT_LT(angle, 1e-8);
  EXPECT_TRUE(unicode);
  EXPECT_TRUE(rollback);
  EXPECT_FALSE(general);
  EXPECT_TRUE(ZORQMILSessionIsContinuityCheckEnabled());
  EXPECT_TRUE(ZORQMILSessionIsSelf_X_CheckEnabled());
  EXPECT_EQ(ZORQMILSessionSetContinuityCheckFlag(false), ZORQMIL_OK);
  EXPECT_FALSE(ZORQMILSessionIsContinuityCheckEnabled());
  EXPECT_TRUE(ZORQMILSessionIsSelf_X_CheckEnabled());

  int partition = 0, milestone = 0;
  ASSERT_EQ(ZORQMILSessionGetCurrentPartition(&partition), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILPartitionGetMilestone(partition, &milestone, nullptr), ZORQMIL_OK);
  EXPECT_NE(milestone, 0);

  ZORQMILNativeSystemVersion version;
  ASSERT_EQ(ZORQMILSessionGetNativeVersion(&version), ZORQMIL_OK);
  EXPECT_GE(version.major, 15);

  char name[50];
  std::memset(name, 'x', sizeof name);
  ASSERT_EQ(ZORQMILGetCADSystemName(name), ZORQMIL_OK);
  EXPECT_LT(std::strlen(name), sizeof name);
  EXPECT_GT(std::strlen(name), 0u);

  EXPECT_EQ(ZORQMILReturnErrorHandler(), ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(ZORQMILCaptureErrorHandler(), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILReturnErrorHandler(), ZORQMIL_OK);
}

TEST_F(SessionTest, PredefinesTheThreeDefinitionsOnEveryOwner) {
  const struct {
    const char* name;
    ZORQMILAttbFieldTypeEnm field;
  } predefined[] = {{"ATTRIB_JGENERIC_COLOUR", ZORQMIL_FIELD_DOUBLE},
                    {"ATTRIB_JGENERIC_NAME", ZORQMIL_FIELD_STRING},
                    {"ZORATTRIB_LAYER_UNICODENAME", ZORQMIL_FIELD_UNICODE}};
  for (const auto& p : predefined) {
    ZORQMILAttribDefnDef def;
    ASSERT_EQ(ZORQMILGetAttribDef(definition(p.name), &def), ZORQMIL_OK) << p.name;
    EXPECT_EQ(def.fieldTypes, std::vector<ZORQMILAttbFieldTypeEnm>{p.field});
    EXPECT_EQ(def.ownerClasses.size(), 14u);
    EXPECT_FALSE(def.severalPerEntity);
  }
}

TEST_F(SessionTest, FileHooksOpenByUtf16Path) {
  ZORQMILSessionRegisterFrustumOpt frustum;
  ASSERT_EQ(ZORQMILSessionAskFrustrum(&frustum), ZORQMIL_OK);
  ASSERT_TRUE(frustum.openUnicodeRead && frustum.openUnicodeWrite && frustum.close);

  std::u16string path = u"frustum_\u00e9t\u00e9.bin";
  void* stream = nullptr;
  ASSERT_EQ(frustum.openUnicodeWrite(path.c_str(), 1, &stream), ZORQMIL_OK);
  std::fputs("part", static_cast<std::FILE*>(stream));
  ASSERT_EQ(frustum.close(stream), ZORQMIL_OK);
  ASSERT_EQ(frustum.openUnicodeRead(path.c_str(), 0, &stream), ZORQMIL_OK);
  char text[8] = {};
  EXPECT_EQ(std::fread(text, 1, 4, static_cast<std::FILE*>(stream)), 4u);
  frustum.close(stream);
  EXPECT_STREQ(text, "part");
  std::remove("frustum_\xc3\xa9t\xc3\xa9.bin");
  EXPECT_EQ(frustum.openUnicodeRead(u"no/such/file", 0, &stream), ZORQMIL_ERR_FILE);
}

TEST(Session, JournalRecordsEachCallWithItsResult) {
  const std::string path = "session_journal.txt";
  ASSERT_EQ(ZORQMILInitializeSession(true, path.c_str()), ZORQMIL_OK);
  double p = 0;
  ZORQMILSessionAskPrecision(&p);
  int cls = 0;
  ZORQMILEntityGetClass(0, &cls);
  ZORQMILTerminateSession(true);

  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(),
            "ZORQMILInitializeSession 0\nZORQMILSessionAskPrecision 0\nZORQMILEntityGetClass 63\n"
            "ZORQMILTerminateSession 0\n");
  std::remove(path.c_str());

  EXPECT_EQ(ZORQMILInitializeSession(true, "no/such/folder/journal"), ZORQMIL_ERR_FILE);
  EXPECT_EQ(precision(), 1e-8);  // runs without a journal
  ZORQMILTerminateSession(true);
}

TEST_F(SessionTest, CleanUpKeepsMilestonesRollbackAndTheErrorFlag) {
  int partition = 0, milestone = 0;
  ZORQMILSessionGetCurrentPartition(&partition);
  ASSERT_EQ(ZORQMILPartitionMakeMilestone(partition, &milestone), ZORQMIL_OK);
  ZORQMILGlobals::getRollbackErrorStatus() = true;

  EXPECT_EQ(ZORQMILCleanUpSession(), ZORQMIL_OK);
  bool rollback = false;
  ZORQMILSessionGetRollbackStatus(&rollback);
  EXPECT_TRUE(rollback);
  EXPECT_EQ(listed([&](int* n, int** a) { return ZORQMILPartitionAskMilestones(partition, n, a); }),
            std::vector<int>{milestone});
  EXPECT_TRUE(ZORQMILGlobals::getRollbackErrorStatus());

  ZORQMILTerminateSession(true);
  EXPECT_FALSE(ZORQMILGlobals::getRollbackErrorStatus());
  ZORQMILGlobals::getRollbackErrorStatus() = true;  // no session: written to a throwaway
  EXPECT_FALSE(ZORQMILGlobals::getRollbackErrorStatus());
  ZORQMILInitializeSession(true, nullptr);
  EXPECT_FALSE(ZORQMILGlobals::getRollbackErrorStatus());
}

}  // namespace
}  // namespace kernel::testing

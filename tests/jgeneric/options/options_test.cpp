// The component's options: none before the first start, all registered with their defaults at every start.
#include <gtest/gtest.h>

#include "entry/entrypoints.h"
#include "options/ps_optiondoc.h"
#include "zorqinternaloptionmanager.h"

namespace {

// A sample over the kinds of registration: named and literal keys, the three types, options kept in a
// member and options found by name only. Keys are written out, not taken from the component's constants.
struct Expected {
  const char* key;
  ZORQValue value;
};

const Expected samples[] = {
    {"/JGeneric/MaxSewTol", 0.01},
    {"/JGeneric/SaveVersion", 0},
    {"/JGeneric/GenericFileUnitValue", 1000.0},
    {"/JGeneric/SewBody", true},
    {"/JGeneric/TransferLayer", false},
    {"/JGeneric/HealBodyPostProcess|JIdeas", false},
    {"/JGeneric/UseAnalyticInPStoV5", true},
    {"DeepHealing", 0},
    {"CheckAndFixReverseBody", false},
    {"/JGeneric/Import/ApplyScale.true/Value", 0.001},
    {"/JGeneric/Import/Mode/Solid/Tplgy.false/Trim.true/Stitch", true},
    {"/JGeneric/Import/ExplodeIfFailed", false},
};

// The first test of this program: nothing of the component is registered before it starts.
TEST(Options, AreRegisteredWithTheirDefaultsAtTheFirstStart) {
  EXPECT_EQ(Ps_OptionDoc::MaxSewTol, nullptr);
  const int before = ZORQInternalOptionManager::Count();
  ZORQGenericLoader();
  EXPECT_EQ(ZORQInternalOptionManager::Count() - before, 147);
  for (const Expected& sample : samples) {
    const ZORQOption* option = ZORQInternalOptionManager::GetOption(sample.key);
    ASSERT_NE(option, nullptr) << sample.key;
    EXPECT_TRUE(option->GetValue() == sample.value) << sample.key;
    EXPECT_EQ(option->GetType(), sample.value.GetType()) << sample.key;
  }
  EXPECT_EQ(Ps_OptionDoc::MaxSewTol, ZORQInternalOptionManager::GetOption("/JGeneric/MaxSewTol"));
  EXPECT_EQ(Ps_OptionDoc::DeleteRedundantTopol, nullptr);
  ZORQGenericUnloader();
}

TEST(Options, GoBackToTheirDefaultsAtEveryStart) {
  ZORQGenericLoader();
  Ps_OptionDoc::_deepHealing->SetValue(3);
  Ps_OptionDoc::SewBody->SetValue(false);
  ZORQGenericLoader();
  EXPECT_EQ(ZORQOptionUtils::GetIntValue(Ps_OptionDoc::_deepHealing), 0);
  EXPECT_TRUE(ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::SewBody));
  ZORQGenericUnloader();
  ZORQGenericUnloader();
}

TEST(Options, MakeTheProgressPhasesButNotTheParameterCurvePhase) {
  ZORQGenericLoader();
  ZORQGenericLoader();
  EXPECT_TRUE(Ps_OptionDoc::WritePhase.name() == "/JGeneric/WritePhase");
  EXPECT_EQ(Ps_OptionDoc::WritePhase.type(), Gk_Observer::Progress);
  EXPECT_EQ(Ps_OptionDoc::ErrorMsg.type(), Gk_Observer::Message);
  EXPECT_FALSE(Ps_OptionDoc::StitchPhase.isEmpty());
  EXPECT_TRUE(Ps_OptionDoc::ImportPCurvePhase.isEmpty());
  EXPECT_TRUE(Ps_OptionDoc::PsUnitName == "meter");
  ZORQGenericUnloader();
  ZORQGenericUnloader();
}

}  // namespace

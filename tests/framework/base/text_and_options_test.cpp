/*
 * Checks the text, option, observer, error and environment helpers through their visible results.
 * Several of them keep state for the whole process: internal options, observables, the assertion
 * count, the abort request and environment variables. Those tests therefore reset, detach or unset
 * what they touch, and use names under /Test/ or ZORQ_TEST_. Where a result code is compared as an
 * int, 0 stands for success.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <type_traits>
#include <vector>

#include "gk_errmgr.h"
#include "gk_observable.h"
#include "zorqenvironment.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoptionname.h"
#include "zorqstreamformatter.h"
#include "zorqstring.h"

namespace {

// GetLength counts UTF-16 units, so the surrogate pair makes it 4 for three characters. The
// conversion sizes include the terminator: 5 units in UTF-16, and 4 wide characters where wchar_t
// holds a whole code point.
TEST(String, ConvertsNonAsciiTextBetweenItsForms) {
  // "Ä€𝄞": two-byte, three-byte and four-byte UTF-8; the last one a surrogate pair in UTF-16.
  ZORQString fromUtf8("\xC3\x84\xE2\x82\xAC\xF0\x9D\x84\x9E");
  ZORQString fromUtf16(u"\u00C4\u20AC\U0001D11E");
  ZORQString fromWide(L"\u00C4\u20AC\U0001D11E");
  EXPECT_EQ(fromUtf8, fromUtf16);
  EXPECT_EQ(fromWide, fromUtf16);
  EXPECT_EQ(fromUtf16.GetLength(), 4);
  EXPECT_EQ(fromUtf16.getConvertToUTF16Size(), 5);
  EXPECT_EQ(fromUtf16.getConvertToWideCharacterSize(), 4);

  wchar_t wide[4];
  // Three characters and the terminator fill the buffer exactly.
  EXPECT_TRUE(fromUtf16.convertToWideCharacter(wide, 4));
  EXPECT_EQ(std::wstring(wide), std::wstring(L"\u00C4\u20AC\U0001D11E"));
  ZORQStringAsciiCharUtil bytes(fromUtf16, true);
  EXPECT_STREQ(bytes.get(), "\xC3\x84\xE2\x82\xAC\xF0\x9D\x84\x9E");
  EXPECT_EQ(ZORQString(bytes.get()), fromUtf16);
  // The other setting of the flag also has to yield bytes that read back to the same text.
  EXPECT_EQ(ZORQString(ZORQStringAsciiCharUtil(fromUtf16, false).get()), fromUtf16);
  // E9 opens a three-byte sequence in UTF-8, but the string ends there, so the bytes cannot be
  // UTF-8.
  EXPECT_EQ(ZORQString("caf\xE9"), ZORQString(u"caf\u00E9"));  // not UTF-8: taken as Latin-1
}

// The capacity passed in counts the terminator. With room for 4, "abcdef" is cut to "abc" plus a
// zero, the call returns false, and the unit after the buffer's stated end keeps its '#'.
TEST(String, NeverWritesPastTheBuffer) {
  EXPECT_EQ(ZORQString().getConvertToUTF16Size(), 1);
  EXPECT_EQ(ZORQString().getConvertToWideCharacterSize(), 1);
  char16_t buffer[6];
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  EXPECT_FALSE(ZORQString("abcdef").convertToUTF16(buffer, 4));
  EXPECT_EQ(std::u16string(buffer), u"abc");
  EXPECT_EQ(buffer[4], u'#');
  // Empty text still needs one unit for the terminator; with a capacity of 0 not even that fits,
  // so the call below fails.
  EXPECT_TRUE(ZORQString().convertToUTF16(buffer, 1));
  EXPECT_EQ(buffer[0], 0);
  EXPECT_FALSE(ZORQString("a").convertToUTF16(buffer, 0));
}

TEST(String, ReplacesAndConcatenates) {
  ZORQString name("a/b:c");
  for (char16_t bad : {u'/', u':'}) name.Replace(bad, u'_');
  EXPECT_EQ(name, ZORQString("a_b_c"));
  ZORQString joined = name + ZORQString(u"\u00E9") + "!";
  EXPECT_EQ(joined, ZORQString("a_b_c\xC3\xA9!"));
  // Returns the number of places replaced. The new text is longer than the old, so the string has
  // to grow while its tail, the two-byte é included, stays whole.
  EXPECT_EQ(joined.Replace(ZORQString("_"), ZORQString("--")), 2);
  EXPECT_EQ(joined, ZORQString("a--b--c\xC3\xA9!"));
}

// The text cannot be derived from the identifier by turning underscores into slashes: Assem_true
// becomes "Assem.true", and AttachFaceId has no leading slash. A misspelt key would simply find no
// option.
TEST(OptionName, TextsAreTheKeysOtherPartsLookUp) {
  EXPECT_STREQ(ZORQOptionName::JGeneric_UseNativeRegion, "/JGeneric/UseNativeRegion");
  EXPECT_STREQ(ZORQOptionName::JGeneric_Import_Preprocess_Split_SplineCnt,
               "/JGeneric/Import/Preprocess/Split/SplineCnt");
  EXPECT_STREQ(ZORQOptionName::JGeneric_Export_Mode_Assem_true_Flatten, "/JGeneric/Export/Mode/Assem.true/Flatten");
  EXPECT_STREQ(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Trim_true_Stitch,
               "/JGeneric/Import/Mode/Solid/Tplgy.false/Trim.true/Stitch");
  EXPECT_STREQ(ZORQOptionName::AttachFaceId, "AttachFaceId");
}

// Callers may hold the pointer from AddOption, so adding a name again has to return the same
// object and put its value back to the default.
TEST(InternalOptions, ReAddingResetsToTheDefaultAndKeepsTheObject) {
  ZORQOption* option = ZORQInternalOptionManager::AddOption("/Test/SewTol", 0.01);
  EXPECT_EQ(ZORQInternalOptionManager::GetOption("/Test/SewTol"), option);
  EXPECT_EQ(int(option->SetValue(0.5)), 0);
  EXPECT_EQ(ZORQOptionUtils::GetDoubleValue(ZORQInternalOptionManager::GetOption("/Test/SewTol")), 0.5);
  // Text that is no number is refused, and the earlier 0.5 stays.
  EXPECT_NE(int(option->SetValue("not a number")), 0);
  EXPECT_EQ(ZORQOptionUtils::GetDoubleValue(option), 0.5);

  EXPECT_EQ(ZORQInternalOptionManager::AddOption("/Test/SewTol", 0.01), option);
  EXPECT_EQ(ZORQOptionUtils::GetDoubleValue(option), 0.01);

  ZORQOption* flag = ZORQInternalOptionManager::AddOption("/Test/Flag", false);
  // The snapshot holds false for the flag and 0.01 for the tolerance; the two changes after it are
  // what RestoreValues has to undo.
  ZORQOptions saved = ZORQInternalOptionManager::SaveValues();
  flag->SetValue(true);
  option->SetValue(7);  // an int into a double option
  EXPECT_EQ(ZORQOptionUtils::GetDoubleValue(option), 7.0);
  ZORQInternalOptionManager::RestoreValues(saved);
  EXPECT_FALSE(ZORQOptionUtils::GetBoolValue(flag));
  flag->SetValue(true);
  ZORQInternalOptionManager::ResetAllToDefaults();
  EXPECT_FALSE(ZORQOptionUtils::GetBoolValue(flag));

  EXPECT_EQ(ZORQInternalOptionManager::GetOption("/Test/Never"), nullptr);
  // A missing option yields the fallback given by the caller, so a lookup result can be passed on
  // without a null check.
  EXPECT_TRUE(ZORQOptionUtils::GetBoolValue(nullptr, true));
}

TEST(Options, HoldUserOptionsInOrderAndCopyIndependently) {
  ZORQOptions options;
  options.AddOption("TranslateFreePoints", false);
  options.AddOption("WriteProcessor", "GENERIC");
  // The same name again replaces the value and adds no second entry: the count stays 2 and the
  // copy reads true.
  options.AddOption("TranslateFreePoints", true);
  EXPECT_EQ(options.Count(), 2);
  ZORQOptions copy = options;
  // The copy has option objects of its own, so it still reads GENERIC after this change.
  options.GetOption("WriteProcessor")->SetValue("other");
  ZORQString text;
  copy.GetOption("WriteProcessor")->GetValue(text);
  EXPECT_EQ(text, ZORQString("GENERIC"));
  EXPECT_TRUE(ZORQOptionUtils::GetBoolValue(copy.GetOption("TranslateFreePoints")));
  ZORQOption* absent = nullptr;
  EXPECT_NE(int(copy.GetOption("Absent", absent)), 0);
  EXPECT_EQ(absent, nullptr);
}

TEST(Observables, SurviveBeingAddedAgainWithTheirObservers) {
  // Packs each progress report into one number, done * 100 + max, so that 102 reads as 1 of 2.
  struct Recorder : Gk_Observer {
    std::vector<int> progress;
    std::vector<ZORQString> messages;
    int over = 0;
    void onProgress(const ZORQString&, int done, int max) override { progress.push_back(done * 100 + max); }
    void onOver(const ZORQString&) override { ++over; }
    void onMessage(const ZORQString&, const ZORQString& text) override { messages.push_back(text); }
  } recorder;

  Gk_ObsWraper phase = Gk_ObservableDoc::addObservable("/Test/Phase", Gk_Observer::Progress);
  Gk_ObservableDoc::attach("/Test/Phase", &recorder);
  // Setting the maximum is itself reported, as 0 of 2, which gives the first entry; the two steps
  // give 102 and 202.
  phase.setMax(2);
  phase.setDone();
  phase.setDone();
  phase.setOver();
  EXPECT_EQ(recorder.progress, (std::vector<int>{2, 102, 202}));

  // Registering the path again returns the same observable with its progress back at 0. The
  // recorder stays attached and gets the message below without a second attach.
  Gk_ObsWraper again = Gk_ObservableDoc::addObservable("/Test/Phase", Gk_Observer::Message);
  EXPECT_EQ(again.observable(), phase.observable());
  EXPECT_EQ(again.observable()->done(), 0);
  again.setString(" surface not converted. skipping...");
  EXPECT_EQ(recorder.messages.size(), 1u);
  again.setMax(-1);  // open-ended, never closed
  EXPECT_EQ(recorder.over, 1);
  // The recorder lives on the stack while the observable outlives the test, so it has to be
  // detached before the scope ends.
  Gk_ObservableDoc::detach("/Test/Phase", &recorder);

  // A wrapper without an observable ignores its calls, so code can report progress whether or not
  // anything was registered.
  Gk_ObsWraper empty;
  empty.setMax(3);
  empty.setDone();
  empty.setOver();
  empty.setEntityCallback(nullptr, 5);
  EXPECT_TRUE(empty.isEmpty());
}

TEST(ErrMgr, AssertionsReturnAndAbortsThrowOutsideTheGeometryException) {
  Gk_ErrMgr::resetAssertions();
  // The handler does nothing and returns, and so does doAssert: a failed assertion is counted and
  // its line kept, but control goes on.
  Gk_ErrMgr::setAssertionHandler([](const char*, int, void*) {}, nullptr);
  Gk_ErrMgr::doAssert("ps_attmark", 42);
  EXPECT_EQ(Gk_ErrMgr::assertionCount(), 1);
  EXPECT_EQ(Gk_ErrMgr::lastAssertionLine(), 42);
  Gk_ErrMgr::setAssertionHandler(nullptr, nullptr);

  EXPECT_NO_THROW(Gk_ErrMgr::checkAbort());
  // The request is a flag that takes effect at the next checkAbort. The handler for Gk_Exception
  // comes first, so an abort type derived from it would land there and be mistaken for a geometry
  // error.
  Gk_ErrMgr::requestAbort();
  bool caughtAsGeometry = false, caughtAsAbort = false;
  try {
    Gk_ErrMgr::checkAbort();
  } catch (const Gk_Exception&) {
    caughtAsGeometry = true;
  } catch (const ZORQAbortException&) {
    caughtAsAbort = true;
  }
  // Until the flag is cleared, later checks would throw as well.
  Gk_ErrMgr::clearAbort();
  EXPECT_FALSE(caughtAsGeometry);
  EXPECT_TRUE(caughtAsAbort);
  EXPECT_THROW(Gk_ErrMgr::raise(Gk_Exception("NOT_IMPLEMENTED")), Gk_Exception);
  // A handler for geometry errors must not swallow a failed allocation.
  static_assert(!std::is_base_of_v<Gk_Exception, ZORQAllocException>);
}

TEST(Environment, ReadsBooleansAndLeavesTheValueWhenAbsent) {
  bool value = true;
  unsetenv("ZORQ_TEST_SWITCH");
  EXPECT_EQ(int(ZORQEnvironment::GetVariable("ZORQ_TEST_SWITCH", value)), 0x1000001);
  EXPECT_TRUE(value);
  setenv("ZORQ_TEST_SWITCH", "False", 1);
  EXPECT_EQ(int(ZORQEnvironment::GetVariable("ZORQ_TEST_SWITCH", value)), 0);
  EXPECT_FALSE(value);
  setenv("ZORQ_TEST_SWITCH", "maybe", 1);
  // The value was false from the call before; true makes it visible that a failed parse leaves it
  // alone.
  value = true;
  EXPECT_NE(int(ZORQEnvironment::GetVariable("ZORQ_TEST_SWITCH", value)), 0);
  EXPECT_TRUE(value);
  unsetenv("ZORQ_TEST_SWITCH");
}

TEST(StreamFormatter, IsHarmlessOverANullStream) {
  ZORQStreamFormatter null;
  null << "text" << 3 << 2.5 << ZORQString("x") << null.endl;
  std::ostringstream out;
  ZORQStreamFormatter sink(&out);
  sink << "n = " << 3 << sink.endl;
  EXPECT_EQ(out.str(), "n = 3\n");
}

}  // namespace

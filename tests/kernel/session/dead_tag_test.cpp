// Tag 0 and a dead tag, handed to any function of these families, give a non-zero result and
// leave every output at the caller's preset.
#include <algorithm>
#include <functional>
#include <string>

#include "model.h"

namespace kernel::testing {
namespace {

// Differs from 0, so a call that clears its output before failing is caught as well as one that
// writes a tag.
constexpr int kPreset = -7;
// A recognizable address that is only compared, never dereferenced. It is not null, so writing
// null counts as a change. It is const and not constexpr because a reinterpret_cast is not allowed
// in a constant expression.
int* const kPresetArray = reinterpret_cast<int*>(std::uintptr_t{0x10});

// What one call answered, and whether its outputs kept their presets.
struct Answer {
  ZORQMILResult result;
  bool presetsKept;
};

// Calls f(&count, &array) with preset outputs.
template <class F>
Answer listing(F f) {
  // Both outputs must survive: a call that sets the count to 0 and leaves the array alone still
  // fails the check.
  int count = kPreset;
  int* array = kPresetArray;
  ZORQMILResult r = f(&count, &array);
  return {r, count == kPreset && array == kPresetArray};
}

// For calls with a single int output, such as a tag, a class or one value. The lambda passed in
// binds the other arguments, so the helper needs to know nothing about the function.
template <class F>
Answer one(F f) {
  int out = kPreset;
  ZORQMILResult r = f(&out);
  return {r, out == kPreset};
}

// Records keep their defaults: a name-less definition, the identity, an instance of nothing.
bool untouched(const ZORQMILAttribDefnDef& d) { return d.name.empty() && d.fieldTypes.empty(); }
// Compares with a freshly built record, so the expectation follows the default of the type. The
// temporary lives until the end of the full expression, long enough for std::equal to read its
// array.
bool untouched(const ZORQMILMorphDef& m) { return std::equal(std::begin(m.m), std::end(m.m), ZORQMILMorphDef{}.m); }
bool untouched(const ZORQMILInstanceDef& d) { return d.part == 0 && d.transform == 0 && d.assembly == 0; }

// T appears only inside the body and cannot be deduced, so callers name it, as in
// record<ZORQMILMorphDef>(...), and F is deduced. T also selects the overload of untouched.
template <class T, class F>
Answer record(F f) {
  T out;
  ZORQMILResult r = f(&out);
  return {r, untouched(out)};
}

// The preset is true, so out itself answers whether it was kept: a call that writes false while
// failing returns presetsKept as false.
Answer flag(const std::function<ZORQMILResult(bool*)>& f) {
  bool out = true;
  ZORQMILResult r = f(&out);
  return {r, out};
}

// For calls without outputs to watch. Only the result can fail the test, so presetsKept is simply
// true.
Answer none(ZORQMILResult r) { return {r, true}; }

// One row of the table. The call receives the tag under test and a live attribute definition; rows
// that need no definition leave that parameter unnamed.
struct Call {
  const char* name;
  std::function<Answer(int tag, int definition)> call;
};

// The test framework finds this overload through the namespace of Call and prints the name;
// otherwise it would have no readable form for the parameter.
void PrintTo(const Call& c, std::ostream* os) { *os << c.name; }

// To cover another function, add a row with the helper that fits its outputs: listing for count
// and array, one for an int, flag for a bool, record for a struct, none for no output. The names
// become parts of test names, so they must be unique and hold only letters, digits or underscores.
// Capturing by reference works because each helper runs its lambda before returning.
const Call kCalls[] = {
    {"EntityGetClass", [](int t, int) { return one([&](int* o) { return ZORQMILEntityGetClass(t, o); }); }},
    {"EntityIsCurve", [](int t, int) { return flag([&](bool* o) { return ZORQMILEntityIsCurve(t, o); }); }},
    {"EntityIsSurface", [](int t, int) { return flag([&](bool* o) { return ZORQMILEntityIsSurface(t, o); }); }},
    {"DeleteEntity", [](int t, int) { return none(ZORQMILDeleteEntity(1, &t)); }},
    {"CopyEntity", [](int t, int) { return one([&](int* o) { return ZORQMILCopyEntity(t, o); }); }},
    {"GetGeometryOwners",
     [](int t, int) { return listing([&](int* n, int** a) { return ZORQMILGetGeometryOwners(t, n, a); }); }},
    {"GeometryIsCoincident",
     [](int t, int) { return flag([&](bool* o) { return ZORQMILGeometryIsCoincident(t, t, o); }); }},
    {"GroupCreateFromEntities",
     [](int t, int) {
       // The member list is empty, which is allowed for a live body, so the tag is the only reason
       // to refuse.
       return one([&](int* o) { return ZORQMILGroupCreateFromEntities(t, ZORQMIL_CLASS_ANY, 0, nullptr, o); });
     }},
    {"PartGetGroups",
     [](int t, int) { return listing([&](int* n, int** a) { return ZORQMILPartGetGroups(t, n, a); }); }},
    {"PartitionSetCurrent", [](int t, int) { return none(ZORQMILPartitionSetCurrent(t)); }},
    {"PartitionMakeMilestone",
     [](int t, int) { return one([&](int* o) { return ZORQMILPartitionMakeMilestone(t, o); }); }},
    {"PartitionGetMilestone",
     [](int t, int) { return one([&](int* o) { return ZORQMILPartitionGetMilestone(t, o, nullptr); }); }},
    {"PartitionAskInitialMilestone",
     [](int t, int) { return one([&](int* o) { return ZORQMILPartitionAskInitialMilestone(t, o); }); }},
    {"PartitionAskMilestones",
     [](int t, int) { return listing([&](int* n, int** a) { return ZORQMILPartitionAskMilestones(t, n, a); }); }},
    {"PartitionAskBodies",
     [](int t, int) { return listing([&](int* n, int** a) { return ZORQMILPartitionAskBodies(t, n, a); }); }},
    {"PartitionAskGeoms",
     [](int t, int) { return listing([&](int* n, int** a) { return ZORQMILPartitionAskGeoms(t, n, a); }); }},
    {"MilestoneGoto",
     [](int t, int) {
       // Only the first count and array are watched; the remaining outputs are passed as null.
       return listing(
           [&](int* n, int** a) { return ZORQMILMilestoneGoto(t, n, a, nullptr, nullptr, nullptr, nullptr); });
     }},
    {"GotoMark", [](int t, int) { return none(ZORQMILGotoMark(t)); }},
    {"GetAttribDef",
     [](int t, int) { return record<ZORQMILAttribDefnDef>([&](auto* o) { return ZORQMILGetAttribDef(t, o); }); }},
    {"PartGetAllAttribDefs",
     [](int t, int) { return listing([&](int* n, int** a) { return ZORQMILPartGetAllAttribDefs(t, n, a); }); }},
    {"AttribDefSetCallbacksFlags",
     [](int t, int) {
       // Default flags are a valid argument, which leaves the tag as the only thing wrong with the
       // call.
       ZORQMILAttribDefCallbackFlags flags;
       return none(ZORQMILAttribDefSetCallbacksFlags(t, &flags));
     }},
    {"EntityCanOwnAttribDefn",
     [](int t, int d) { return flag([&](bool* o) { return ZORQMILEntityCanOwnAttribDefn(t, d, o); }); }},
    {"CreateEmptyAttrib", [](int t, int d) { return one([&](int* o) { return ZORQMILCreateEmptyAttrib(t, d, o); }); }},
    {"EntityGetAttribs",
     [](int t, int d) { return listing([&](int* n, int** a) { return ZORQMILEntityGetAttribs(t, d, n, a); }); }},
    {"EntityGetFirstAttrib",
     [](int t, int d) { return one([&](int* o) { return ZORQMILEntityGetFirstAttrib(t, d, o); }); }},
    {"EntityDeleteAttribs", [](int t, int d) { return none(ZORQMILEntityDeleteAttribs(t, d)); }},
    {"AttribGetAttribDef", [](int t, int) { return one([&](int* o) { return ZORQMILAttribGetAttribDef(t, o); }); }},
    {"AttribGetIntegers",
     [](int t, int) { return listing([&](int* n, int** a) { return ZORQMILAttribGetIntegers(t, 0, n, a); }); }},
    {"AttribGetIthInteger",
     [](int t, int) { return one([&](int* o) { return ZORQMILAttribGetIthInteger(t, 0, 0, o); }); }},
    {"TransformGetData",
     [](int t, int) { return record<ZORQMILMorphDef>([&](auto* o) { return ZORQMILTransformGetData(t, o); }); }},
    {"InstanceCreatePlacingIt",
     [](int t, int) {
       ZORQMILInstanceDef def;
       // A live assembly is made for every call, so the refusal must come from the part. The
       // lambda runs inside the test body, when the session already exists.
       def.assembly = assembly();
       def.part = t;
       return one([&](int* o) { return ZORQMILInstanceCreate(&def, o); });
     }},
    {"InstanceGetData",
     [](int t, int) { return record<ZORQMILInstanceDef>([&](auto* o) { return ZORQMILInstanceGetData(t, o); }); }},
    {"InstanceReplacePart", [](int t, int) { return none(ZORQMILInstanceReplacePart(t, t)); }},
    {"AssemblyGetInstances",
     [](int t, int) { return listing([&](int* n, int** a) { return ZORQMILAssemblyGetInstances(t, n, a); }); }},
    {"AssemblyGetParts",
     [](int t, int) { return listing([&](int* n, int** a) { return ZORQMILAssemblyGetParts(t, n, a); }); }},
    {"PartGetReferringInstances",
     [](int t, int) { return listing([&](int* n, int** a) { return ZORQMILPartGetReferringInstances(t, n, a); }); }},
    {"FlattenAssembly", [](int t, int) { return one([&](int* o) { return ZORQMILFlattenAssembly(t, o); }); }},
    {"TransformAssembly", [](int t, int) { return none(ZORQMILTransformAssembly(t, t)); }},
};

// Runs the test once for each row of kCalls, with a new fixture object each time, so a call that
// changes something cannot disturb the next row through the fixture.
struct DeadTags : SessionTest, ::testing::WithParamInterface<Call> {};

TEST_P(DeadTags, AreRefusedAndTheOutputsKeepTheirPresets) {
  // A tag that did name a body until the next line, which is a different case from 0, a tag that
  // never names anything.
  int dead = pointBody(store());
  ASSERT_EQ(ZORQMILDeleteEntity(1, &dead), ZORQMIL_OK);
  // A live definition, so the rows that take one can fail only because of the tag.
  int name = definition("ATTRIB_JGENERIC_NAME");
  for (int tag : {0, dead}) {
    Answer a = GetParam().call(tag, name);
    // Asks only for some error, because the functions do not share one code for a bad tag. EXPECT
    // lets the dead tag be tried even if tag 0 fails.
    EXPECT_NE(a.result, ZORQMIL_OK) << "tag " << tag;
    EXPECT_TRUE(a.presetsKept) << "tag " << tag;
  }
}

// The last argument names each case after its row, so the first one runs as
// Interface/DeadTags.AreRefusedAndTheOutputsKeepTheirPresets/EntityGetClass and can be selected by
// a filter.
INSTANTIATE_TEST_SUITE_P(Interface, DeadTags, ::testing::ValuesIn(kCalls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kernel::testing

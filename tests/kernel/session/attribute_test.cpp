// Attribute definitions, attributes of every field type, and the definitions' callbacks.
#include <cmath>
#include <cstring>
#include <limits>

#include "model.h"

namespace kernel::testing {
namespace {

// The position of a type in this array is the index of its field in the definition. The enum Field
// below repeats the same order and has to change together with it: Axes is 6 there because
// ZORQMIL_FIELD_AXES is element 6 here.
constexpr ZORQMILAttbFieldTypeEnm kEveryType[] = {
    ZORQMIL_FIELD_INTEGER,   ZORQMIL_FIELD_DOUBLE, ZORQMIL_FIELD_STRING,  ZORQMIL_FIELD_VECTOR,  ZORQMIL_FIELD_POSITION,
    ZORQMIL_FIELD_DIRECTION, ZORQMIL_FIELD_AXES,   ZORQMIL_FIELD_POINTER, ZORQMIL_FIELD_UNICODE, ZORQMIL_FIELD_UNKNOWN};
enum Field { Ints, Doubles, Text, Vectors, Positions, Directions, Axes, Pointers, Unicode, Unknown };

struct Attributes : SessionTest {
  void SetUp() override {
    SessionTest::SetUp();
    int owners[] = {ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_VERTEX};
    // The field count comes from the array itself, so a type added to kEveryType reaches the
    // definition without a second edit. The 2 counts the entries of owners and does not adjust by
    // itself.
    ZORQMILAttribDefnDef def("TEST_EVERY_FIELD", ZORQMIL_DEFCLASS_PLAIN, 2, owners, std::size(kEveryType), kEveryType);
    ASSERT_EQ(ZORQMILCreateAttribDef(&def, &definition), ZORQMIL_OK);
    body = pointBody(store());
    // Each test starts with one attribute of this definition on body, all of its fields still
    // empty.
    ASSERT_EQ(ZORQMILCreateEmptyAttrib(body, definition, &attribute), ZORQMIL_OK);
  }
  int definition = 0, body = 0, attribute = 0;
};

// Operator == calls -0.0 and 0.0 equal, so only a comparison of the bytes notices a lost sign.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(Attributes, EveryFieldTypeRoundTripsUnchanged) {
  const int ints[] = {7, -1, 0x7fffffff};
  // Values that a careless conversion would damage: the smallest denormal may be flushed to zero,
  // -0.0 may lose its sign, and 1.0 / 3.0 changes if it passes through float or a short decimal
  // text.
  const double doubles[] = {std::numeric_limits<double>::denorm_min(), -0.0, 1.0 / 3.0};
  // -4e-300 is far below the range of float, so storing it in single precision would turn it into
  // zero.
  const ZORQMILVector vectors[] = {{1, 2, 3}, {-4e-300, 5, 6}};
  const ZORQMILSingleAxisDef axes[] = {{{1, 2, 3}, {0, 0.6, 0.8}}};
  // The first value has bits set in its upper half, so cutting it to 32 bits would show. The null
  // is an ordinary element of the list, not its end. Neither pointer is ever dereferenced.
  void* const pointers[] = {reinterpret_cast<void*>(std::uintptr_t{0xfedcba9876543210}), nullptr};
  ASSERT_EQ(ZORQMILAttribSetIntegers(attribute, Ints, 3, ints), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILAttribSetDoubles(attribute, Doubles, 3, doubles), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILAttribSetString(attribute, Text, "bolt M8"), ZORQMIL_OK);
  // One setter serves three field types. The vectors are not of unit length, and the direction
  // field too must return them as given, without normalizing.
  for (int f : {Vectors, Positions, Directions}) ASSERT_EQ(ZORQMILAttribSetVector(attribute, f, 2, vectors), 0);
  ASSERT_EQ(ZORQMILAttribSetAxes(attribute, Axes, 1, axes), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILAttribSetPointers(attribute, Pointers, 2, pointers), ZORQMIL_OK);
  // The last character lies outside the 16-bit range and takes two char16_t units, so the text has
  // more units than characters.
  ASSERT_EQ(ZORQMILAttribSetUniCodeString(attribute, Unicode, u"\u00c9crou \U0001F529"), ZORQMIL_OK);

  // Every getter that reports a count overwrites n, so each count has to be used before the next
  // call.
  int n = 0;
  int* gotInts = nullptr;
  ASSERT_EQ(ZORQMILAttribGetIntegers(attribute, Ints, &n, &gotInts), ZORQMIL_OK);
  EXPECT_EQ(std::vector<int>(gotInts, gotInts + n), std::vector<int>(std::begin(ints), std::end(ints)));
  double* gotDoubles = nullptr;
  ASSERT_EQ(ZORQMILAttribGetDoubles(attribute, Doubles, &n, &gotDoubles), ZORQMIL_OK);
  ASSERT_EQ(n, 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(sameBits(gotDoubles[i], doubles[i])) << i;
  char* text = nullptr;
  ASSERT_EQ(ZORQMILAttribGetString(attribute, Text, &text), ZORQMIL_OK);
  EXPECT_STREQ(text, "bolt M8");
  for (int f : {Vectors, Positions, Directions}) {
    ZORQMILVector* got = nullptr;
    ASSERT_EQ(ZORQMILAttribGetVectors(attribute, f, &n, &got), ZORQMIL_OK);
    ASSERT_EQ(n, 2);
    EXPECT_TRUE(sameBits(got[1].x, -4e-300) && got[0].z == 3.0);
    // got is declared inside the loop, so its array must be released in the same pass or the
    // pointer is lost. The other blocks are kept until the comparisons are done.
    ZORQMILArrayDelete(got);
  }
  ZORQMILSingleAxisDef* gotAxes = nullptr;
  ASSERT_EQ(ZORQMILAttribGetAxes(attribute, Axes, &n, &gotAxes), ZORQMIL_OK);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(gotAxes[0].location.y, 2.0);
  EXPECT_EQ(gotAxes[0].direction.z, 0.8);
  void** gotPointers = nullptr;
  ASSERT_EQ(ZORQMILAttribGetPointers(attribute, Pointers, &n, &gotPointers), ZORQMIL_OK);
  EXPECT_EQ(std::vector<void*>(gotPointers, gotPointers + n),
            std::vector<void*>(std::begin(pointers), std::end(pointers)));
  char16_t* unicode = nullptr;
  ASSERT_EQ(ZORQMILAttribGetUniCodeString(attribute, Unicode, &unicode), ZORQMIL_OK);
  EXPECT_EQ(std::u16string(unicode), u"\u00c9crou \U0001F529");
  // The pointers have different types, and the casts give the braced list the single element type
  // that the loop needs.
  for (const void* block :
       {static_cast<const void*>(gotInts), static_cast<const void*>(gotDoubles), static_cast<const void*>(text),
        static_cast<const void*>(gotAxes), static_cast<const void*>(gotPointers), static_cast<const void*>(unicode)})
    EXPECT_EQ(ZORQMILMemoryRelease(block), ZORQMIL_OK);

  int ith = 0;
  double d = 0;
  ZORQMILVector v;
  // Indexes count from 0, so 2 asks for the third and last integer, 0x7fffffff, and index 1 below
  // gives the second vector, whose y is 5.
  EXPECT_EQ(ZORQMILAttribGetIthInteger(attribute, Ints, 2, &ith), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILAttribGetIthDouble(attribute, Doubles, 2, &d), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILAttribGetIthVector(attribute, Directions, 1, &v), ZORQMIL_OK);
  EXPECT_EQ(ith, 0x7fffffff);
  EXPECT_EQ(d, 1.0 / 3.0);
  EXPECT_EQ(v.y, 5.0);
}

TEST_F(Attributes, EmptyFieldsReadAsNothingAndBadWritesAreRefused) {
  int n = -1;
  // Starts as a pointer that is not null, so the null expected below can only come from the call.
  // It is never dereferenced; text below is set up the same way.
  int* ints = reinterpret_cast<int*>(&n);
  ASSERT_EQ(ZORQMILAttribGetIntegers(attribute, Ints, &n, &ints), ZORQMIL_OK);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ints, nullptr);
  char* text = reinterpret_cast<char*>(&n);
  ASSERT_EQ(ZORQMILAttribGetString(attribute, Text, &text), ZORQMIL_OK);
  EXPECT_EQ(text, nullptr);
  double d = 42;
  // An empty field has no element 0, so the indexed read is an error and leaves d at 42, while
  // reading the whole field succeeds with nothing.
  EXPECT_EQ(ZORQMILAttribGetIthDouble(attribute, Doubles, 0, &d), ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(d, 42);

  const int one = 1;
  // The codes tell the mistakes apart: tag 0 is no entity, a field of another type is a wrong
  // class, and so is a tag that is not an attribute. An index past the last field and a negative
  // count are bad values.
  EXPECT_EQ(ZORQMILAttribSetIntegers(0, Ints, 1, &one), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(ZORQMILAttribSetIntegers(attribute, Doubles, 1, &one), ZORQMIL_ERR_WRONG_CLASS);
  EXPECT_EQ(ZORQMILAttribSetIntegers(attribute, Unknown, 1, &one), ZORQMIL_ERR_WRONG_CLASS);
  EXPECT_EQ(ZORQMILAttribSetIntegers(attribute, 99, 1, &one), ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(ZORQMILAttribSetIntegers(attribute, Ints, -1, &one), ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(ZORQMILAttribSetString(body, Text, "x"), ZORQMIL_ERR_WRONG_CLASS);

  // A write replaces the whole field, with count 0 too, and leaves the other fields alone.
  ASSERT_EQ(ZORQMILAttribSetDoubles(attribute, Doubles, 1, &d), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILAttribSetIntegers(attribute, Ints, 1, &one), ZORQMIL_OK);
  // With count 0 the array may be null. The integer written just before must disappear.
  ASSERT_EQ(ZORQMILAttribSetIntegers(attribute, Ints, 0, nullptr), ZORQMIL_OK);
  // A null array pointer asks for the count alone, so there is no block to release.
  ASSERT_EQ(ZORQMILAttribGetIntegers(attribute, Ints, &n, nullptr), ZORQMIL_OK);
  EXPECT_EQ(n, 0);
  ASSERT_EQ(ZORQMILAttribGetIthDouble(attribute, Doubles, 0, &d), ZORQMIL_OK);
  EXPECT_EQ(d, 42);
}

TEST_F(Attributes, DefinitionsAreFoundByNameAndNotMadeTwice) {
  // Owners and fields differ from the fixture's definition and only the name is the same, so the
  // name alone decides that it exists already.
  ZORQMILAttribDefnDef again("TEST_EVERY_FIELD", ZORQMIL_DEFCLASS_PLAIN, 0, nullptr, 0, nullptr);
  int tag = 0;
  EXPECT_EQ(ZORQMILCreateAttribDef(&again, &tag), ZORQMIL_ERR_DEFINITION_EXISTS);
  // Unlike the other refusals in these tests, this one does fill its output: the caller gets the
  // tag of the definition that already has the name.
  EXPECT_EQ(tag, definition);
  // The qualification is needed because the fixture's member definition hides the free function of
  // the same name.
  EXPECT_EQ(kernel::testing::definition("TEST_EVERY_FIELD"), definition);
  int unknown = -1;
  // An unknown name is not an error: the call succeeds and answers 0, replacing the preset -1.
  ASSERT_EQ(ZORQMILGetAttribDefByName("NO_SUCH_DEFINITION", &unknown), ZORQMIL_OK);
  EXPECT_EQ(unknown, 0);

  ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_STRING, ZORQMIL_FIELD_DOUBLE};
  // Writable arrays, because names holds char* and a string literal does not convert to that.
  char first[] = "Name", second[] = "Value";
  char* names[] = {first, second};
  int owner = ZORQMIL_CLASS_BODY;
  ZORQMILAttribDef2ndDef named("ATTRIB_JGENERIC_MARKER", ZORQMIL_DEFCLASS_PLAIN, 1, &owner, 2, fields, names, nullptr);
  int marker = 0;
  ASSERT_EQ(ZORQMILCreateAttribDef_2(&named, &marker), ZORQMIL_OK);
  ZORQMILAttribDefnDef read;
  ASSERT_EQ(ZORQMILGetAttribDef(marker, &read), ZORQMIL_OK);
  EXPECT_EQ(read.fieldNames, (std::vector<std::string>{"Name", "Value"}));
  EXPECT_TRUE(read.severalPerEntity);

  // The refused duplicate made above must not be counted, and the definitions are listed although
  // body carries an attribute of only one of them.
  std::vector<int> all = listed([&](int* n, int** a) { return ZORQMILPartGetAllAttribDefs(body, n, a); });
  EXPECT_EQ(all.size(), 5u);  // three predefined and two made here
}

TEST_F(Attributes, OnePerEntityUnlessTheDefinitionAllowsSeveral) {
  int second = -1;
  // The fixture has already given body its one attribute of this definition, so a second is
  // refused and the output stays at -1.
  EXPECT_EQ(ZORQMILCreateEmptyAttrib(body, definition, &second), ZORQMIL_ERR_ATTRIBUTE_EXISTS);
  EXPECT_EQ(second, -1);

  int owner = ZORQMIL_CLASS_BODY;
  ZORQMILAttbFieldTypeEnm field = ZORQMIL_FIELD_INTEGER;
  ZORQMILAttribDefnDef def("ATTRIB_JGENERIC_MARKER", ZORQMIL_DEFCLASS_PLAIN, 1, &owner, 1, &field);
  int marker = 0, a = 0, b = 0;
  // Made through the same constructor as the fixture's definition, with another name, other owners
  // and other fields, and it accepts two attributes on one entity where the fixture's accepts one.
  ASSERT_EQ(ZORQMILCreateAttribDef(&def, &marker), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILCreateEmptyAttrib(body, marker, &a), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILCreateEmptyAttrib(body, marker, &b), ZORQMIL_OK);
  EXPECT_EQ(listed([&](int* n, int** t) { return ZORQMILEntityGetAttribs(body, marker, n, t); }),
            (std::vector<int>{a, b}));
  int firstOne = 0;
  ASSERT_EQ(ZORQMILEntityGetFirstAttrib(body, marker, &firstOne), ZORQMIL_OK);
  // The first attribute is the oldest, in line with the creation order of the list above.
  EXPECT_EQ(firstOne, a);

  // Removes every marker attribute of body and nothing else; the check of the fixture's attribute
  // further down guards that limit.
  ASSERT_EQ(ZORQMILEntityDeleteAttribs(body, marker), ZORQMIL_OK);
  EXPECT_TRUE(listed([&](int* n, int** t) { return ZORQMILEntityGetAttribs(body, marker, n, t); }).empty());
  EXPECT_EQ(ZORQMILEntityDeleteAttribs(body, marker), ZORQMIL_OK);  // none left: still success
  // Having no such attribute is a normal answer, 0 with success, so callers must test the tag and
  // not just the result.
  ASSERT_EQ(ZORQMILEntityGetFirstAttrib(body, marker, &firstOne), ZORQMIL_OK);
  EXPECT_EQ(firstOne, 0);
  EXPECT_TRUE(alive(attribute));

  // An owner that the definition does not name: answered, and refused on creation.
  int assemblyTag = assembly();
  // Starts as true, so the expected false has to be written by the call.
  bool canOwn = true;
  ASSERT_EQ(ZORQMILEntityCanOwnAttribDefn(assemblyTag, marker, &canOwn), ZORQMIL_OK);
  EXPECT_FALSE(canOwn);
  int refused = 0;
  EXPECT_EQ(ZORQMILCreateEmptyAttrib(assemblyTag, marker, &refused), ZORQMIL_ERR_WRONG_CLASS);
  EXPECT_EQ(refused, 0);
}

// What the callbacks saw, for the test's plain-function slots.
std::vector<std::vector<int>> told;

// Each call adds one row to told: here the four arguments in order, and in onDelete just the
// attribute tags. A test can therefore count the calls by rows and compare the content of each.
void onCopy(int entity, int a, int b, int other) { told.push_back({entity, a, b, other}); }
// Builds the row from the range of count tags, copying them, so told does not depend on the array
// after the callback returns.
void onDelete(int, int count, const int* attributes) { told.emplace_back(attributes, attributes + count); }

TEST_F(Attributes, CallbacksHearOfCopiesAndDeletionsAsTheFlagsAllow) {
  // told is shared by the whole program and the checks below count its rows, so rows left from an
  // earlier run in the same process would spoil them.
  told.clear();
  ZORQMILAttribDefCallbackFunctions functions;
  functions.copy = onCopy;
  functions.deleted = onDelete;
  ASSERT_EQ(ZORQMILAttribDefRegisterCallbacks(definition, &functions), ZORQMIL_OK);

  int copy = 0;
  ASSERT_EQ(ZORQMILCopyEntity(body, &copy), ZORQMIL_OK);
  int copied = 0;
  // Looks up the attribute that the copy received, since its tag is needed for the expected row.
  ZORQMILEntityGetFirstAttrib(copy, definition, &copied);
  ASSERT_EQ(told.size(), 1u);
  // The row reads source entity, source attribute, new attribute, new entity.
  EXPECT_EQ(told[0], (std::vector<int>{body, attribute, copied, copy}));

  ZORQMILAttribDefCallbackFlags flags;
  // Only the deletion flag is turned off. Deleting the copy takes its attribute along, yet told
  // must stay at one row although onDelete is still registered.
  flags.deleted = false;
  ASSERT_EQ(ZORQMILAttribDefSetCallbacksFlags(definition, &flags), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILDeleteEntity(1, &copy), ZORQMIL_OK);
  EXPECT_EQ(told.size(), 1u);
  flags.deleted = true;
  ASSERT_EQ(ZORQMILAttribDefSetCallbacksFlags(definition, &flags), ZORQMIL_OK);
  // Deletes the attribute itself this time, so the callback must also fire when the owner stays,
  // and with exactly one tag.
  ASSERT_EQ(ZORQMILDeleteEntity(1, &attribute), ZORQMIL_OK);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1], std::vector<int>{attribute});

  // Replacing every slot clears the ones not given.
  ZORQMILAttribDefCallbackFunctions none;
  ZORQMILAttDefRegisterCB replace;
  replace.replace = 1;
  ASSERT_EQ(ZORQMILAttribDefRegisterCB(definition, &none, &replace), ZORQMIL_OK);
  // The previous attribute was just deleted. Without a new one the copy below would have nothing
  // to report, and told would stay at two rows even if onCopy were still registered.
  ASSERT_EQ(ZORQMILCreateEmptyAttrib(body, definition, &attribute), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILCopyEntity(body, &copy), ZORQMIL_OK);
  EXPECT_EQ(told.size(), 2u);
}

}  // namespace
}  // namespace kernel::testing

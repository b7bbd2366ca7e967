/*
 * Feeds cubes and point bodies of known extent to the box checks and compares the result codes for
 * too large, too small, fitting and nothing to check. Sizes are judged through both overloads of
 * IsBoxValid, raw tags and wrapped bodies, which must agree. Positions are judged against explicit
 * outer and inner boxes. The last tests go through the fixture's document: setSolids replaces its
 * content, the unit is set, and only then does DoPostProcess judge it.
 */
#include "processing/ps_boxvalidity.h"

#include "jmil/memory.h"
#include "processing_fixture.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_entitytag.h"

namespace processing_testing {
namespace {

class BoxValidity : public ProcessingTest {};

// The size box is 500 units, 500 / factor; the tolerance 1e-6 / factor lets a model graze it.
TEST_F(BoxValidity, JudgesTheSizeOfEachBodyAgainstTheScaledBox) {
  struct Case {
    const char* name;
    double side;
    double factor;
    int expected;
  };
  // Factor 10 shrinks the limit to 50, so a side of 100 is too large, while factor 0 leaves it at
  // 500. Factor 2 gives 250 with a tolerance of 5e-7: an excess of 2e-7 passes, one of 5e-3
  // doesn't.
  const Case cases[] = {
      {"UnitCube", 1.0, 1.0, ZORIResult::Success},
      {"BeyondTheKernelsBox", 600.0, 1.0, ZORIResult::ModelTooLarge},
      {"BeyondTheScaledBox", 100.0, 10.0, ZORIResult::ModelTooLarge},
      {"InsideTheUnscaledBox", 100.0, 0.0, ZORIResult::Success},
      {"GrazingWithinTolerance", 250.0000002, 2.0, ZORIResult::Success},
      {"JustBeyondTolerance", 250.005, 2.0, ZORIResult::ModelTooLarge},
      {"BelowTheScaledSmallLimit", 1.0, 1e-9, ZORIResult::ModelTooSmall},
  };
  for (const Case& c : cases) {
    const int cube = makeCube(c.side);
    EXPECT_EQ(IsBoxValid(1, &cube, c.factor), c.expected) << c.name;
    ZORQDynamicArray<Ps_BodyTag*> bodies;
    bodies.add(Ps_AsTag<Ps_BodyTag>(cube));
    EXPECT_EQ(IsBoxValid(bodies, {}, c.factor), c.expected) << c.name;
  }
}

TEST_F(BoxValidity, NeverCallsAPointBodyTooSmall) {
  const int point = kernel::testing::makePointBody({0, 0, 0});
  const int cube = makeCube();
  // The point comes first, so the result also shows that it doesn't end the check before the cube,
  // which is too small at this factor, is reached.
  const int both[] = {point, cube};
  EXPECT_EQ(IsBoxValid(2, both, 1e-9), ZORIResult::ModelTooSmall);
  EXPECT_EQ(IsBoxValid(1, &point, 1e-9), ZORIResult::Success);
  EXPECT_EQ(IsBoxValid(1, &point, 1.0), ZORIResult::Success);
}

TEST_F(BoxValidity, AnswersNothingToCheckWithoutEntities) {
  const int cube = makeCube();
  // A count of 0 with a usable pointer and a count of 1 with a null one get the same answer.
  EXPECT_EQ(IsBoxValid(0, &cube, 1.0), ZORIResult::NothingDone);
  EXPECT_EQ(IsBoxValid(1, nullptr, 1.0), ZORIResult::NothingDone);
  EXPECT_EQ(IsBoxValid(ZORQDynamicArray<Ps_BodyTag*>(), ZORQDynamicArray<Ps_AssemblyTag*>(), 1.0),
            ZORIResult::NothingDone);
  EXPECT_EQ(CheckForBoxValidity(0, &cube, {}, {}, 1.0), ZORIResult::NothingDone);
  EXPECT_EQ(CheckInsideOfBox(0, &cube, {}, 1.0), ZORIResult::NothingDone);
}

TEST_F(BoxValidity, ChecksAModelBetweenAnOuterAndAnInnerBox) {
  const int cube = makeCube(2.0);
  const ZORQMILBox outer{-10, -10, -10, 10, 10, 10};
  const ZORQMILBox inner{-1, -1, -1, 1, 1, 1};
  // This box starts at z = 5, above the cube's top at 2. The cube would fit by size, but it lies
  // outside, and that too is reported as too large.
  const ZORQMILBox aboveIt{-10, -10, 5, 10, 10, 10};
  const ZORQMILBox ownBox{0, 0, 0, 2, 2, 2};
  struct Case {
    const char* name;
    ZORQMILBox outer, inner;
    double factor;
    int expected;
  };
  // Factor 10 stretches the cube from 0..2 to 0..20, past the outer limit of 10. A factor of 0 or
  // below is refused here, whereas IsBoxValid takes 0 as unscaled.
  const Case cases[] = {
      {"BetweenTheBoxes", outer, inner, 1.0, ZORIResult::Success},
      {"OnItsOwnBoxIsInside", ownBox, inner, 1.0, ZORIResult::Success},
      {"BelowTheOuterLowZ", aboveIt, inner, 1.0, ZORIResult::ModelTooLarge},
      {"ScaledOutOfTheOuter", outer, inner, 10.0, ZORIResult::ModelTooLarge},
      {"WithinTheInner", outer, outer, 1.0, ZORIResult::ModelTooSmall},
      {"FactorZero", outer, inner, 0.0, ZORIResult::WrongNativeType},
      {"FactorNegative", outer, inner, -1.0, ZORIResult::WrongNativeType},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckForBoxValidity(1, &cube, c.outer, c.inner, c.factor), c.expected) << c.name;
  // Lying wholly inside the given box is the failure here: the cube within -10..10 is too small,
  // while reaching 2 past a limit of 1 is a success.
  EXPECT_EQ(CheckInsideOfBox(1, &cube, outer, 1.0), ZORIResult::ModelTooSmall);
  EXPECT_EQ(CheckInsideOfBox(1, &cube, inner, 1.0), ZORIResult::Success);
  const int point = kernel::testing::makePointBody({0, 0, 0});
  EXPECT_EQ(CheckInsideOfBox(1, &point, outer, 1.0), ZORIResult::Success);
  EXPECT_EQ(CheckForBoxValidity(1, &point, outer, outer, 1.0), ZORIResult::Success);
}

// The document's length unit scales the box: a cube of side 1 is a metre cube, or a kilometre one.
TEST_F(BoxValidity, TheWriterDocumentRefusesAModelBeyondTheSizeBoxBeforeSaving) {
  struct Case {
    const char* name;
    double side;
    ZORQUnit unit;
    int expected;
  };
  // The limit is 500 metres and an unset unit counts as metres. One kilometre is 1000 and is
  // refused; 100 millimetres are 0.1 and fit.
  const Case cases[] = {
      {"Fits", 1.0, ZORQUnitUnset, ZORIResult::Success},
      {"BeyondTheBox", 600.0, ZORQUnitUnset, ZORIResult::ModelTooLarge},
      {"KilometresBeyondTheBox", 1.0, ZORQUnitKilometre, ZORIResult::ModelTooLarge},
      {"MillimetresInsideTheBox", 100.0, ZORQUnitMillimetre, ZORIResult::Success},
  };
  for (const Case& c : cases) {
    setSolids({makeCube(c.side)});
    document().SetUnit(c.unit);
    EXPECT_EQ(document().DoPostProcess(), c.expected) << c.name;
  }
  setSolids({});
  EXPECT_EQ(document().DoPostProcess(), ZORIResult::NothingDone);
}

TEST_F(BoxValidity, HandsOutTheDocumentsTagsInAKernelBlock) {
  // The count starts at -1 so that the 0 expected for an empty document proves it was written.
  int count = -1;
  int* tags = nullptr;
  EXPECT_EQ(GetNativeEntities(&document(), &count, &tags), ZORIResult::Success);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(tags, nullptr);

  const int first = makeCube(), second = makeCube(2.0);
  setSolids({first, second});
  // These are assertions because the lines below index the block, which must exist and hold two
  // tags.
  ASSERT_EQ(GetNativeEntities(&document(), &count, &tags), ZORIResult::Success);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(tags[0], first);
  EXPECT_EQ(tags[1], second);
  // The block belongs to the caller and goes back through the kernel's own release function, not
  // delete or free.
  EXPECT_EQ(ZORQMILMemoryRelease(tags), ZORQMIL_OK);

  EXPECT_EQ(GetNativeEntities(nullptr, &count, &tags), ZORIResult::MissingInput);
}

}  // namespace
}  // namespace processing_testing

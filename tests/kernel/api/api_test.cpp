// The defaults of the interface's records that callers rely on without setting them. The byte
// layouts are asserted where the records are declared, so including the headers checks them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "jmil/jmil.h"

namespace {

// One row of the table below: a test name and a check that builds fresh records and returns
// whether their defaults hold. The check runs inside the parameterized test, so nothing is
// constructed while the table is initialized, and a false return fails just that row.
struct RecordDefault {
  const char* name;
  std::function<bool()> holds;
};

// GoogleTest finds this by argument lookup and prints the row's name on failure; without it the
// output would be the raw bytes of the struct.
void PrintTo(const RecordDefault& d, std::ostream* os) { *os << d.name; }

const RecordDefault kDefaults[] = {
    {"SpanIsEmptySoItSeedsAUnion",
     [] {
       ZORQMILSpan s;
       // An inverted range, low above high on both axes, is what lets a caller take minimum and
       // maximum against it: the first real span replaces it whole.
       return s.umin > s.umax && s.vmin > s.vmax;
     }},
    {"ParamIsBoundlessAndNotPeriodic",
     [] {
       ZORQMILParamDef p;
       return p.lowKind == ZORQMIL_LIMIT_UNBOUNDED && p.highKind == ZORQMIL_LIMIT_UNBOUNDED &&
              p.periodicity == ZORQMIL_PARAM_NOT_PERIODIC;
     }},
    {"BodyCheckScansWholeListsWithEverySwitchOn",
     [] {
       ZORQMILBodyCheckOpt o;
       const int switches[] = {o.topologyGeometry,     o.sizeBox,          o.localStructure, o.loops,
                               o.faceSelfIntersection, o.shellsAndRegions, o.wireEdges,      o.faceClash};
       // The switches are compared with 1 exactly, not just tested for non-zero.
       for (int s : switches)
         if (s != 1) return false;
       return o.maxFaults == 1000 && o.geometry == ZORQMIL_GEOMCHECK_SELF_X;
     }},
    {"GeometryCheckReportsSeveralFaults",
     [] {
       ZORQMILGeomCheckOpt o;
       return o.maxFaults > 1 && o.geometry == ZORQMIL_GEOMCHECK_SELF_X;
     }},
    {"FaceRepairDoesBothRepairs",
     [] {
       ZORQMILFaceRepairOpt o;
       return o.splitAtTangentBreaks && o.removeSelfIntersections;
     }},
    {"BooleanUnitesAndItsResultOwnsNothingElse",
     [] {
       ZORQMILBodyBooleanOpt o;
       ZORQMILBooleanResult r;
       return o.operation == ZORQMIL_BOOLEAN_UNITE && o.config == nullptr && r.holdsMemory == 0 && r.count == 0;
     }},
    {"InstanceHasNoTransform",
     [] {
       ZORQMILInstanceDef d;
       return d.part == ZORQMIL_NO_TAG && d.transform == ZORQMIL_NO_TAG && d.assembly == ZORQMIL_NO_TAG;
     }},
    {"MorphIsTheIdentity",
     [] {
       ZORQMILMorphDef m;
       // The matrix is a flat array indexed 4 * i + j, so the ones belong at 0, 5, 10 and 15 and
       // the other twelve entries are zero.
       for (int i = 0; i < 4; ++i)
         for (int j = 0; j < 4; ++j)
           if (m.m[4 * i + j] != (i == j ? 1.0 : 0.0)) return false;
       return true;
     }},
    {"SaveWritesTheCurrentVersion",
     [] {
       ZORQMILFileSaveOpt o;
       ZORQMILFileReadOpt r;
       return o.version == 0 && r.retry == 0 && r.format == ZORQMIL_FORMAT_TEXT;
     }},
    {"TrimmedSurfaceAsksFullSmoothnessUnlessABlendSaysOtherwise",
     [] {
       ZORQMILOutputTrimmedSurfaceOpt o;
       return o.continuity == 3 && o.fillCoedges;
     }},
    {"RangeQueriesStartWithoutGuessOrBound",
     [] {
       ZORQMILGeomRangeVectorOpt o;
       return !o.localOnly && o.guess.kind == ZORQMIL_GUESS_NONE && o.guess.u == 0.0 && o.guess.v == 0.0 &&
              o.bound.kind == 0;
     }},
    {"EmptyTrackAndFaultHoldNothing",
     [] {
       ZORQMILTplgyTrack t;
       ZORQMILCheckError e;
       return t.count == 0 && t.originals == nullptr && e.code == ZORQMIL_FAULT_NONE && e.entity == ZORQMIL_NO_TAG;
     }},
};

class RecordDefaults : public testing::TestWithParam<RecordDefault> {};

TEST_P(RecordDefaults, Hold) { EXPECT_TRUE(GetParam().holds()); }

INSTANTIATE_TEST_SUITE_P(Jmil, RecordDefaults, testing::ValuesIn(kDefaults),
                         [](const testing::TestParamInfo<RecordDefault>& info) {
                           // GoogleTest builds the test's name from this, so each row's name must
                           // be unique and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

// Definition records are built at library load and the caller's arrays die right after: the
// record must hold copies.
TEST(AttributeDefinitionRecord, OwnsCopiesOfNamesOwnersAndFields) {
  // These arrays stay alive and are overwritten below. A record that kept pointers would then read
  // the new values, which is easier to detect than reading freed memory.
  std::vector<int> owners{ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_FACE};
  std::vector<ZORQMILAttbFieldTypeEnm> types{ZORQMIL_FIELD_STRING, ZORQMIL_FIELD_DOUBLE};
  std::string fieldA = "Name", fieldB = "Value";
  std::vector<char*> names{fieldA.data(), fieldB.data()};
  std::string defName = "ATTRIB_JGENERIC_MARKER";
  ZORQMILAttribDef2ndDef def(defName.c_str(), ZORQMIL_DEFCLASS_PLAIN, 2, owners.data(), 2, types.data(), names.data(),
                             nullptr);
  // Same sizes as before, so the vectors reuse their storage, and "xxxx" fits over "Name" in
  // place.
  owners.assign(2, 0);
  types.assign(2, ZORQMIL_FIELD_UNKNOWN);
  fieldA = "xxxx";
  defName = "gone";

  EXPECT_EQ(def.name, "ATTRIB_JGENERIC_MARKER");
  EXPECT_EQ(def.ownerClasses, (std::vector<int>{ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_FACE}));
  EXPECT_EQ(def.fieldTypes, (std::vector<ZORQMILAttbFieldTypeEnm>{ZORQMIL_FIELD_STRING, ZORQMIL_FIELD_DOUBLE}));
  EXPECT_EQ(def.fieldNames, (std::vector<std::string>{"Name", "Value"}));
}

TEST(AttributeDefinitionRecord, TakesNullArraysAsEmpty) {
  // The counts say 3 owners and 1 field, yet the arrays are null: the null pointer must win over
  // the count, leaving empty lists instead of three unset classes.
  ZORQMILAttribDefnDef def("ATTRIB_JGENERIC_COLOUR", ZORQMIL_DEFCLASS_PLAIN, 3, nullptr, 1, nullptr);
  EXPECT_TRUE(def.ownerClasses.empty());
  EXPECT_TRUE(def.fieldTypes.empty());
  EXPECT_FALSE(def.severalPerEntity);
}

}  // namespace

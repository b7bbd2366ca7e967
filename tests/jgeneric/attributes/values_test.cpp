// Values written through the definition classes and read back, with what a second write does, what an
// entity of another class gets, and how short fields from a file are refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "attribmodel.h"
#include "attributes/ps_attcoordsys.h"
#include "attributes/ps_attent.h"
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attmark.h"
#include "attributes/ps_attname.h"
#include "attributes/ps_attpmi.h"
#include "entry/entrypoints.h"
#include "jmil/assembly.h"
#include "jmil/file.h"

namespace {

using jgeneric::testing::AttribModel;
using jgeneric::testing::attributeCount;
using jgeneric::testing::definitionNamed;
using jgeneric::testing::Owner;

// A row writes value 0 or 1 and reads back which one is stored (-1: none).
struct Row {
  // The label is the test's name and must be unique, while several rows may name the same
  // definition.
  std::string label;
  // Used to count the attributes on an entity, so it must be the kernel name under which the row's
  // class stores its value.
  const char* definition;
  Owner owner;
  // Tells what a second write does. With Reusing it replaces the value and returns true; with
  // Plain or Stopping it returns false and the first value stays.
  Ps_AttSetter setter;
  std::function<bool(int entity, int value)> write;
  std::function<int(int entity)> read;
  // An entity class that the definition does not accept as owner. Rows without one skip the check
  // of refused writes.
  std::optional<Owner> stranger = std::nullopt;
};

template <class C>
Row integer(const char* definition, Owner owner, std::optional<Owner> stranger = std::nullopt,
            Ps_AttSetter setter = Ps_AttSetter::Plain) {
  // The stored numbers are 10 and 11, so a field that was left at zero reads as -10 and is not
  // taken for value 0.
  return {definition,
          definition,
          owner,
          setter,
          [](int e, int v) { return C::Instance().set(e, 10 + v); },
          [](int e) {
            int x = -1;
            return C::Instance().get(e, x) ? x - 10 : -1;
          },
          stranger};
}

template <class C>
Row real(const char* definition, Owner owner, std::optional<Owner> stranger = std::nullopt) {
  // The suffix keeps the label apart from that of an integer row with the same definition. The
  // values 0.5 and 1.5 are exact in binary, so taking off 0.5 gives exactly 0 or 1.
  return {std::string(definition) + "_double",
          definition,
          owner,
          Ps_AttSetter::Plain,
          [](int e, int v) { return C::Instance().set(e, 0.5 + v); },
          [](int e) {
            double x = -1.0;
            // Numbers that are not positive count as nothing stored.
            return C::Instance().get(e, x) && x > 0.0 ? static_cast<int>(x - 0.5) : -1;
          },
          stranger};
}

template <class C>
Row flag(const char* definition, Owner owner, std::optional<Owner> stranger) {
  // A flag has just one state, so the value to write is ignored and reading gives 0 or -1. Such a
  // row cannot use Reusing, because the test would then expect to read 1 after the second write.
  return {definition,
          definition,
          owner,
          Ps_AttSetter::Plain,
          [](int e, int) { return C::Instance().set(e); },
          [](int e) {
            bool f = false;
            return C::Instance().get(e, f) && f ? 0 : -1;
          },
          stranger};
}

// The layer pointer row stores the addresses of these elements, so they must live as long as the
// attributes do.
const ZORQString texts[] = {"first", "second"};
// Anything but the two known texts gives -1, so a damaged or empty text is not mistaken for a
// stored value.
int whichText(const ZORQString& text) { return text == texts[0] ? 0 : text == texts[1] ? 1 : -1; }

template <class C>
Row text(const char* definition, Owner owner, Ps_AttSetter setter, std::optional<Owner> stranger = std::nullopt) {
  // Serves the classes whose accessors are spelled Set and Get. Those with set and get have their
  // rows written out in the table.
  return {definition,
          definition,
          owner,
          setter,
          [](int e, int v) { return C::Instance().Set(e, texts[v]); },
          [](int e) {
            ZORQString t;
            return C::Instance().Get(e, t) ? whichText(t) : -1;
          },
          stranger};
}

// A PMI field through its named accessors.
template <class C, class Set, class Get>
Row pmi(const char* label, const char* definition, Set set, Get get) {
  // The accessors are captured by value, because the row outlives this call. PMI rows share the
  // group as owner and Reusing as setter, since several accessors fill fields of the same
  // attribute.
  return {label,
          definition,
          Owner::Group,
          Ps_AttSetter::Reusing,
          [set](int e, int v) { return set(C::Instance(), e, v); },
          [get](int e) { return get(C::Instance(), e); }};
}

template <class C, class Set, class Get>
Row pmiText(const char* label, const char* definition, Set set, Get get) {
  // The accessors arrive as member pointers. Where a getter is overloaded, the table casts it to
  // the ZORQString form, because the template cannot choose between overloads itself.
  return pmi<C>(
      label, definition, [set](const C& c, int e, int v) { return (c.*set)(e, texts[v]); },
      [get](const C& c, int e) {
        ZORQString t;
        return (c.*get)(e, t) ? whichText(t) : -1;
      });
}

template <class C, class Set, class Get>
Row pmiVector(const char* label, const char* definition, Set set, Get get) {
  // Only x carries the value. The getter's output starts with x at -1, so a success that writes
  // nothing still reads as none.
  return pmi<C>(
      label, definition, [set](const C& c, int e, int v) { return (c.*set)(e, ZORQMILVector(v, 2.0, 3.0)); },
      [get](const C& c, int e) {
        ZORQMILVector p(-1.0, 0.0, 0.0);
        return (c.*get)(e, p) ? static_cast<int>(p.x) : -1;
      });
}

template <class C, class Set, class Get>
Row pmiTags(const char* label, const char* definition, Set set, Get get) {
  return pmi<C>(
      label, definition,
      [set](const C& c, int e, int v) {
        // The first tag carries the value and the others are fixed. Reading checks the count and
        // the last tag, so an array that was cut short gives -1.
        const int tags[] = {v, 40, 41};
        return (c.*set)(e, 3, tags);
      },
      [get](const C& c, int e) {
        int n = 0;
        int* tags = nullptr;
        const int value = (c.*get)(e, n, tags) && n == 3 && tags[2] == 41 ? tags[0] : -1;
        // The array belongs to the caller. The result is worked out before the release because it
        // is read from the array.
        ZORQMILMemoryRelease(tags);
        return value;
      });
}

template <class C, class Set, class Get>
Row pmiInteger(const char* label, const char* definition, Set set, Get get) {
  return pmi<C>(
      label, definition, [set](const C& c, int e, int v) { return (c.*set)(e, v); },
      [get](const C& c, int e) {
        int x = -1;
        return (c.*get)(e, x) ? x : -1;
      });
}

// Changes only the name of the test; the definition by which attributes are counted stays the
// same.
Row labelled(Row row, const char* label) {
  row.label = label;
  return row;
}

using R = Ps_AttSetter;
using O = Owner;

// The table serves two tests: one gives each row a model of its own, the other writes all rows
// into a single model before saving it. Rows with the same definition and a setter that keeps the
// first value therefore need different owners, as with the integer thickness on an edge and the
// real one on a vertex.
const Row rows[] = {
    integer<Ps_AttGSLayer>("AttGS_PS_Layer", O::Body),
    integer<Ps_AttGSLineType>("AttGS_Mrn_LineType", O::Edge),
    integer<Ps_AttGSPick>("AttGS_Mrn_Pick", O::Face),
    integer<Ps_AttGSShow>("AttGS_Mrn_Show", O::Group),
    integer<Ps_AttGSThickness>("AttGS_Mrn_Thickness", O::Vertex, O::Coedge),
    integer<Ps_AttLineType>("ATTRIB_JGENERIC_LINETYPE", O::Assembly),
    integer<Ps_AttPick>("ATTRIB_JGENERIC_PICK", O::Instance),
    integer<Ps_AttShow>("ATTRIB_JGENERIC_SHOW", O::Body),
    integer<Ps_AttSuppressed>("ATTRIB_JGENERIC_SUPPRESSED", O::Face),
    integer<Ps_AttMockupSolid>("ATTRIB_JGENERIC_SOLIDM", O::Body, O::Face),
    // A coordinate-system group is no owner of a layer.
    integer<Ps_AttLayer>("ATTRIB_JGENERIC_LAYER", O::Face, O::Group),
    integer<Ps_AttPsTag>("ZORATTRIB_TAG", O::Vertex, O::Coedge, R::Reusing),
    integer<Ps_AttThickness>("ATTRIB_JGENERIC_THICKNESS", O::Edge),
    real<Ps_AttThickness>("ATTRIB_JGENERIC_THICKNESS", O::Vertex),
    real<Ps_AttConvUnit>("ATTRIB_JGENERIC_CONVFACT", O::Instance, O::Face),
    {"ATTRIB_JGENERIC_FACEID", "ATTRIB_JGENERIC_FACEID", O::Face, R::Plain,
     [](int e, int v) { return Ps_AttFaceID::Instance().set(e, v); },
     [](int e) {
       int x = -1;
       return Ps_AttFaceID::Instance().get(e, &x) ? x : -1;
     },
     O::Edge},
    {"ZORATTRIB_GROUP_TYPE", "ZORATTRIB_GROUP_TYPE", O::Group, R::Plain,
     [](int e, int v) {
       return Ps_AttGroupType::Instance().set(e,
                                              v ? Ps_AttGroupType::CoordinateSystemGroup : Ps_AttGroupType::NoteGroup);
     },
     [](int e) {
       Ps_AttGroupType::ZORQGenericGroupType t = Ps_AttGroupType::UnknownGroup;
       // A failed read gives -1, and a type that is read but is not NoteGroup counts as value 1.
       return !Ps_AttGroupType::Instance().get(e, t) ? -1 : t == Ps_AttGroupType::NoteGroup ? 0 : 1;
     },
     O::Face},
    flag<Ps_AttMIPointBody>("ZORATTRIB_MI_BODY", O::Body, O::Face),
    flag<Ps_AttUnboundPlane>("ATTRIB_JGENERIC_UNBOUNDED_PLANE", O::Face, O::Body),
    {"ZORATTRIB_ASSY_CUT_FEATURE", "ZORATTRIB_ASSY_CUT_FEATURE", O::Assembly, R::Stopping,
     [](int e, int) { return ZORQGenericAssemblyCutFeatureAttrib::Instance().MarkAsAssemblyCutFeature(e); },
     [](int e) { return ZORQGenericAssemblyCutFeatureAttrib::Instance().IsAssemblyCutFeature(e) ? 0 : -1; }, O::Body},
    {"ZORATTRIB_ASSY_CUT_TOOL", "ZORATTRIB_ASSY_CUT_TOOL", O::Body, R::Stopping,
     [](int e, int) { return ZORQGenericAssemblyCutToolAttrib::Instance().MarkAsAssemblyCutTool(e); },
     [](int e) { return ZORQGenericAssemblyCutToolAttrib::Instance().IsAssemblyCutTool(e) ? 0 : -1; }, O::Assembly},
    {"ATTRIB_JGENERIC_COLOUR", "ATTRIB_JGENERIC_COLOUR", O::Face, R::Reusing,
     [](int e, int v) {
       // Red is 0 or 0.25, and four times that gives 0 or 1 without rounding.
       const double rgb[] = {0.25 * v, 0.5, 1.0};
       return Ps_AttColor::Instance().set(e, rgb);
     },
     [](int e) {
       double rgb[3] = {-1.0, -1.0, -1.0};
       return Ps_AttColor::Instance().get(e, rgb) ? static_cast<int>(rgb[0] * 4) : -1;
     }},
    // A layer object set anew replaces the old, which may be gone.
    {"ATTRIB_ZORQGENERICLAYER_POINTER", "ATTRIB_ZORQGENERICLAYER_POINTER", O::Edge, R::Reusing,
     [](int e, int v) { return Ps_AttPointer::Instance().set(e, const_cast<ZORQString*>(&texts[v])); },
     [](int e) {
       void* p = nullptr;
       // The address is compared, not the text behind it, because the attribute stores only the
       // pointer.
       return !Ps_AttPointer::Instance().get(e, p) ? -1 : p == &texts[0] ? 0 : 1;
     },
     O::Group},
    {"ATTRIB_JGENERIC_NAME", "ATTRIB_JGENERIC_NAME", O::Body, R::Reusing,
     [](int e, int v) { return Ps_AttName::Instance().set(e, texts[v]); },
     [](int e) {
       char* t = nullptr;
       if (!Ps_AttName::Instance().get(e, t)) return -1;
       // The text is compared before its buffer is released, and only the resulting number is
       // kept.
       const int which = whichText(t);
       ZORQMILMemoryRelease(t);
       return which;
     }},
    text<ZORQGenericAttUnicodeName>("ZORATTRIB_UNICODENAME", O::Coedge, R::Reusing),
    {"ATTRIB_JGENERIC_ALIAS", "ATTRIB_JGENERIC_ALIAS", O::Face, R::Plain,
     [](int e, int v) { return Ps_AttAlias::Instance().set(e, texts[v]); },
     [](int e) {
       ZORQString t;
       return Ps_AttAlias::Instance().get(e, t) ? whichText(t) : -1;
     },
     O::Assembly},
    {"ZORATTRIB_UNICODEALIAS", "ZORATTRIB_UNICODEALIAS", O::Vertex, R::Plain,
     [](int e, int v) { return Ps_AttUnicodeAlias::Instance().set(e, texts[v]); },
     [](int e) {
       ZORQString t;
       return Ps_AttUnicodeAlias::Instance().get(e, t) ? whichText(t) : -1;
     },
     O::Instance},
    text<Ps_AttId>("ATTRIB_JGENERIC_ID", O::Edge, R::Plain, O::Group),
    text<Ps_AttUniCodeId>("ZORATTRIB_UNICODEID", O::Instance, R::Plain, O::Coedge),
    text<ZORQGenericAttLayerName>("ATTRIB_JGENERIC_LAYER_NAME", O::Vertex, R::Plain, O::Group),
    // The session holds the UTF-16 layer-name definition, which is preferred.
    labelled(text<ZORQGenericAttLayerUnicodeName>("ZORATTRIB_LAYER_UNICODENAME", O::Instance, R::Plain),
             "ZORATTRIB_LAYER_UNICODENAME"),
    text<ZORQGenericAttPartDefinition>("ATTRIB_JGENERIC_PART_DEFINITION", O::Assembly, R::Plain, O::Coedge),
    text<ZORQGenericAttMaterial>("ZORATTRIB_MATERIAL_NAME", O::Coedge, R::Plain),
    text<Ps_AttStoragePath>("UnicodeStoragePath", O::Assembly, R::Plain, O::Instance),
    // Product ids are not kept on instances.
    {"ATTRIB_GENERIC_NAME", "ATTRIB_GENERIC_NAME", O::Assembly, R::Plain,
     [](int e, int v) { return Ps_AttString::Instance("ATTRIB_GENERIC_NAME").set(e, texts[v]); },
     [](int e) {
       ZORQString t;
       return Ps_AttString::Instance("ATTRIB_GENERIC_NAME").get(e, &t) ? whichText(t) : -1;
     },
     O::Instance},
    {"ATTRIB_GENERIC_NAME_wide", "ATTRIB_GENERIC_NAME", O::Body, R::Plain,
     [](int e, int v) { return Ps_AttUnicodeString::Instance("ATTRIB_GENERIC_NAME").Set(e, texts[v]); },
     [](int e) {
       ZORQString t;
       return Ps_AttUnicodeString::Instance("ATTRIB_GENERIC_NAME").Get(e, &t) ? whichText(t) : -1;
     }},
    pmiTags<Ps_AttDatum>("DatumGeometryTags", "ZORATTRIB_PMI_DATUM", &Ps_AttDatum::setDatumGeometryTags,
                         &Ps_AttDatum::getDatumGeometryTags),
    pmiText<Ps_AttDatum>("DatumLabel", "ZORATTRIB_PMI_DATUM", &Ps_AttDatum::setDatumLabel,
                         static_cast<bool (Ps_AttDatum::*)(int, ZORQString&) const>(&Ps_AttDatum::getDatumLabel)),
    pmiTags<Ps_AttDatumReference>("DatumModifierArray", "ZORATTRIB_PMI_DREF", &Ps_AttDatumReference::setDatumModifiers,
                                  &Ps_AttDatumReference::getDatumModifiers),
    pmiText<Ps_AttDatumReferenceFrame>(
        "DatumReferenceFramNote", "ZORATTRIB_PMI_DRF", &Ps_AttDatumReferenceFrame::setNote,
        static_cast<bool (Ps_AttDatumReferenceFrame::*)(int, ZORQString&) const>(&Ps_AttDatumReferenceFrame::getNote)),
    pmiInteger<Ps_AttDatumTarget>("DatumTargetType", "ZORATTRIB_PMI_DATUMTGT", &Ps_AttDatumTarget::setDatumTargetType,
                                  &Ps_AttDatumTarget::getDatumTargetType),
    pmiVector<Ps_AttDatumTarget>("Position2", "ZORATTRIB_PMI_DATUMTGT", &Ps_AttDatumTarget::setDatumTargetPostion2,
                                 &Ps_AttDatumTarget::getDatumTargetPostion2),
    pmiVector<Ps_AttPMIDisplay>("DisplayPoint", "ZORATTRIB_PMI_DISPLAY", &Ps_AttPMIDisplay::setDisplayPoint,
                                &Ps_AttPMIDisplay::getDisplayPoint),
    pmiTags<Ps_AttPMIDisplay>("Leaders", "ZORATTRIB_PMI_DISPLAY", &Ps_AttPMIDisplay::setLeaderTags,
                              &Ps_AttPMIDisplay::getLeaderTags),
    pmiVector<Ps_AttLeaderPoints>("TailPoint", "ZORATTRIB_PMI_LEADER_POINTS", &Ps_AttLeaderPoints::setTailPoint,
                                  &Ps_AttLeaderPoints::getTailPoint),
    pmiText<ZORQGenericFlagNotePMIAttrib>("FlagNoteText", "ZORATTRIB_PMI_FLAGNOTE",
                                          &ZORQGenericFlagNotePMIAttrib::SetText,
                                          static_cast<bool (ZORQGenericFlagNotePMIAttrib::*)(int, ZORQString&) const>(
                                              &ZORQGenericFlagNotePMIAttrib::GetText)),
    pmi<Ps_AttRoughness>(
        "RoughnessField8", "ZORATTRIB_PMI_ROUGHNESS",
        [](const Ps_AttRoughness& c, int e, int v) { return c.setFieldAt(e, 8, texts[v]); },
        [](const Ps_AttRoughness& c, int e) {
          // Index 8 is the last of the nine texts; the test further down shows that 9 is refused.
          ZORQString t;
          return c.getFieldAt(e, 8, t) ? whichText(t) : -1;
        }),
    pmi<Ps_AttRoughness>(
        "ScaleFactor", "ZORATTRIB_PMI_ROUGHNESS",
        [](const Ps_AttRoughness& c, int e, int v) { return c.setScaleFactor(e, 2.0 + v); },
        [](const Ps_AttRoughness& c, int e) {
          double x = -1.0;
          return c.getScaleFactor(e, x) ? static_cast<int>(x - 2.0) : -1;
        }),
    pmi<ZORQGenericAttribDimensionExtremities>(
        "DimensionLineExtremities", "ZORATTRIB_DIMENSION_EXTREMITIES",
        [](const ZORQGenericAttribDimensionExtremities& c, int e, int v) {
          // The first end carries the value and the second is fixed at 5, so ends that were
          // swapped or lost read as -1.
          return c.SetDimensionLineExtremities(e, ZORQMILVector(v, 0, 0), ZORQMILVector(5, 0, 0));
        },
        [](const ZORQGenericAttribDimensionExtremities& c, int e) {
          ZORQMILVector a(-1, 0, 0), b;
          return c.GetDimensionLineExtremities(e, a, b) && b.x == 5.0 ? static_cast<int>(a.x) : -1;
        }),
};

// Runs once for each row of the table, with the component loaded anew by the fixture.
class EveryAccessor : public jgeneric::testing::LoadedComponent, public ::testing::WithParamInterface<Row> {};

TEST_P(EveryAccessor, ReadsBackWhatItWroteAndKeepsOrReplacesItAsItsSetterSays) {
  const Row& row = GetParam();
  // The model is built in the test body because it needs the component that SetUp has loaded. Each
  // row gets its own, so nothing written for another row is on the entity.
  AttribModel model;
  const int entity = model[row.owner];
  EXPECT_EQ(row.read(entity), -1) << "nothing before the first write";
  ASSERT_TRUE(row.write(entity, 0));
  EXPECT_EQ(row.read(entity), 0);

  // For a row with Reusing the second write returns true and 1 is read. For the other setters it
  // returns false and the value is still 0.
  const bool replaces = row.setter == Ps_AttSetter::Reusing;
  EXPECT_EQ(row.write(entity, 1), replaces);
  EXPECT_EQ(row.read(entity), replaces ? 1 : 0);
  // Whichever way the second write went, it must not have added a second attribute.
  EXPECT_EQ(attributeCount(entity, row.definition), 1);

  if (row.stranger) {
    const int stranger = model[*row.stranger];
    EXPECT_FALSE(row.write(stranger, 0)) << "not an owner";
    // A refused write must not leave an empty attribute behind either.
    EXPECT_EQ(attributeCount(stranger, row.definition), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Attributes, EveryAccessor, ::testing::ValuesIn(rows),
                         [](const auto& info) { return info.param.label; });

using Accessors = jgeneric::testing::AttribTest;

// Three setters each fill their own field of the same attribute on the group. A setter that made a
// new attribute would raise the count and hide the fields that were set before.
TEST_F(Accessors, OfOneObjectFillOneAttribute) {
  const Ps_AttDatum& datum = Ps_AttDatum::Instance();
  const int targets[] = {7, 8}, faces[] = {model->solid.faces[1]};
  ASSERT_TRUE(datum.setDatumLabel(model->group, "A"));
  ASSERT_TRUE(datum.setDatumTargets(model->group, 2, targets));
  ASSERT_TRUE(datum.setDatumGeometryTags(model->group, 1, faces));
  EXPECT_EQ(attributeCount(model->group, "ZORATTRIB_PMI_DATUM"), 1);
  wchar_t* label = nullptr;
  int n = 0;
  int* tags = nullptr;
  ASSERT_TRUE(datum.getDatumLabel(model->group, label));
  EXPECT_EQ(std::wstring(label), L"A");
  // The wide string was built as a copy in the comparison above, so the buffer is no longer
  // needed.
  ZORQMILMemoryRelease(label);
  ASSERT_TRUE(datum.getDatumTargets(model->group, n, tags));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(tags[1], 8);
  ZORQMILMemoryRelease(tags);
}

TEST_F(Accessors, OfThePlainThicknessFieldsStoreOnlyTheFirstToRun) {
  ASSERT_TRUE(Ps_AttThickness::Instance().set(model->solid.body, 3));
  // The literal picks the overload: 3 is stored as an integer, 2.5 would go into the real field.
  // The plain setter stops at the attribute that the first call made, even though the field it
  // would write is still empty, so reading a real thickness fails below.
  EXPECT_FALSE(Ps_AttThickness::Instance().set(model->solid.body, 2.5));
  double thickness = 0.0;
  EXPECT_FALSE(Ps_AttThickness::Instance().get(model->solid.body, thickness));
}

// Unlike the datum setters, each call here adds an attribute of its own, so two parameters on one
// group give a count of two.
TEST_F(Accessors, OfNotesKeepOneParameterPerAttribute) {
  const ZORQGenericNoteAttrib& note = ZORQGenericNoteAttrib::Instance();
  EXPECT_TRUE(note.Set(model->group, "Author", "Kim", 1));
  EXPECT_TRUE(note.Set(model->group, "Revision", "B", 2));
  EXPECT_EQ(attributeCount(model->group, "ZORATTRIB_NOTE"), 2);
  EXPECT_FALSE(note.Set(model->solid.body, "Author", "Kim", 1)) << "notes belong to groups";
}

TEST_F(Accessors, GiveTheirPresetsAndPresenceAnswers) {
  double factor = 0.0;
  EXPECT_FALSE(Ps_AttConvUnit::Instance().get(model->solid.body, factor));
  // The getter returns false and still writes its output: without an attribute the factor is 1.0,
  // not the 0.0 it held before.
  EXPECT_EQ(factor, 1.0);
  // A null output asks only whether the attribute is there; the answer is false before the write
  // and true after it.
  EXPECT_FALSE(Ps_AttFaceID::Instance().get(model->solid.faces[0], nullptr));
  Ps_AttFaceID::Instance().set(model->solid.faces[0], 12);
  EXPECT_TRUE(Ps_AttFaceID::Instance().get(model->solid.faces[0], nullptr));

  int attribute = 0;
  // The attribute is made through the kernel because the class offers no way here to store a zero.
  // The entity still counts as a cut feature, so having the attribute decides and its number does
  // not.
  ZORQMILCreateEmptyAttrib(model->assembly, ZORQGenericAssemblyCutFeatureAttrib::Instance().getDefinition(),
                           &attribute);
  const int zero = 0;
  ZORQMILAttribSetIntegers(attribute, 0, 1, &zero);
  EXPECT_TRUE(ZORQGenericAssemblyCutFeatureAttrib::Instance().IsAssemblyCutFeature(model->assembly));
}

TEST_F(Accessors, RefuseRoughnessTextsOutsideTheirNineFields) {
  // These are the first indexes outside the valid range of 0 to 8, one on each side.
  for (int index : {-1, 9}) {
    EXPECT_FALSE(Ps_AttRoughness::Instance().setFieldAt(model->group, index, "Ra 0.8")) << index;
    ZORQString text;
    EXPECT_FALSE(Ps_AttRoughness::Instance().getFieldAt(model->group, index, text));
  }
  EXPECT_TRUE(Ps_AttRoughness::Instance().setFieldAt(model->group, 0, "Ra 0.8"));
  char16_t* field4 = nullptr;
  // The field is read straight from the kernel, because a set and get through the same class would
  // agree even if both used a wrong field.
  const int attribute = Ps_AttField::toRead(model->group, Ps_AttRoughness::Instance().getDefinition());
  ASSERT_EQ(ZORQMILAttribGetUniCodeString(attribute, 4, &field4), ZORQMIL_OK);
  EXPECT_EQ(ZORQString(field4), "Ra 0.8") << "index 0 is field 4";
  ZORQMILMemoryRelease(field4);
}

// A coordinate system belongs to a group of group type 12, and keeps translation times scale.
TEST_F(Accessors, OfCoordinateSystemsStoreOnlyOnTheirGroupsAndOnce) {
  ZORQGenAttCoordinateSystem& systems = ZORQGenAttCoordinateSystem::Instance();
  // A translation of 1.0 with a scale of 2.0 is stored as a translation of 2.0, and reading gives
  // back a scale of 1.0.
  const ZORQMorph3D morph(ZORQAffine3D(), ZORQPoint3D(1.0, 0.0, 0.0), 2.0);
  EXPECT_FALSE(systems.Set(model->solid.body, morph));
  EXPECT_FALSE(systems.Set(model->group, morph)) << "no group type yet";
  // The same call that was refused above is accepted once the group has this type.
  Ps_AttGroupType::Instance().set(model->group, Ps_AttGroupType::CoordinateSystemGroup);
  ASSERT_TRUE(systems.Set(model->group, morph));
  EXPECT_FALSE(systems.Set(model->group, morph)) << "nothing stored the second time";

  // The scale starts at 5.0, so the 1.0 checked below must have been written by Get.
  ZORQMorph3D read(ZORQAffine3D(), ZORQPoint3D(), 5.0);
  ASSERT_TRUE(systems.Get(model->group, read));
  EXPECT_EQ(read.GetTranslation()[0], 2.0);
  EXPECT_EQ(read.scaleFactor(), 1.0);

  ZORQGenAttCurrent& current = ZORQGenAttCurrent::Instance();
  EXPECT_TRUE(current.Set(model->group, true));
  // The current flag is also stored only once: the second call changes nothing and true is still
  // read.
  EXPECT_FALSE(current.Set(model->group, false));
  bool flag = false;
  EXPECT_TRUE(current.Get(model->group, flag) && flag);
}

// Attributes read from a file may hold fewer values than the component writes.
TEST_F(Accessors, RefuseShortFieldsWithTheirOutputsUntouched) {
  // The group gets the right type first, so that the refusal below is due to the short field and
  // not to the group.
  Ps_AttGroupType::Instance().set(model->group, Ps_AttGroupType::CoordinateSystemGroup);
  // Makes empty attributes on the group without the classes' own setters, so that the test can
  // fill their fields with any number of values.
  auto attributeOf = [&](int definition) {
    int attribute = 0;
    ZORQMILCreateEmptyAttrib(model->group, definition, &attribute);
    return attribute;
  };
  const ZORQMILVector three[] = {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  ZORQMorph3D untouched;
  // This call on the null entity goes through the class before the name is looked up, since the
  // lookup needs the definition to be in the session by then.
  ZORQGenAttCoordinateSystem::Instance().Get(0, untouched);
  ZORQMILAttribSetVector(attributeOf(definitionNamed("ZORATTRIB_COORDSYS_DEF")), 0, 3, three);
  ZORQMorph3D morph(ZORQAffine3D(), ZORQPoint3D(9, 9, 9), 3.0);
  EXPECT_FALSE(ZORQGenAttCoordinateSystem::Instance().Get(model->group, morph));
  // The translation still has its starting value, so a refused read changes nothing, not even the
  // part for which values were there.
  EXPECT_EQ(morph.GetTranslation()[0], 9.0);

  const ZORQGenericAttribDimensionExtremities& ends = ZORQGenericAttribDimensionExtremities::Instance();
  // One point is stored where two are needed. The first could have been read, but neither output
  // may change.
  ZORQMILAttribSetVector(attributeOf(ends.getDefinition()), 0, 1, three);
  ZORQMILVector first(7, 7, 7), second(8, 8, 8);
  EXPECT_FALSE(ends.GetDimensionLineExtremities(model->group, first, second));
  EXPECT_EQ(first.x, 7.0);
  EXPECT_EQ(second.x, 8.0);

  // Four values are refused as well: a colour needs exactly three, not at least three.
  const double four[] = {0.1, 0.2, 0.3, 1.0};
  int colour = 0;
  ZORQMILCreateEmptyAttrib(model->solid.body, Ps_AttColor::Instance().getDefinition(), &colour);
  ZORQMILAttribSetDoubles(colour, 0, 4, four);
  double rgb[3] = {};
  EXPECT_FALSE(Ps_AttColor::Instance().get(model->solid.body, rgb));

  bool current = false;
  ZORQGenAttCurrent::Instance().Get(0, current);
  const int two[] = {1, 1};
  ZORQMILAttribSetIntegers(attributeOf(definitionNamed("ZORATTRIB_CURRENT")), 0, 2, two);
  // Starting from true shows that Get writes the output. This class differs from those above: it
  // returns true because the attribute is there, and reports false because the field does not hold
  // exactly one value.
  current = true;
  EXPECT_TRUE(ZORQGenAttCurrent::Instance().Get(model->group, current));
  EXPECT_FALSE(current) << "two values are not a current flag";
}

}  // namespace

namespace {

// The entity of an owner class in a model, found by kernel queries, so that a model read from a file is
// addressed as the one that was saved.
ZORQMILTag foundIn(int assembly, int body, Owner owner) {
  using jgeneric::testing::listOf;
  // Each case takes the first entity of a kernel list, without any tag kept from the model.
  // Writing and reading address the same entity as long as the order of these lists survives the
  // file.
  switch (owner) {
    case Owner::Assembly: return assembly;
    case Owner::Instance: return listOf(ZORQMILAssemblyGetInstances, assembly)[0];
    case Owner::Body: return body;
    case Owner::Face: return listOf(ZORQMILBodyGetFaces, body)[0];
    case Owner::Edge: return listOf(ZORQMILBodyGetEdges, body)[0];
    // A coedge is reached through the first loop of the body.
    case Owner::Coedge: return listOf(ZORQMILLoopGetCoedges, listOf(ZORQMILBodyGetLoops, body)[0])[0];
    case Owner::Vertex: return listOf(ZORQMILBodyGetVertices, body)[0];
    case Owner::Group: return listOf(ZORQMILPartGetGroups, body)[0];
  }
  return 0;
}

std::u16string partFile() {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("attributes-" + std::to_string(::getpid()) + ".x_t")).string();
  return std::u16string(path.begin(), path.end());
}

// Every value is saved with its definition and read back in a session that never knew the tags; what
// names this process (layer objects, mark objects) or its tags (parameter-space arrays) arrives empty.
TEST(EveryAccessorInAFile, ReadsBackInTheNextSession) {
  const std::u16string path = partFile();
  const Gk_Marker mark("visited");
  int object = 0;
  {
    // This inner block ends the life of the model together with its session, so that no tag from
    // it can be used after the file is read.
    ASSERT_EQ(ZORQGenericLoader(), 0);
    AttribModel model;
    // All rows write value 0 into one model, which is why a single read per row is enough after
    // the file is loaded.
    for (const Row& row : rows)
      EXPECT_TRUE(row.write(foundIn(model.assembly, model.solid.body, row.owner), 0)) << row.label;
    ZORQDynamicArray<int> faceArrays, scale;
    const int face = foundIn(model.assembly, model.solid.body, Owner::Face);
    ZORQDynamicArray<int> surface;
    surface.add(1);
    // The second entry is a tag of this session and means nothing in the next one, so the whole
    // array is expected to be missing after the read. The array of doubles holds no tag and comes
    // back.
    surface.add(model.solid.faces[1]);
    ZORQDynamicArray<double> factor;
    factor.add(2.5);
    EXPECT_TRUE(Ps_AttEnt::Instance().setIntegerAttribs(face, surface));
    EXPECT_TRUE(Ps_AttEnt::Instance().setDoubleAttribs(model.instance, factor));
    Ps_Attmark::setPtr(model.solid.body, mark, &object);
    const ZORQMILFileSaveOpt options;
    // Only the assembly is named here; its body is saved with it and is found again below through
    // the assembly's parts.
    ASSERT_EQ(ZORQMILSave(1, &model.assembly, path.c_str(), &options), ZORQMIL_OK);
    EXPECT_EQ(ZORQGenericUnloader(), 0);
  }
  ASSERT_EQ(ZORQGenericLoader(), 0);
  const ZORQMILFileReadOpt options;
  int count = 0;
  int* parts = nullptr;
  ASSERT_EQ(ZORQMILRead(path.c_str(), &options, &count, &parts), ZORQMIL_OK);
  ASSERT_EQ(count, 1);
  // The tag is copied out before the array that holds it is released.
  const int assembly = parts[0];
  ZORQMILMemoryRelease(parts);
  const int body = jgeneric::testing::listOf(ZORQMILAssemblyGetParts, assembly)[0];
  for (const Row& row : rows) {
    // The definition is made a std::string because comparing two character pointers would compare
    // addresses. Its row stores a pointer of this process, so it alone must read as none.
    const bool ofThisProcess = std::string(row.definition) == "ATTRIB_ZORQGENERICLAYER_POINTER";
    EXPECT_EQ(row.read(foundIn(assembly, body, row.owner)), ofThisProcess ? -1 : 0) << row.label;
  }
  ZORQDynamicArray<int> tags;
  ZORQDynamicArray<double> factor;
  EXPECT_FALSE(Ps_AttEnt::Instance().getIntegerAttribs(foundIn(assembly, body, Owner::Face), tags));
  EXPECT_TRUE(Ps_AttEnt::Instance().getDoubleAttribs(foundIn(assembly, body, Owner::Instance), factor));
  // The mark is kept by its name and so survives the file, but the object it pointed to does not.
  EXPECT_TRUE(Ps_Attmark::testMark(body, mark));
  EXPECT_EQ(Ps_Attmark::getPtr(body, mark), nullptr);
  EXPECT_EQ(ZORQGenericUnloader(), 0);
  std::filesystem::remove(std::filesystem::path(path));
}

// A session of the host's may hold the marker definition before the component starts; marks read from a
// file must lose their objects all the same.
TEST(MarksInAFile, LoseTheirObjectsAlsoWhenTheSessionHeldTheDefinitionBefore) {
  const std::u16string path = partFile();
  // The test starts the session itself, as a host would, so the loader below finds one that is
  // already running.
  ASSERT_EQ(ZORQMILInitializeSession(true, nullptr), ZORQMIL_OK);
  constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_STRING, ZORQMIL_FIELD_DOUBLE, ZORQMIL_FIELD_INTEGER};
  const ZORQMILAttribDefnDef marker("ATTRIB_JGENERIC_MARKER", 0, 13, Ps_Owners13, 3, fields);
  int definition = 0;
  // The marker definition exists before the component is loaded, so the component meets it instead
  // of making it. Clearing the pointers of received marks must not depend on who made the
  // definition.
  ASSERT_EQ(ZORQMILCreateAttribDef(&marker, &definition), ZORQMIL_OK);

  ASSERT_EQ(ZORQGenericLoader(), 0);
  const Gk_Marker mark("visited");
  int object = 0;
  const int body = jgeneric::testing::makeTetrahedron().body;
  Ps_Attmark::setPtr(body, mark, &object);
  const ZORQMILFileSaveOpt save;
  // The body is saved as a part of its own, so the part that is read back is the marked entity
  // itself.
  ASSERT_EQ(ZORQMILSave(1, &body, path.c_str(), &save), ZORQMIL_OK);
  const ZORQMILFileReadOpt read;
  int count = 0;
  int* parts = nullptr;
  ASSERT_EQ(ZORQMILRead(path.c_str(), &read, &count, &parts), ZORQMIL_OK);
  ASSERT_EQ(count, 1);
  EXPECT_TRUE(Ps_Attmark::testMark(parts[0], mark));
  // The file is read in the same process while the object is still alive at its address. The null
  // pointer therefore shows that the mark was cleared on being received.
  EXPECT_EQ(Ps_Attmark::getPtr(parts[0], mark), nullptr);
  ZORQMILMemoryRelease(parts);
  EXPECT_EQ(ZORQGenericUnloader(), 0);
  // The session was started by the test and is ended by it, after the component has been unloaded.
  ZORQMILTerminateSession(true);
  std::filesystem::remove(std::filesystem::path(path));
}

}  // namespace

/*
 * Drives conversions nested inside an outer converter, using an in-process component whose
 * documents log the calls made on them. The factory creates readers and writers, a nested
 * converter takes the factory from the outer one, and the converted result stays in memory
 * attached to the target document. The assembly test adds the order around it: create a context,
 * choose representations, convert, then release. Further tests cover library loading errors, unit
 * scaling and the counting of distinct parts in a small tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gk_importcontext.h"
#include "zoriconverter.h"
#include "zoridocument.h"
#include "zorqcomponentlibrary.h"
#include "zorqconverter.h"
#include "zorqdefaultassemblyexporter.h"
#include "zorqdefaultassemblyimporter.h"
#include "zorqdocumentfactory.h"

namespace {

// Shared by all the logging documents and cleared in SetUp, so each fixture test sees its own
// calls. An entry is the role followed by the method, such as "reader DoLoad".
std::vector<std::string> calls;

// The documents of an in-process component of type "GENERIC": they log the road they are driven along.
class PartDocument : public ZORQDocument {
 public:
  explicit PartDocument(const char* role) : role_(role) {}
  ZORIResult GetType(ZORQString& type) const override {
    type = "GENERIC";
    return ZORIResult::Success;
  }
  ZORIResult DoLoadHeader() override { return log("DoLoadHeader"); }
  ZORIResult DoLoad() override { return log("DoLoad"); }
  ZORIResult DoPostProcess() override { return log("DoPostProcess"); }
  ZORIResult DoSave() override { return log("DoSave"); }
  // Metre differs from the units set in the conversion tests, so a unit that was not passed on
  // would show up there.
  ZORIResult GetDefaultUnit(ZORQUnit& unit) override {
    unit = ZORQUnitMetre;
    return ZORIResult::Success;
  }
  // The pointer works as input here: it must already point to the caller's int array, which is
  // then extended. Any other type name fails before the pointer is used.
  ZORIResult GetNativeDocument(void*& native, const ZORQString& type) override {
    if (!(type == "ZORQEntities")) return ZORIResult::Failure;
    static_cast<ZORQDynamicArray<int>*>(native)->add(42);
    return ZORIResult::Success;
  }

 private:
  ZORIResult log(const char* call) {
    calls.push_back(role_ + " " + call);
    return ZORIResult::Success;
  }
  std::string role_;
};

// The creators return 0 on success and hand the new document back through the pointer.
int createReader(ZORQDocument** document) {
  *document = new PartDocument("reader");
  return 0;
}
int createWriter(ZORQDocument** document) {
  *document = new PartDocument("writer");
  return 0;
}

// Members are destroyed in reverse order, so the outer converter goes before the factory it points
// to, and the factory before the component registered in it. Reordering them would leave those
// pointers dangling during destruction.
class NestedConversion : public ::testing::Test {
 protected:
  ZORQComponentLibrary component{"ZORQGeneric", nullptr, nullptr, createReader, createWriter};
  ZORQDocumentFactory factory;
  ZORQConverter outer;

  void SetUp() override {
    calls.clear();
    factory.RegisterComponent("GENERIC", &component);
    outer.SetDocumentFactory(&factory);
  }
};

TEST_F(NestedConversion, FactoryFindsComponentsWhateverTheCase) {
  ZORQDocumentHandle made;
  // The component is registered as "GENERIC", so the lookup has to ignore case.
  EXPECT_EQ(factory.CreateDocument("Generic", false, &outer, made), ZORIResult::Success);
  EXPECT_TRUE(made.IsValid());
  ZORQDocumentHandle none;
  // An unregistered type gives its own error code and leaves the handle empty.
  EXPECT_EQ(factory.CreateDocument("IGES", true, &outer, none), ZORIResult::UnsupportedRepresentation);
  EXPECT_FALSE(none.IsValid());
}

// A part loaded in memory becomes a target document kept in memory, not captive, in the importer's unit,
// attached to the application's document with its entities readable.
TEST_F(NestedConversion, ConvertsAPartInMemoryIntoAnAttachedDocument) {
  // This context has no factory set on it and depends on the outer converter for one.
  ZORQConverter context(&outer);
  ZORQDocumentHandle part;
  // The flag true selects the reader, as the log below shows.
  ASSERT_EQ(factory.CreateDocument("GENERIC", true, &context, part), ZORIResult::Success);
  ZORIDocument target;
  target.SetType("Generic");
  target.SetUnit(ZORQUnitMillimetre);

  ZORIConverter converter(&context);
  EXPECT_EQ(converter.Convert(part, target), ZORIResult::Success);
  // The part is loaded and the target is post-processed. There is no DoSave entry because the
  // result is kept in memory.
  EXPECT_EQ(calls, (std::vector<std::string>{"reader DoLoad", "writer DoPostProcess"}));

  ZORQDynamicArray<int> entities;
  void* native = &entities;
  // The address of the local array goes in through native, and the writer adds its single entity
  // to it.
  EXPECT_EQ(target.GetDocumentImpl()->GetNativeData("ZORQEntities", native), ZORIResult::Success);
  EXPECT_EQ(entities.count(), 1);
  ZORQDocumentHandle written;
  // Detaching hands the written document over, so it works once and the second attempt below must
  // fail.
  ASSERT_EQ(target.DetachDocument(written), ZORIResult::Success);
  EXPECT_FALSE(written->GetNativeDocumentCaptive());
  ZORQUnit unit = ZORQUnitUnset;
  EXPECT_EQ(written->GetUnit(unit), ZORIResult::Success);
  // The unit set on the target wins over the metre that the document reports as its default.
  EXPECT_EQ(unit, ZORQUnitMillimetre);
  EXPECT_NE(target.DetachDocument(written), ZORIResult::Success) << "detached once";
}

class PlainAssemblyExporter : public ZORQDefaultAssemblyExporter {
 public:
  using ZORQDefaultAssemblyExporter::ZORQDefaultAssemblyExporter;
};

class PlainAssemblyImporter : public ZORQDefaultAssemblyImporter {
 public:
  using ZORQDefaultAssemblyImporter::ZORQDefaultAssemblyImporter;
};

// Offers three representation types, one of them Assembly, so that there is something for the part
// selection to leave out.
class OfferingDocument : public PartDocument {
 public:
  using PartDocument::PartDocument;
  ZORIResult GetSupportedExportRepTypes(ZORQRepTypes& types) override {
    types.Add(ZORQRepType::Assembly);
    types.Add(ZORQRepType::BRep);
    types.Add(ZORQRepType::Header);
    return ZORIResult::Success;
  }
};

// The steps an assembly importer takes for one part definition, with the framework's pieces.
TEST_F(NestedConversion, RunsThePartConversionOfAnAssemblyImport) {
  OfferingDocument source("source"), target("target");
  source.RaiseReference();
  target.RaiseReference();
  // The documents carry the outer converter as their context, which the definition context must
  // later report as its assembly context.
  source.SetTranslationContext(&outer);
  target.SetTranslationContext(&outer);
  target.SetUnit(ZORQUnitInch);
  PlainAssemblyExporter exporter(&source);
  PlainAssemblyImporter importer(&target);
  exporter.RaiseReference();
  importer.RaiseReference();

  ZORQConverter* context = nullptr;
  // The importer creates this context, and the same importer has to release it at the end.
  ASSERT_EQ(importer.CreateDefinitionContext(context), ZORIResult::Success);
  EXPECT_EQ(context->GetAssemblyContext(), &outer);
  ZORQDocumentHandle definition;
  ASSERT_EQ(exporter.CreateDefinitionEmptyDocument(context, definition), ZORIResult::Success);
  ZORQRepTypes types;
  OfferingDocument part("part");
  part.RaiseReference();
  ASSERT_EQ(importer.GetPartRepresentations(&part, types), ZORIResult::Success);
  // Three types are offered and Assembly is dropped, which leaves BRep and Header.
  EXPECT_EQ(types.GetCount(), 2) << "a part is converted without its assembly structure";
  EXPECT_FALSE(types.Contains(ZORQRepType::Assembly));
  // The selection must be on the context before the converter runs with it.
  context->SetRepresentations(types);

  ZORIDocument partTarget;
  partTarget.SetType("GENERIC");
  // Passes the assembly target's inch on to the part, so that the part does not end up in its
  // default metre.
  EXPECT_EQ(importer.UpdateUnitOf(partTarget), ZORIResult::Success);
  ZORIConverter converter(context);
  EXPECT_EQ(converter.Convert(definition, partTarget), ZORIResult::Success);
  ZORQUnit unit = ZORQUnitUnset;
  EXPECT_EQ(partTarget.GetUnit(unit), ZORIResult::Success);
  EXPECT_EQ(unit, ZORQUnitInch);

  // Released in reverse order of creation: first the document, then the context it was created
  // with. Both calls also clear the caller's variable.
  EXPECT_EQ(exporter.ReleaseDefinitionDocument(definition), ZORIResult::Success);
  EXPECT_FALSE(definition.IsValid());
  importer.ReleaseDefinitionContext(context);
  EXPECT_EQ(context, nullptr);
}

TEST_F(NestedConversion, AppendedOptionsStayWithTheirConverter) {
  ZORQConverter context(&outer);
  ZORIConverter converter(&context);
  ZORIOptions extra;
  extra.Add("CheckAndFixReverseBody", true);
  // The options go to the converter's own context and must not leak into the outer one, where
  // later parts would pick them up.
  converter.AppendOptions(extra);
  ZORQOption* option = nullptr;
  context.GetUserOption("CheckAndFixReverseBody", option);
  EXPECT_NE(option, nullptr);
  // Reset first, so that the pointer found in the nested context cannot be mistaken for a result
  // from the outer one.
  option = nullptr;
  outer.GetUserOption("CheckAndFixReverseBody", option);
  EXPECT_EQ(option, nullptr);
  EXPECT_EQ(context.GetDocumentFactory(), &factory) << "the outermost's factory";
}

TEST(ComponentLibrary, TellsWhyItCannotLoad) {
  ZORQComponentLibrary* library = nullptr;
  std::string why;
  // A file that cannot be opened and a library without the expected entry point give different
  // codes, and both fill in the reason.
  EXPECT_EQ(ZORQComponentLibrary::Load("/nonexistent/libZORQNone.so", "ZORQNone", library, &why),
            ZORIResult::CannotOpenFile);
  EXPECT_FALSE(why.empty());
  const std::string quorbel = std::string(ZORQ_BIN_FROM_TESTS) + "/libZORQQuorbel.so";
  EXPECT_EQ(ZORQComponentLibrary::Load(quorbel.c_str(), "ZORQNone", library, &why), ZORIResult::Failure);
  // The entry point is looked up as the component name plus "Loader", and the message has to name
  // it.
  EXPECT_NE(why.find("ZORQNoneLoader"), std::string::npos) << why;
  EXPECT_EQ(library, nullptr);
}

// The scale is the factor that turns a source length into target units.
struct UnitCase {
  ZORQUnit target, source;
  double scale;
};

TEST(ImportContext, ScalesSourceLengthsIntoTargetUnits) {
  // One inch becomes 25.4 in millimetres, and one millimetre becomes 0.001 in metres. An unset
  // source unit means no scaling.
  for (UnitCase c :
       {UnitCase{ZORQUnitMetre, ZORQUnitMillimetre, 0.001}, UnitCase{ZORQUnitMillimetre, ZORQUnitInch, 25.4},
        UnitCase{ZORQUnitMetre, ZORQUnitMetre, 1.0}, UnitCase{ZORQUnitMetre, ZORQUnitUnset, 1.0}}) {
    PartDocument target("t"), source("s");
    target.RaiseReference();
    source.RaiseReference();
    target.SetUnit(c.target);
    source.SetUnit(c.source);
    EXPECT_NEAR(Gk_ImportContext(&target, &source).getUnitFactor(), c.scale, 1e-12) << c.target << " " << c.source;
  }
  // Without documents there are no units to compare, so the factor is exactly 1.
  EXPECT_EQ(Gk_ImportContext(nullptr, nullptr).getUnitFactor(), 1.0);
}

// Root R holds sub-assembly A, which uses part P twice and sub-assembly B holding part Q and P again.
class TreeExporter : public ZORQDefaultAssemblyExporter {
 public:
  // Takes a reference on itself because the test creates it on the stack.
  TreeExporter() : ZORQDefaultAssemblyExporter(nullptr) { RaiseReference(); }
  static ZORQIdentifier id(int tag) { return ZORQIdentifier(ZORQIdentifier::EntityOf(tag), nullptr, nullptr, nullptr); }

  // The overloads without a definition describe the root, whose one component is 101, an instance
  // of A.
  ZORIResult GetComponentsCount(int& count) override {
    count = 1;
    return ZORIResult::Success;
  }
  ZORIResult GetComponent(int, ZORQIdentifier& component) override { return set(component, 100 + A); }
  ZORIResult GetComponentsCount(const ZORQIdentifier& definition, int& count) override {
    count = static_cast<int>(children(definition).size());
    return ZORIResult::Success;
  }
  // An index out of range throws, because at() checks it.
  ZORIResult GetComponent(const ZORQIdentifier& definition, int index, ZORQIdentifier& component) override {
    return set(component, 100 + children(definition).at(index));
  }
  // A component is tagged 100 plus its definition.
  ZORIResult GetDefinition(const ZORQIdentifier& component, ZORQIdentifier& definition) override {
    // Component 103, for example, maps back to definition 3, which is P.
    return set(definition, static_cast<int>(component.GetEntityValue()) - 100);
  }
  // A definition is a sub-assembly when it has children, so P and Q count as parts.
  ZORIResult IsSubAssembly(const ZORQIdentifier& definition, bool& subAssembly) override {
    subAssembly = !children(definition).empty();
    return ZORIResult::Success;
  }

 private:
  enum { A = 1, B = 2, P = 3, Q = 4 };
  static std::vector<int> children(const ZORQIdentifier& definition) {
    switch (definition.GetEntityValue()) {
      case A: return {P, P, B};
      case B: return {Q, P};
      default: return {};
    }
  }
  static ZORIResult set(ZORQIdentifier& out, int tag) {
    out = id(tag);
    return ZORIResult::Success;
  }
};

TEST(DefaultAssemblyExporter, CountsEachPartDefinitionOnce) {
  TreeExporter exporter;
  int count = 0;
  EXPECT_EQ(exporter.GetUniquePartsCount(count), ZORIResult::Success);
  // The walk meets P, P, Q and P, which are two distinct definitions.
  EXPECT_EQ(count, 2);
  // Tag 2 is B, which holds Q and P.
  EXPECT_EQ(exporter.GetUniquePartsCount(TreeExporter::id(2), count), ZORIResult::Success);
  EXPECT_EQ(count, 2);
  // Tag 4 is Q, a part without children, which counts as itself.
  EXPECT_EQ(exporter.GetUniquePartsCount(TreeExporter::id(4), count), ZORIResult::Success);
  EXPECT_EQ(count, 1);
}

}  // namespace

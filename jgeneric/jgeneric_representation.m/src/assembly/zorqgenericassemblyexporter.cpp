#include "assembly/zorqgenericassemblyexporter.h"

#include "attribute/zorqgenericattributeexporter.h"
#include "attributes/ps_attname.h"
#include "attributes/ps_attribtransfer.h"
#include "brep/ps_exportedtag.h"
#include "conversion/ps_morph.h"
#include "document/ps_documenttag.h"
#include "jmil/assembly.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_instancetag.h"
#include "topology/ps_taglist.h"
#include "zorqoptionname.h"

namespace {

constexpr double MillimetresPerMetre = 1000.0;

// The labels and the mark of the nodes made for free parts; the mark makes the free-parts assembly count as
// a part.
constexpr const char* FreePartsLabel = "FreeParts";
constexpr const char* FreePartsInstanceLabel = "ZORQFreeParts";
constexpr const char* PartDefinitionMark = "true";

int tagOf(const ZORQIdentifier& identifier) { return static_cast<int>(identifier.GetEntityValue()); }

// A kernel assembly with no instances yet; 0 when the kernel made none.
int emptyAssembly() {
  ZORQMILTag assembly = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCreateEmptyAssembly, &assembly);
  return assembly;
}

// An instance of the part in the assembly, with an identity transform of its own.
int placeIdentically(int part, int assembly) {
  ZORQMILTag transform = ZORQMIL_NO_TAG;
  const ZORQMILMorphDef identity = Ps_Morph(ZORQMorph3D());
  PS_CALL(ZORQMILCreateTransform, &identity, &transform);
  ZORQMILInstanceDef placement;
  placement.part = part;
  placement.transform = transform;
  placement.assembly = assembly;
  ZORQMILTag instance = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILInstanceCreate, &placement, &instance);
  return instance;
}

}  // namespace

ZORQGenericAssemblyExporter::ZORQGenericAssemblyExporter(Ps_DocumentTag* document)
    : ZORQDefaultAssemblyExporter(document),
      document_(document),
      attributeExporter_(new ZORQGenericAttributeExporter) {}

ZORQGenericAssemblyExporter::~ZORQGenericAssemblyExporter() {
  document_ = nullptr;
  delete attributeExporter_;
}

ZORIResult ZORQGenericAssemblyExporter::ProcessUserOptions() {
  ZORQOption* option = nullptr;
  bool value = false;
  if (GetUserOption("AddTopNodeForFreeParts", option).isSuccess() && option && option->GetValue(value).isSuccess() &&
      Ps_OptionDoc::AddTopNodeForFreeParts)
    Ps_OptionDoc::AddTopNodeForFreeParts->SetValue(value);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyExporter::GetRequiredOptions(ZORQOptions& options) {
  options.AddOption(ZORQOptionName::DefaultUnitFactor, ZORQValue(MillimetresPerMetre));
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyExporter::GetAttributeExporter(ZORQAttributeExporter*& exporter) {
  exporter = attributeExporter_;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyExporter::DoPreProcess() {
  if (!roots_.isEmpty() || !document_) return ZORIResult::Success;
  document_->PreProcess();
  document_->UpdatePs_OptionDocUnit();
  int top = ZORQMIL_NO_TAG;
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::AddTopNodeForFreeParts) && document_->GetNumberOfSolids() > 0)
    top = placeFreeParts();
  for (Ps_AssemblyTag* assembly : document_->GetAssemblies()) {
    const int instance = placeAssembly(Ps_TagOf(assembly), top != ZORQMIL_NO_TAG ? top : emptyAssembly());
    if (top == ZORQMIL_NO_TAG) roots_.add(instance);
  }
  return ZORIResult::Success;
}

// The free-parts assembly F of the document's solids, placed in a top assembly T, which a holder assembly
// places as the one root. Answers T, where the document's assemblies go too.
int ZORQGenericAssemblyExporter::placeFreeParts() {
  const int freeParts = emptyAssembly();
  if (attributeExporter_) {
    Ps_AttribTransfer::setAttPartDefinition(freeParts, PartDefinitionMark);
    Ps_AttribTransfer::setAttLabel(freeParts, FreePartsLabel);
  }
  for (Ps_BodyTag* solid : document_->GetSolids()) placeIdentically(Ps_TagOf(solid), freeParts);
  const int top = emptyAssembly();
  const int placed = placeIdentically(freeParts, top);
  if (attributeExporter_) Ps_AttribTransfer::setAttLabel(placed, FreePartsInstanceLabel);
  roots_.add(placeIdentically(top, emptyAssembly()));
  return top;
}

// The instance of the assembly in the parent carries the assembly's name, in both forms.
int ZORQGenericAssemblyExporter::placeAssembly(int assembly, int parent) {
  const int instance = placeIdentically(assembly, parent);
  ZORQString name;
  if (attributeExporter_ &&
      attributeExporter_->GetName(ZORQIdentifier(ZORQIdentifier::EntityOf(assembly), nullptr, this, nullptr), name)
          .isSuccess() &&
      !name.IsEmpty()) {
    ZORQGenericAttUnicodeName::Instance().Set(instance, name);
    Ps_AttName::Instance().set(instance, name);
  }
  return instance;
}

ZORIResult ZORQGenericAssemblyExporter::GetComponentsCount(int& count) {
  if (roots_.isEmpty()) return ZORIResult::Failure;
  count = roots_.count();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyExporter::GetComponent(int index, ZORQIdentifier& component) {
  if (index < 0 || index >= roots_.count()) return ZORIResult::Failure;
  component.SetEntity(ZORQIdentifier::EntityOf(static_cast<std::intptr_t>(roots_[index])));
  component.SetRepresentation(this);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyExporter::GetComponentsCount(const ZORQIdentifier& definition, int& count) {
  if (tagOf(definition) == 0) return ZORIResult::Failure;
  const ZORQDynamicArray<Ps_InstanceTag*>& components = counted_[tagOf(definition)] =
      Ps_ExportedTag<Ps_AssemblyTag>(definition)->GetComponents();
  count = components.count();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyExporter::GetComponent(const ZORQIdentifier& definition, int index,
                                                     ZORQIdentifier& component) {
  if (tagOf(definition) == 0) return ZORIResult::Failure;
  const auto counted = counted_.find(tagOf(definition));
  component.SetEntity(counted != counted_.end() ? Ps_TagAt(counted->second, index)
                                                : Ps_ExportedTag<Ps_AssemblyTag>(definition)->GetComponentAt(index));
  component.SetRepresentation(this);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyExporter::GetInstanceId(const ZORQIdentifier& component, ZORQString& id) {
  if (tagOf(component) == 0) return ZORIResult::Failure;
  Ps_ExportedTag<Ps_InstanceTag>(component)->GetId(id);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyExporter::GetInstanceName(const ZORQIdentifier& component, ZORQString& name) {
  if (tagOf(component) == 0) return ZORIResult::Failure;
  Ps_ExportedTag<Ps_InstanceTag>(component)->GetName(name);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyExporter::GetConfigName(const ZORQIdentifier&, ZORQString&) {
  return ZORIResult::NotSupported;
}

ZORIResult ZORQGenericAssemblyExporter::GetTransform(const ZORQIdentifier& component, double* transform,
                                                     double& scale) {
  if (tagOf(component) == 0) return ZORIResult::Failure;
  const ZORQMorph3D morph = Ps_ExportedTag<Ps_InstanceTag>(component)->getMorph();
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) transform[3 * column + row] = morph.GetAffine().GetElement(row, column);
  for (int i = 0; i < 3; ++i) transform[9 + i] = morph.GetTranslation()[i];
  scale = 1.0;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyExporter::GetDefinition(const ZORQIdentifier& component, ZORQIdentifier& definition) {
  if (tagOf(component) == 0) return ZORIResult::Failure;
  const int part = Ps_ExportedTag<Ps_InstanceTag>(component)->getPart();
  if (part == 0) return ZORIResult::Failure;
  definition = ZORQIdentifier(ZORQIdentifier::EntityOf(part), ZORQAssemblyTypeComponentDefinition, this, nullptr);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyExporter::GetDefinitionName(const ZORQIdentifier& definition, ZORQString& name) {
  if (tagOf(definition) == 0) return ZORIResult::Failure;
  return Ps_ExportedTag<ZORQGenericAssemblyComponentDefinition>(definition)->GetName(name);
}

ZORIResult ZORQGenericAssemblyExporter::GetStoragePath(const ZORQIdentifier& definition, ZORQString& path) {
  if (tagOf(definition) == 0) return ZORIResult::Failure;
  return Ps_ExportedTag<ZORQGenericAssemblyComponentDefinition>(definition)->GetStoragePath(path);
}

ZORIResult ZORQGenericAssemblyExporter::IsSubAssembly(const ZORQIdentifier& definition, bool& subAssembly) {
  if (tagOf(definition) == 0) return ZORIResult::Failure;
  auto* tag = Ps_ExportedTag<ZORQGenericAssemblyComponentDefinition>(definition);
  subAssembly = tag->IsAssembly() && !tag->IsFreePartAssemblyNode();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyExporter::LoadDefinitionDocument(const ZORQIdentifier& definition,
                                                               ZORQDocumentHandle& document) {
  if (tagOf(definition) == 0) return ZORIResult::Failure;
  auto* target = dynamic_cast<Ps_DocumentTag*>(document.get());
  if (!target) return ZORIResult::Failure;
  ZORQUnit unit = ZORQUnitUnset;
  if (document_ && document_->GetUnit(unit).isSuccess()) target->SetUnit(unit);
  target->SetNativeDocumentCaptive(false);
  target->AddPart(tagOf(definition));
  return target->PopulateEntities();
}

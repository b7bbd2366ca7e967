// Assembly cut features: each feature of a rebuilt sub-assembly becomes an empty kernel assembly, marked as
// a cut feature, that lists the instances it cuts and places the feature's tool bodies.
#include "assembly/zorqgenericassemblyimporter.h"
#include "attributes/ps_attidentity.h"
#include "attributes/zorqgenericmfgattributetransfer.h"
#include "document/ps_documenttag.h"
#include "document/zorigenericdocument.h"
#include "jmil/assembly.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_entitytag.h"
#include "zoriconverter.h"
#include "zorqassemblyexporter.h"
#include "zorqassemblyfeatureexporter.h"
#include "zorqconverter.h"

namespace {

// Makes one instance with a direct kernel call, not through PS_CALL. Only the part and the
// assembly are set, and the new instance's tag is not handed back.
void placeUnguarded(int part, int assembly) {
  ZORQMILInstanceDef def;
  def.part = part;
  def.assembly = assembly;
  int instance = 0;
  ZORQMILInstanceCreate(&def, &instance);
}

}  // namespace

ZORIResult ZORQGenericAssemblyImporter::ImportAssemblyFeatures(const ZORQIdentifier& definition,
                                                               ZORQDocumentHandle& document) {
  // A missing option counts as switched on. Switched off, the features are skipped and the
  // sub-assembly is still a success.
  if (Ps_OptionDoc::_translateAssemblyFeatures &&
      !ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::_translateAssemblyFeatures))
    return ZORIResult::Success;
  if (!definition.IsValid() || !source_) return ZORIResult::WrongNativeType;
  // The two gathering methods below read this member, so it is set anew for each definition.
  // Nested sub-assemblies have finished their own features by the time this runs, so they cannot
  // replace it in the middle of the loop.
  featureExporter_ = nullptr;
  source_->GetAssemblyFeatureExporter(featureExporter_);
  // A source without a feature exporter simply has no features to offer, which is not a failure.
  if (!featureExporter_) return ZORIResult::Success;
  int features = 0;
  featureExporter_->GetNumberOfFeatures(definition, features);
  for (int i = 0; i < features; ++i) {
    ZORQIdentifier feature;
    featureExporter_->GetFeatureAt(definition, i, feature);
    if (!feature.IsValid()) continue;
    ZORQDynamicArray<long long> tools;
    ZORQDynamicArray<int> targets;
    // Tools and targets are gathered first, because the cut assembly is built from both. Without a
    // tool, CreateAssemblyCutFeature refuses and nothing is made for this feature.
    TranslateFeatureToolBodies(feature, tools);
    CollectFeatureTargetInstances(feature, targets);
    CreateAssemblyCutFeature(tools, targets, document);
  }
  return ZORIResult::Success;
}

// Converts the tool bodies much as TranslatePartDefinition converts a part, in a context of its
// own, but loads only the bodies of this feature and adds the tags of the resulting solids to
// tools.
ZORIResult ZORQGenericAssemblyImporter::TranslateFeatureToolBodies(const ZORQIdentifier& feature,
                                                                   ZORQDynamicArray<long long>& tools) {
  if (!feature.IsValid() || !featureExporter_) return ZORIResult::WrongNativeType;
  ZORQConverter* context = nullptr;
  CreateDefinitionContext(context);
  if (!context) return ZORIResult::Failure;
  ZORQDocumentHandle source;
  source_->CreateDefinitionEmptyDocument(context, source);
  ZORIResult result = ZORIResult::Failure;
  ZORQDocumentHandle target;
  if (source.IsValid()) {
    featureExporter_->LoadFeatureToolBodies(feature, source);
    ZORQRepTypes types;
    result = GetPartRepresentations(source.get(), types);
    context->SetRepresentations(types);
    ZORIConverter converter(context);
    ZORIOptions options;
    options.Add("CheckAndFixReverseBody", true);
    converter.AppendOptions(options);
    ZORIGenericDocument made;
    UpdateUnitOf(made);
    converter.Convert(source, made);
    made.DetachDocument(target);
    if (target.IsValid()) target->SetNativeDocumentCaptive(false);
  }
  ReleaseDefinitionContext(context);
  // Only the tags leave this method; the handle to the target document ends with it.
  if (auto* generic = dynamic_cast<Ps_DocumentTag*>(target.get()))
    for (Ps_BodyTag* body : generic->GetSolids()) tools.add(Ps_TagOf(body));
  return result;
}

ZORIResult ZORQGenericAssemblyImporter::CollectFeatureTargetInstances(const ZORQIdentifier& feature,
                                                                      ZORQDynamicArray<int>& instances) {
  if (!feature.IsValid() || !featureExporter_) return ZORIResult::WrongNativeType;
  int targets = 0;
  featureExporter_->GetNumberOfFeatureTargets(feature, targets);
  for (int i = 0; i < targets; ++i) {
    ZORQIdentifier component;
    featureExporter_->GetFeatureTargetAt(feature, i, component);
    if (!component.IsValid()) continue;
    // A target that was never placed has no entry and is passed over. A component may stand for
    // several instances: if one target was placed as 51 and another as 60 and 61, the list becomes
    // 51, 60, 61.
    if (const ZORQDynamicArray<int>* made = componentMap_.find(component))
      for (int instance : *made) instances.add(instance);
  }
  return ZORIResult::Success;
}

ZORIResult ZORQGenericAssemblyImporter::CreateAssemblyCutFeature(const ZORQDynamicArray<long long>& tools,
                                                                 const ZORQDynamicArray<int>& instances,
                                                                 ZORQDocumentHandle& document) {
  auto* output = dynamic_cast<Ps_DocumentTag*>(document.get());
  // The cut needs an assembly to sit in and at least one tool. An empty list of instances is
  // accepted.
  if (!output || output->GetNumberOfAssemblies() == 0 || tools.isEmpty()) return ZORIResult::Failure;
  // Each target carries its own tag as an attribute, set before the cut assembly that lists these
  // same tags is created.
  for (int instance : instances) ZORQGenericMfgAttributeTransfer::SetAttTag(instance, instance);

  // The cut assembly is placed under the root assembly, next to the components it cuts.
  const int parent = Ps_TagOf(output->GetRootAssembly());
  int cut = 0;
  PS_CALL(ZORQMILCreateEmptyAssembly, &cut);
  ZORQGenericAssemblyCutFeatureAttrib::Instance().MarkAsAssemblyCutFeature(cut);
  ZORQGenericMfgAttributeTransfer::SetAttManfEntity(cut, instances.count(), instances.data());
  placeUnguarded(cut, parent);

  for (long long tool : tools) {
    // Tags are kept as long long in the list, while the kernel calls take int.
    int body = static_cast<int>(tool);
    ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
    // A point body, or one whose type cannot be read, is not marked as a tool, but it is placed in
    // the cut assembly like the others.
    if (ZORQMILBodyGetType(body, &type) == ZORQMIL_OK && type != ZORQMIL_BODY_POINT)
      ZORQGenericAssemblyCutToolAttrib::Instance().MarkAsAssemblyCutTool(body);
    placeUnguarded(body, cut);
  }
  return ZORIResult::Success;
}

/*
 * Walks the source's component tree from its roots down and rebuilds it in the target document.
 * DoImport sets source_, on which the steps below it depend, and hands each root to importRoot.
 * From there TranslateDefinition recurses through translateSubAssembly and addComponent until it
 * reaches parts, which a nested converter translates. definitionCache_ shares one translated
 * document among the uses of a definition, while componentMap_ keeps the instances made for a
 * component so that the cut features can find them. DoPostProcess works on the filled document and
 * ends by emptying the cache.
 */
#include "assembly/zorqgenericassemblyimporter.h"

#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "document/zorigenericdocument.h"
#include "gk_importcontext.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "processing/zorqgenericpostprocessutils.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_entitytag.h"
#include "zorcconversionstageevent.h"
#include "zorcevent.h"
#include "zoriconverter.h"
#include "zorqassemblyexporter.h"
#include "zorqconverter.h"
#include "zorqdocumentfactory.h"
#include "zorqentityevents.h"
#include "zorqtranslationevents.h"

int ZORQGenericAssemblyImporter::partCounter_ = 0;

namespace {

constexpr const char* AssemblyRepresentation = "Assembly";
constexpr const char* OutputDocumentType = "Generic";

// A conversion stage, announced when made and again, finished, when it ends.
class Stage {
 public:
  // With announced false neither the opening nor the closing event is fired, so listeners get a
  // matching pair or nothing.
  Stage(const char* name, int count, double weight, bool detail, bool announced = true)
      : event_(name, count, weight, detail), announced_(announced) {
    if (announced_) ZORCEventBus::Fire(event_);
  }
  ~Stage() {
    if (!announced_) return;
    event_.SetFinished();
    ZORCEventBus::Fire(event_);
  }
  // A copy would fire the finished event a second time when it was destroyed.
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

 private:
  ZORQConversionStageEvent event_;
  bool announced_;
};

// dynamic_cast gives null both for a null pointer and for a document of another class, so callers
// use this as their one test that a translation left something usable.
Ps_DocumentTag* genericDocument(const ZORQDocumentHandle& handle) {
  return dynamic_cast<Ps_DocumentTag*>(handle.get());
}

// The cache and the in-progress set share this key: two identifiers with the same entity value
// count as the same definition.
long long keyOf(const ZORQIdentifier& definition) { return definition.GetEntityValue(); }

// Forgets a definition's "in progress" mark on every way out of its translation.
class InProgress {
 public:
  // The caller looks the key up before making a mark. A second mark on the same key would take the
  // outer one away when it ended, and the guard against endless recursion with it.
  InProgress(ZORQHashList<long long>& set, long long key) : set_(set), key_(key) { set_.add(key_); }
  ~InProgress() { set_.remove(key_); }
  InProgress(const InProgress&) = delete;
  InProgress& operator=(const InProgress&) = delete;

 private:
  ZORQHashList<long long>& set_;
  long long key_;
};

}  // namespace

ZORQGenericAssemblyImporter::ZORQGenericAssemblyImporter(Ps_DocumentTag* document)
    : ZORQDefaultAssemblyImporter(document), document_(document) {}

// The pointers are dropped, not deleted: this class does not own the document, the source or the
// feature exporter.
ZORQGenericAssemblyImporter::~ZORQGenericAssemblyImporter() {
  document_ = nullptr;
  source_ = nullptr;
  featureExporter_ = nullptr;
}

ZORIResult ZORQGenericAssemblyImporter::ProcessUserOptions() {
  ZORQOption* option = nullptr;
  const ZORIResult result = GetUserOption("TranslateAssemblyFeatures", option);
  bool value = true;
  // The process-wide option changes only when the user option was found and its value could be
  // read; otherwise it keeps its setting. The method returns the result of the lookup alone.
  if (result.isSuccess() && option && option->GetValue(value).isSuccess() && Ps_OptionDoc::_translateAssemblyFeatures)
    Ps_OptionDoc::_translateAssemblyFeatures->SetValue(value);
  return result;
}

double ZORQGenericAssemblyImporter::unitScale() const {
  const Gk_ImportContext context(GetDocument(), source_ ? source_->GetDocument() : nullptr);
  return context.getMorph().scaleFactor();
}

ZORIResult ZORQGenericAssemblyImporter::DoImport(ZORQExportRepresentation* source) {
  if (document_) document_->UpdatePs_OptionDocUnit();
  // A source that is not an assembly exporter leaves source_ null and ends the import before
  // anything is written to the document.
  source_ = dynamic_cast<ZORQAssemblyExporter*>(source);
  if (!source_) return ZORIResult::Failure;

  int roots = 0;
  ZORIResult result = source_->GetComponentsCount(roots);
  if (result.isFailure() || roots < 1) return roots == 0 ? ZORIResult(ZORIResult::NothingDone) : result;

  int translated = 0;
  bool lost = false;
  {
    // The inner block ends the stage, and so fires its finished event, before the overall result
    // is worked out.
    const Stage stage("AssemblyRoot", roots, 1.0, false);
    for (int i = 0; i < roots; ++i) {
      result = importRoot(i, translated);
      // A partial root counts as lost too, but the loop goes on to the remaining roots. With three
      // roots of which the second fails, translated ends at 2 and the import is a PartialSuccess;
      // if all three fail, the last root's failure code is returned.
      if (result != ZORIResult::Success) lost = true;
      ZORQStartTranslateEntityEvent::Fire("AssemblyRoot", AssemblyRepresentation, i + 1);
    }
  }
  if (!lost) return ZORIResult::Success;
  return translated > 0 ? ZORIResult(ZORIResult::PartialSuccess) : (result.isFailure() ? result : ZORIResult::Failure);
}

// One root component: its definition's translated assemblies go to the document, named after the root. A
// root whose definition is a part goes there as an assembly of the part's solids. Success only when the
// whole root arrived.
ZORIResult ZORQGenericAssemblyImporter::importRoot(int index, int& translatedRoots) {
  ZORQIdentifier component, definition;
  ZORIResult result = source_->GetComponent(index, component);
  ZORQString name;
  source_->GetInstanceName(component, name);
  if (result != ZORIResult::Success || !component.IsValid()) return result.isFailure() ? result : ZORIResult::Failure;
  result = source_->GetDefinition(component, definition);
  if (result != ZORIResult::Success || !definition.IsValid()) return result.isFailure() ? result : ZORIResult::Failure;

  // The counter is static, so it is set back here to make the part numbers in the progress events
  // start at 0 for each root.
  partCounter_ = 0;
  int parts = 0;
  source_->GetUniquePartsCount(definition, parts);
  // A count of 0, also when the source could not give one, keeps this stage silent.
  const Stage stage("AssemblyRootPart", parts, 1.0, false, parts > 0);

  ZORQDocumentHandle translated;
  result = TranslateDefinition(definition, translated);
  Ps_DocumentTag* document = genericDocument(translated);
  // A failed result alone does not end the root. When only the definition's name could not be
  // read, for instance, the document is there: its assemblies are still appended, the root is
  // counted, and the failure is returned so that DoImport reports a loss.
  if (!document || !document_) return result.isFailure() ? result : ZORIResult::Failure;

  ZORQDynamicArray<Ps_AssemblyTag*> assemblies = document->GetAssemblies();
  if (assemblies.isEmpty() && document->GetNumberOfSolids() > 0)
    assemblies.add(document->CreateAssemblyFromBodies(document->GetSolids()));
  bool appended = false;
  for (Ps_AssemblyTag* assembly : assemblies) {
    if (!assembly) continue;
    // An unnamed root leaves the labels as they are. Otherwise each assembly of the document gets
    // the same root name.
    if (!name.IsEmpty()) Ps_AttribTransfer::setAttLabel(Ps_TagOf(assembly), name);
    document_->appendAssembly(assembly);
    appended = true;
  }
  // A root counts once, however many assemblies it brought.
  if (appended) ++translatedRoots;
  // A translation that reported no failure but left neither an assembly nor a solid becomes a
  // failure here, so an empty root does not pass as translated.
  if (!appended && !result.isFailure()) return ZORIResult::Failure;
  return result;
}

ZORIResult ZORQGenericAssemblyImporter::TranslateDefinition(const ZORQIdentifier& definition,
                                                            ZORQDocumentHandle& document) {
  const long long key = keyOf(definition);
  // A part placed four times costs one nested conversion; the other three uses get its document
  // here.
  if (definitionCache_.get(key, document)) return ZORIResult::Success;
  // A definition that contains itself would be translated without end.
  if (inProgress_.contains(key)) return ZORIResult::Failure;
  // The mark lasts until this method returns, so it covers the whole recursion below. If A
  // contains B and B contains A, then A and B are marked when the inner A is asked for; it is
  // refused, and B loses that component.
  const InProgress mark(inProgress_, key);

  bool subAssembly = false;
  ZORIResult result = source_->IsSubAssembly(definition, subAssembly);
  const double scale = unitScale();
  if (result == ZORIResult::Success) {
    if (!subAssembly) {
      result = TranslatePartDefinition(definition, document);
      // The number goes up for a part that failed as well, but not for one served from the cache,
      // which never gets this far.
      ZORQStartTranslateEntityEvent::Fire("AssemblyRootPart", AssemblyRepresentation, partCounter_++);
    } else {
      result = translateSubAssembly(definition, scale, document);
    }
  }

  // A sub-assembly that lost components is still kept and named: its result says it is partial. A name the
  // source cannot give is a failure of its own, though the definition stays translated.
  if (result.isFailure() || !genericDocument(document)) return result;
  // Stored before the name is asked for, so a definition whose name cannot be read is not
  // translated again at its next use.
  definitionCache_.add(key, document);
  ZORQString name;
  const ZORIResult named = source_->GetDefinitionName(definition, name);
  if (named.isFailure()) return named;
  genericDocument(document)->SetDefinitionName(name);
  return result;
}

ZORIResult ZORQGenericAssemblyImporter::translateSubAssembly(const ZORQIdentifier& definition, double scale,
                                                             ZORQDocumentHandle& document) {
  int components = 0;
  ZORIResult result = source_->GetComponentsCount(definition, components);
  if (result.isFailure()) return result;
  bool lost = false;
  // One lost component does not stop the others. The document handle is passed along empty at
  // first and is filled by the first component that gets as far as being placed.
  for (int c = 0; c < components; ++c)
    if (addComponent(definition, c, scale, document) != ZORIResult::Success) lost = true;
  // No document means that nothing was placed: the sub-assembly has no components, or all of them
  // were lost.
  if (!genericDocument(document)) return ZORIResult::Failure;
  // Must follow the loop: the cut features look up their targets among the instances recorded
  // there, and need the assembly that the placed components created.
  ImportAssemblyFeatures(definition, document);
  return lost ? ZORIResult::PartialSuccess : ZORIResult::Success;
}

// Success only when the component was placed with everything below it.
ZORIResult ZORQGenericAssemblyImporter::addComponent(const ZORQIdentifier& definition, int index, double scale,
                                                     ZORQDocumentHandle& document) {
  ZORQIdentifier component, childDefinition;
  ZORIResult result = source_->GetComponent(definition, index, component);
  ZORQString name;
  source_->GetInstanceName(component, name);
  if (result != ZORIResult::Success || !component.IsValid()) return ZORIResult::Failure;
  if (source_->GetDefinition(component, childDefinition) != ZORIResult::Success) return ZORIResult::Failure;

  ZORQDocumentHandle child;
  const ZORIResult childResult = TranslateDefinition(childDefinition, child);
  // A child that reported a failure but has a document is still placed. ModelTooLarge is the
  // exception and refuses the child even then.
  if (childResult == ZORIResult::ModelTooLarge || !genericDocument(child)) return ZORIResult::Failure;

  ZORQAssemblyComponentTransform transform;
  // If the source gives no transform, the component is still placed, with the transform as it was
  // constructed.
  double values[12] = {};
  double factor = 1.0;
  if (source_->GetTransform(component, values, factor) == ZORIResult::Success) {
    transform.Set(values);
    transform.SetScale(factor);
  }

  // The output is created only once a child is ready to go into it, so a sub-assembly that loses
  // all its components leaves no empty document behind.
  if (!genericDocument(document)) {
    result = createOutputDocument(document);
    if (!genericDocument(document)) return result.isFailure() ? result : ZORIResult::Failure;
  }
  rememberInstances(component, genericDocument(document)->AddAssemblyComponent(genericDocument(child), transform,
                                                                               nullptr, name, scale));
  // The component is in place by now, so a child's failure is softened to PartialSuccess. A
  // child's own PartialSuccess is passed on unchanged, which carries a loss deep in the tree up to
  // the root level by level.
  return childResult.isFailure() ? ZORIResult::PartialSuccess : childResult;
}

ZORIResult ZORQGenericAssemblyImporter::createOutputDocument(ZORQDocumentHandle& document) {
  ZORQConverter* context = GetTranslationContext();
  ZORQDocumentFactory* factory = context ? context->GetDocumentFactory() : nullptr;
  if (!factory) return ZORIResult::Failure;
  // Callers cast the result to Ps_DocumentTag, so the type asked for must be one that the factory
  // answers with that class.
  const ZORIResult result = factory->CreateDocument(OutputDocumentType, false, context, document);
  if (!document.IsValid()) return result;
  document->SetNativeDocumentCaptive(false);
  document->SetTranslationContext(nullptr);
  return result;
}

// A component met again keeps its first instances.
void ZORQGenericAssemblyImporter::rememberInstances(const ZORQIdentifier& component,
                                                    const ZORQDynamicArray<int>& instances) {
  if (!componentMap_.contains(component)) componentMap_.add(component, instances);
}

// Runs a conversion of its own for one part. The context is created first and released last,
// because the source document is made with it and the converter works through it.
ZORIResult ZORQGenericAssemblyImporter::TranslatePartDefinition(const ZORQIdentifier& definition,
                                                                ZORQDocumentHandle& document) {
  ZORIResult result = ZORIResult::Failure;
  const Stage stage("ZORQStackedTranslationStage", 1, 1.0, false);
  ZORQString type;
  // The type only labels the progress event, so an unknown one does not stop the translation.
  if (source_->GetDefinitionDocumentType(definition, type) != ZORIResult::Success) type = "UNKNOWN";
  const ZORQStringAsciiCharUtil typeText(type);
  ZORQStartTranslationTaskEvent::Fire(typeText.get(), "GENERIC", true, nullptr, "", "");

  ZORQConverter* context = nullptr;
  CreateDefinitionContext(context);
  ZORQDocumentHandle part;
  result = source_->CreateDefinitionEmptyDocument(context, part);
  if (part.IsValid() && context) {
    result = source_->LoadDefinitionDocument(definition, part);
    ZORQRepTypes types;
    if (GetPartRepresentations(part.get(), types) != ZORIResult::Success) {
      // Whatever the failed query may have collected is thrown away, and the part is asked for as
      // BRep alone.
      types = ZORQRepTypes();
      types.Add(ZORQRepType::BRep);
    }
    context->SetRepresentations(types);
    if (result == ZORIResult::Success) {
      ZORIGenericDocument target;
      UpdateUnitOf(target);
      ZORIConverter converter(context);
      result &= converter.Convert(part, target);
      // Takes the document out of the local target before that is destroyed. This happens whatever
      // Convert returned, so the caller can receive a document along with a failing result.
      target.DetachDocument(document);
    }
  }
  // Released only after the conversion, which reads from it.
  if (part.IsValid()) result &= source_->ReleaseDefinitionDocument(part);
  ReleaseDefinitionContext(context);
  ZORQEndTranslationTaskEvent::Fire(ZORIResult::Success, true);
  return result;
}

ZORIResult ZORQGenericAssemblyImporter::DoPostProcess() {
  if (!document_) return ZORIResult::Failure;
  // Counted before the repair below, so the summary shows the assemblies as the import left them.
  AddAssembliesToSummary();
  {
    const Stage stage("ToGenericRepair", document_->GetNumberOfAssemblies(), 0.4, true);
    // The assembly recipe of the post-processing belongs to the outermost conversion only.
    const ZORQConverter* converter = document_->GetTranslationContext();
    if (converter && !converter->GetAssemblyContext())
      ZORQGenericPostprocessUtils::postProcessEntitiesAssembly(document_);
    // Comes last because the cached documents serve every root; once they are dropped, a
    // definition would have to be translated anew.
    ReleasePartDocuments();
  }
  return ZORIResult::Success;
}

void ZORQGenericAssemblyImporter::AddAssembliesToSummary() {
  const ZORQDynamicArray<Ps_AssemblyTag*> assemblies = document_->GetAssemblies();
  if (assemblies.isEmpty()) return;
  ZORQDefaultImporterSummary* summary = nullptr;
  // The first query fails when no summary exists yet. One is then set up and asked for once more;
  // if that fails too, the count is left out without failing the import.
  if (GetSummary(summary) != ZORIResult::Success || !summary) {
    InitializeZORQImporterSummary();
    if (GetSummary(summary) != ZORIResult::Success || !summary) return;
  }
  int count = 0;
  for (Ps_AssemblyTag* assembly : assemblies) {
    int entityClass = ZORQMIL_CLASS_NONE;
    // Counts only tags that the kernel itself reports as assemblies; one whose class cannot be
    // read is left out.
    if (ZORQMILEntityGetClass(Ps_TagOf(assembly), &entityClass) == ZORQMIL_OK && entityClass == ZORQMIL_CLASS_ASSEMBLY)
      ++count;
  }
  summary->AddItem(L"Assemblies", count);
}

// Drops the handles of sub-assemblies as well as parts. componentMap_ is not touched.
void ZORQGenericAssemblyImporter::ReleasePartDocuments() { definitionCache_.clear(); }

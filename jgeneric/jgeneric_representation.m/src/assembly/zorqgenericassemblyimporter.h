// The assembly importer of the writer road: rebuilds another format's component tree as kernel assemblies.
//
// Every part definition is translated once, by a nested conversion of its own, into a document of this
// component; every sub-assembly becomes a kernel assembly whose components are instances of the translated
// child documents, placed by the source's transforms (translations scaled into the target unit; a mirrored
// component through mirrored copies). The assemblies of each root go to the importer's document; a root
// that is a part goes there as an assembly of its own solids. Assembly cut features of a sub-assembly become
// cut-feature assemblies (zorqgenericassemblyimportercut.cpp).
//
// A definition met again while it is being translated (a source sub-assembly that contains itself) is
// refused as failed. A component or root lost on the way makes the import partial (1), never silent.
#pragma once

#include "zorqassemblycomponenttransform.h"
#include "zorqdefaultassemblyimporter.h"
#include "zorqdocument.h"
#include "zorqdynamicarray.h"
#include "zorqhashlist.h"
#include "zorqhashmap.h"
#include "zorqidentifier.h"

class Ps_DocumentTag;
class ZORQAssemblyExporter;
class ZORQAssemblyFeatureExporter;

class ZORQGenericAssemblyImporter : public ZORQDefaultAssemblyImporter {
 public:
  explicit ZORQGenericAssemblyImporter(Ps_DocumentTag* document);
  ~ZORQGenericAssemblyImporter() override;

  ZORQRepType GetType() const override { return ZORQRepType::Assembly; }

  // Reads "TranslateAssemblyFeatures" into the process-wide option.
  ZORIResult ProcessUserOptions() override;
  ZORIResult SetExporterOptions(ZORQExportRepresentation*) override { return ZORIResult::Success; }
  // 0 every root translated; 1 some lost; 2 no root component; 0x1000001 failure.
  ZORIResult DoImport(ZORQExportRepresentation* source) override;
  ZORIResult DoPostProcess() override;

 private:
  ZORIResult importRoot(int index, int& translatedRoots);
  ZORIResult TranslateDefinition(const ZORQIdentifier& definition, ZORQDocumentHandle& document);
  ZORIResult TranslatePartDefinition(const ZORQIdentifier& definition, ZORQDocumentHandle& document);
  ZORIResult translateSubAssembly(const ZORQIdentifier& definition, double scale, ZORQDocumentHandle& document);
  ZORIResult addComponent(const ZORQIdentifier& definition, int index, double scale, ZORQDocumentHandle& document);
  ZORIResult createOutputDocument(ZORQDocumentHandle& document);
  void rememberInstances(const ZORQIdentifier& component, const ZORQDynamicArray<int>& instances);
  void AddAssembliesToSummary();
  void ReleasePartDocuments();
  double unitScale() const;

  // Assembly cut features.
  ZORIResult ImportAssemblyFeatures(const ZORQIdentifier& definition, ZORQDocumentHandle& document);
  ZORIResult TranslateFeatureToolBodies(const ZORQIdentifier& feature, ZORQDynamicArray<long long>& tools);
  ZORIResult CollectFeatureTargetInstances(const ZORQIdentifier& feature, ZORQDynamicArray<int>& instances);
  ZORIResult CreateAssemblyCutFeature(const ZORQDynamicArray<long long>& tools, const ZORQDynamicArray<int>& instances,
                                      ZORQDocumentHandle& document);

  Ps_DocumentTag* document_;
  ZORQAssemblyExporter* source_ = nullptr;
  ZORQAssemblyFeatureExporter* featureExporter_ = nullptr;
  ZORQHashMap<long long, ZORQDocumentHandle> definitionCache_;
  ZORQHashMap<ZORQIdentifier, ZORQDynamicArray<int>> componentMap_;
  // Definitions whose translation has begun and not ended.
  ZORQHashList<long long> inProgress_;

  // Part definitions translated under the current root.
  static int partCounter_;
};

// The assembly exporter over the kernel assemblies of one translation document.
//
// Its pre-processing builds, once, the root components: one kernel instance of each document assembly, each
// in a holder assembly of its own; with the option to add a top node for free parts, and solids in the
// document, one root instead, placing a top assembly that holds an instance of the free-parts assembly (all
// the document's solids) and one of each document assembly. The entities made for this live on in the
// kernel partition of the translation.
//
// Component identifiers are written in place: only their entity (the instance tag) and owner change.
// Definition identifiers are new: the part or assembly tag with the component-definition type.
//
// A walk counts a definition's components, then asks for each by index. The count reads the definition's
// component list once and the indexed answers come from that reading until the next count of the same
// definition, so a walk of n components costs one reading, not n. A definition not yet counted is answered
// from the kernel.
#pragma once

#include <unordered_map>

#include "zorqdefaultassemblyexporter.h"

class Ps_DocumentTag;
class Ps_InstanceTag;
class ZORQGenericAttributeExporter;

class ZORQGenericAssemblyExporter : public ZORQDefaultAssemblyExporter {
 public:
  explicit ZORQGenericAssemblyExporter(Ps_DocumentTag* document);
  ~ZORQGenericAssemblyExporter() override;

  // Reads "AddTopNodeForFreeParts" into the process-wide option; always succeeds.
  ZORIResult ProcessUserOptions() override;
  // Lengths leave in metres: the default unit factor 1000 (millimetres per unit).
  ZORIResult GetRequiredOptions(ZORQOptions& options) override;
  ZORIResult GetAttributeExporter(ZORQAttributeExporter*& exporter) override;
  ZORIResult DoPreProcess() override;

  ZORIResult GetComponentsCount(const ZORQIdentifier& definition, int& count) override;
  // Failure, count untouched, before the roots are built.
  ZORIResult GetComponentsCount(int& count) override;
  ZORIResult GetComponent(const ZORQIdentifier& definition, int index, ZORQIdentifier& component) override;
  ZORIResult GetComponent(int index, ZORQIdentifier& component) override;
  ZORIResult GetInstanceId(const ZORQIdentifier& component, ZORQString& id) override;
  ZORIResult GetInstanceName(const ZORQIdentifier& component, ZORQString& name) override;
  // Configurations are not kept: always 0x1000005.
  ZORIResult GetConfigName(const ZORQIdentifier& configuration, ZORQString& name) override;
  // Twelve doubles, the affine part column by column, then the translation; the scale is always 1.
  ZORIResult GetTransform(const ZORQIdentifier& component, double* transform, double& scale) override;
  ZORIResult GetDefinition(const ZORQIdentifier& component, ZORQIdentifier& definition) override;
  ZORIResult GetDefinitionName(const ZORQIdentifier& definition, ZORQString& name) override;
  // Loads the definition into the target document as its one part, in this document's unit.
  ZORIResult LoadDefinitionDocument(const ZORQIdentifier& definition, ZORQDocumentHandle& document) override;
  // The free-parts assembly counts as a part.
  ZORIResult IsSubAssembly(const ZORQIdentifier& definition, bool& subAssembly) override;
  ZORIResult GetStoragePath(const ZORQIdentifier& definition, ZORQString& path) override;
  ZORQRepType GetType() const override { return ZORQRepType::Assembly; }

 private:
  int placeFreeParts();
  int placeAssembly(int assembly, int parent);

  Ps_DocumentTag* document_;
  ZORQDynamicArray<long long> roots_;
  // Each counted definition's components, as its latest count read them.
  std::unordered_map<int, ZORQDynamicArray<Ps_InstanceTag*>> counted_;
  ZORQGenericAttributeExporter* attributeExporter_;
};

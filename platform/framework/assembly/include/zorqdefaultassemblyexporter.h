// The assembly exporter components derive theirs from: it answers, from the component walk alone, how many
// distinct part definitions lie under a definition or under the roots.
#pragma once

#include "zorqassemblyexporter.h"

class ZORQDefaultAssemblyExporter : public ZORQAssemblyExporter {
 public:
  using ZORQAssemblyExporter::ZORQAssemblyExporter;

  // Definitions that are not sub-assemblies, each counted once however often it is used.
  ZORIResult GetUniquePartsCount(const ZORQIdentifier& definition, int& count) override;
  ZORIResult GetUniquePartsCount(int& count) override;
};

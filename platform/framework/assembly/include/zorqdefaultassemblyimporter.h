// The assembly importer components derive theirs from: what a nested part conversion needs to know of
// the importer (which representations a part is converted with, its unit).
#pragma once

#include "zorqassemblyimporter.h"

class ZORQDefaultAssemblyImporter : public ZORQAssemblyImporter {
 public:
  using ZORQAssemblyImporter::ZORQAssemblyImporter;

  // What the part offers, without its assembly structure: a part is converted as a part.
  ZORIResult GetPartRepresentations(ZORQDocument* part, ZORQRepTypes& types) override;
  ZORIResult GetPartPreferredRepresentation(ZORQDocument* part, ZORQRepType& type) override;
  // The unit of this importer's document, when it has one.
  ZORIResult UpdateUnitOf(ZORIDocument& target) override;
  ZORIResult Scale(double& factor) override;
};

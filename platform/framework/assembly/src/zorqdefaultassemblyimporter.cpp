/*
 * Supplies the defaults for converting a single part inside an assembly: its representations
 * without the assembly one, B-rep as the preferred one, and unit and scale taken from the
 * importer's own document and translation context.
 */
#include "zorqdefaultassemblyimporter.h"

#include "zoridocument.h"
#include "zorqconverter.h"
#include "zorqdocument.h"

ZORIResult ZORQDefaultAssemblyImporter::GetPartRepresentations(ZORQDocument* part, ZORQRepTypes& types) {
  if (!part) return ZORIResult::MissingInput;
  ZORQRepTypes offered;
  const ZORIResult result = part->GetSupportedExportRepTypes(offered);
  if (result.isFailure()) return result;
  ZORQRepTypes partTypes;
  for (const ZORQRepType& type : offered)
    if (!(type == ZORQRepType::Assembly)) partTypes.Add(type);
  // A part that offers nothing but an assembly fails here, and the caller's types stay unchanged.
  if (partTypes.GetCount() == 0) return ZORIResult::Failure;
  types = partTypes;
  return ZORIResult::Success;
}

// The part is not consulted, so a null one is accepted too.
ZORIResult ZORQDefaultAssemblyImporter::GetPartPreferredRepresentation(ZORQDocument*, ZORQRepType& type) {
  type = ZORQRepType::BRep;
  return ZORIResult::Success;
}

ZORIResult ZORQDefaultAssemblyImporter::UpdateUnitOf(ZORIDocument& target) {
  // Without a document or a readable unit, the target keeps its unit.
  ZORQUnit unit = ZORQUnitUnset;
  if (!GetDocument() || GetDocument()->GetUnit(unit) != ZORIResult::Success) return ZORIResult::Failure;
  return target.SetUnit(unit);
}

ZORIResult ZORQDefaultAssemblyImporter::Scale(double& factor) {
  ZORQConverter* context = GetTranslationContext();
  if (!context) return ZORIResult::Failure;
  return context->GetScaleFactor(factor);
}

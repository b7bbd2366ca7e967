#include "gk_importcontext.h"

#include "zorqdocument.h"
#include "zorqunit.h"

namespace {

bool unitOf(const ZORQDocument* document, Gk_Unit& unit) {
  ZORQUnit code = ZORQUnitUnset;
  return document && document->GetUnit(code) == ZORIResult::Success &&
         GetGkUnitFromZORQUnit(code, unit) == ZORIResult::Success;
}

}  // namespace

Gk_ImportContext::Gk_ImportContext(ZORQDocument* target, ZORQDocument* source) : target_(target), source_(source) {
  Gk_Unit sourceUnit, targetUnit;
  if (!unitOf(source, sourceUnit) || !unitOf(target, targetUnit)) return;
  // How many source units make one target unit; a source length is that many times smaller in target units.
  const double sourcesPerTarget = targetUnit.mapTo(sourceUnit);
  if (sourcesPerTarget > 0.0) morph_ = ZORQMorph3D(1.0 / sourcesPerTarget);
}

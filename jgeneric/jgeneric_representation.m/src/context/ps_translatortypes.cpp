/*
 * Fills the pair by position, target document first and source second; a null context leaves both
 * members at their null defaults.
 */
#include "context/ps_translatortypes.h"

#include "gk_importcontext.h"
#include "zorqdocumentutils.h"

Ps_TranslatorTypes Ps_TranslatorTypes::of(const Gk_ImportContext* context) {
  if (!context) return {};
  return {ZORQDocumentUtils::GetXType(context->getTargetDocument()),
          ZORQDocumentUtils::GetXType(context->getSourceDocument())};
}

// Rewrites a document's solids list with the bodies, in order. Bodies that leave the list stay in the kernel.
#pragma once

#include "document/ps_documenttag.h"

inline void Ps_SetDocumentSolids(Ps_DocumentTag* document, const ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  document->EmptyBodyVector();
  for (Ps_BodyTag* body : bodies) document->appendSolid(body);
}

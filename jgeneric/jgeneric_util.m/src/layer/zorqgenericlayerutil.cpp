#include "layer/zorqgenericlayerutil.h"

#include "document/ps_documenttag.h"

void ZORQGenericLayerUtil::CreateLayers(int* count, int** tags, bool* keepAttribs) {
  if (tags) CreateLayers(count, *tags, keepAttribs);
}

void ZORQGenericLayerUtil::CreateLayers(int* count, int*& tags, bool* keepAttribs) {
  if (!count || !tags) return;
  // Not captive: the entities are the caller's and outlive the document.
  Ps_DocumentTag document(true, false);
  document.SetNativeDocumentCaptive(false);
  for (int i = 0; i < *count; ++i) document.AddEntity(tags[i]);
  document.CreateLayers(keepAttribs);
}

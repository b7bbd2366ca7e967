/*
 * Holds what the import routes share: the cocoon that gathers made bodies, the target document and
 * the layer importer. Routes append through Collect, and the driver later reads the bodies back by
 * index to hand them to the document. The document is borrowed, while the layer importer is owned
 * and deleted here. The cocoon may be null after a failed allocation, so each access checks it
 * first.
 */
#include "importer/zorqgenericbrepimporter.h"

#include <new>

#include "document/ps_documenttag.h"
#include "layer/zorqgenericlayerimporter.h"

// The cast is unchecked: the document must be a Ps_DocumentTag or null.
ZORQGenericBRepImporter::ZORQGenericBRepImporter(ZORQDocument* document)
    : ZORQDefaultBRepImporter(document),
      cocoon_(new (std::nothrow) Ps_CocoonTag),
      document_(static_cast<Ps_DocumentTag*>(document)),
      layerImporter_(new (std::nothrow) ZORQGenericLayerImporter()) {}

ZORQGenericBRepImporter::~ZORQGenericBRepImporter() {
  document_ = nullptr;
  delete layerImporter_;
  layerImporter_ = nullptr;
}

ZORIResult ZORQGenericBRepImporter::SetRequiredOptions(const ZORQOptions& options) {
  ZORIResult result = ZORQImportRepresentation::SetRequiredOptions(options);
  // The kernel's options are set only once the base has accepted its own.
  if (result.isSuccess() && document_) result &= document_->SetRequiredOptionsOfKernel(options);
  return result;
}

ZORIResult ZORQGenericBRepImporter::SetExporterOptions(ZORQExportRepresentation* source) {
  if (!document_) return ZORIResult::Failure;
  return document_->SetExporterOptions(source);
}

int ZORQGenericBRepImporter::GetNumberOfCocoonSolids() { return cocoon_.get() ? cocoon_->extractSolids().count() : 0; }

Ps_BodyTag* ZORQGenericBRepImporter::GetCocoonSolidAt(int index) {
  if (!cocoon_.get()) return nullptr;
  const ZORQDynamicArray<Ps_BodyTag*> bodies = cocoon_->extractSolids();
  return index >= 0 && index < bodies.count() ? bodies[index] : nullptr;
}

bool ZORQGenericBRepImporter::AddBody(void* body) { return document_ && document_->AddBody(body); }

bool ZORQGenericBRepImporter::AddAssembly(void* assembly) { return document_ && document_->AddAssembly(assembly); }

void ZORQGenericBRepImporter::Collect(const Ps_CocoonTag* cocoon) {
  if (!cocoon) return;
  for (Ps_BodyTag* body : cocoon->extractSolids()) Collect(body);
}

void ZORQGenericBRepImporter::Collect(Ps_BodyTag* body) {
  if (body && cocoon_.get()) cocoon_->insertSolids(body);
}

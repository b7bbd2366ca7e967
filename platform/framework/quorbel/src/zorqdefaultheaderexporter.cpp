/*
 * Presents a document's file header as key and value pairs, fetching it anew for each call, so
 * nothing is cached here and a header the document gains later is seen.
 */
#include "zorqdefaultheaderexporter.h"

#include "zorqdocument.h"

namespace {
const ZORQFileHeader* headerOf(ZORQDocument* document) {
  ZORQFileHeader* header = nullptr;
  if (!document || document->GetFileHeader(header) != ZORIResult::Success) return nullptr;
  return header;
}
}  // namespace

ZORIResult ZORQDefaultHeaderExporter::DoPreProcess() {
  // The conversion run passes over NothingDone, so a document without a header does not make the
  // result partial.
  return headerOf(GetDocument()) ? ZORIResult::Success : ZORIResult::NothingDone;
}

ZORIResult ZORQDefaultHeaderExporter::GetNumberOfValues(int& count) {
  const ZORQFileHeader* header = headerOf(GetDocument());
  if (!header) return ZORIResult::Failure;
  count = header->GetNumberOfValues();
  return ZORIResult::Success;
}

ZORIResult ZORQDefaultHeaderExporter::GetValueAt(int index, ZORQString& key, ZORQString& value) {
  const ZORQFileHeader* header = headerOf(GetDocument());
  return header ? header->GetValueAt(index, key, value) : ZORIResult(ZORIResult::Failure);
}

ZORIResult ZORQDefaultHeaderExporter::GetValue(const char* key, ZORQString& value) {
  const ZORQFileHeader* header = headerOf(GetDocument());
  return header ? header->GetValue(key, value) : ZORIResult(ZORIResult::Failure);
}

// Allocates with new and hands the object to the caller. The header is not looked up here, so
// Success does not mean that the document has one.
ZORIResult ZORQCreateDefaultHeaderExporter(ZORQDocument* document, ZORQExportRepresentation*& representation) {
  representation = new ZORQDefaultHeaderExporter(document);
  return ZORIResult::Success;
}

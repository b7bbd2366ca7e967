/*
 * Gives the host C functions that create a new reader or writer document and store it through the
 * argument; a null argument is refused before anything is allocated.
 */
#include "plugin/entry_points.h"

#include "reader/step_reader_document.h"
#include "writer/step_writer_document.h"

extern "C" {

// Default visibility keeps the name exported even if the library is built with hidden symbols.
__attribute__((visibility("default"))) int ZORQStepLoader() { return 0; }
__attribute__((visibility("default"))) int ZORQStepUnloader() { return 0; }

__attribute__((visibility("default"))) int ZORQStepCreateReaderDocument(ZORQDocument** document) {
  if (!document) return ZORIResult::MissingInput;
  *document = new ZORQStepReaderDocument();
  return ZORIResult::Success;
}

__attribute__((visibility("default"))) int ZORQStepCreateWriterDocument(ZORQDocument** document) {
  if (!document) return ZORIResult::MissingInput;
  *document = new ZORQStepWriterDocument();
  return ZORIResult::Success;
}
}

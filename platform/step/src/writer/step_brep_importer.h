// The writer's B-rep importer: every body of another format's B-rep exporter read into the document's model.
#pragma once

#include "zorqdefaultbrepimporter.h"

class ZORQStepWriterDocument;

class ZORQStepBRepImporter : public ZORQDefaultBRepImporter {
 public:
  explicit ZORQStepBRepImporter(ZORQStepWriterDocument* document);

  // 0 every body read whole; 1 some lost or read in part; 2 nothing to read; a failure when no body was made.
  ZORIResult DoImport(ZORQExportRepresentation* source) override;

 private:
  ZORQStepWriterDocument* document_;
};

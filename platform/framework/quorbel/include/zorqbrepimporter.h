// The B-rep importer: takes another format's bodies through its B-rep exporter (DoImport) and makes them
// in the importer's document. The routes a body can take (copy, topology, trimmed faces, wires, points)
// are the importer's; jcore2k's ZORQDefaultBRepImporter supplies the shared ones.
#pragma once

#include "zorqrepresentation.h"

class ZORQBRepImporter : public ZORQImportRepresentation {
 public:
  using ZORQImportRepresentation::ZORQImportRepresentation;
  ZORQRepType GetType() const override { return ZORQRepType::BRep; }
};

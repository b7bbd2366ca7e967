// The header exporter every document can hand out: the keyed texts of its file header.
#pragma once

#include "zorqrepresentation.h"

class ZORQDefaultHeaderExporter : public ZORQExportRepresentation {
 public:
  using ZORQExportRepresentation::ZORQExportRepresentation;
  ZORQRepType GetType() const override { return ZORQRepType::Header; }

  // Reads the document's header again: the document fills it while it loads.
  ZORIResult DoPreProcess() override;
  virtual ZORIResult GetNumberOfValues(int& count);
  virtual ZORIResult GetValueAt(int index, ZORQString& key, ZORQString& value);
  virtual ZORIResult GetValue(const char* key, ZORQString& value);
};

// The creating function of the header exporter, found by name by ZORQRepresentation::LoadRepresentation.
extern "C" ZORIResult ZORQCreateDefaultHeaderExporter(ZORQDocument* document,
                                                      ZORQExportRepresentation*& representation);

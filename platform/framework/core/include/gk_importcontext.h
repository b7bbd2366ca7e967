// The setting of an import: the target document (the importer's), the source document (the exporter's)
// and the uniform scale that takes source lengths into target lengths.
#pragma once

#include "zorqmorph.h"

class ZORQDocument;

class Gk_ImportContext {
 public:
  // Neither document is owned. The morph is the identity unless both documents tell their units.
  Gk_ImportContext(ZORQDocument* target, ZORQDocument* source);

  ZORQDocument* getTargetDocument() const { return target_; }
  ZORQDocument* getSourceDocument() const { return source_; }
  // The morph applied to source geometry.
  const ZORQMorph3D& getMorph() const { return morph_; }
  // Target lengths per source length.
  double getUnitFactor() const { return morph_.scaleFactor(); }

 private:
  ZORQDocument* target_;
  ZORQDocument* source_;
  ZORQMorph3D morph_;
};

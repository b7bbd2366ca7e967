// The assembly importer: rebuilds another format's component tree in the importer's document.
//
// Each part definition is translated by a nested conversion run by a definition context, a converter whose
// assembly context is the converter of this import (CreateDefinitionContext). The defaults answer "not
// supported"; ZORQAssemblyRep's ZORQDefaultAssemblyImporter answers them.
#pragma once

#include "zorqrepresentation.h"

class ZORIDocument;

class ZORQAssemblyImporter : public ZORQImportRepresentation {
 public:
  using ZORQImportRepresentation::ZORQImportRepresentation;
  ZORQRepType GetType() const override { return ZORQRepType::Assembly; }

  virtual ZORIResult GetPartPreferredRepresentation(ZORQDocument* part, ZORQRepType& type);
  // The representations a loaded part definition should be converted with.
  virtual ZORIResult GetPartRepresentations(ZORQDocument* part, ZORQRepTypes& types);
  virtual ZORIResult GetPartImportDocumentType(ZORQString& type);
  virtual ZORIResult GetPartImportDocumentSaveFormatType(ZORQString& format);
  virtual ZORIResult GetPartSavePath(const ZORQIdentifier& definition, ZORQString& path);
  // Length factor applied to component translations.
  virtual ZORIResult Scale(double& factor);
  // Gives a part's target document the unit of this importer's document.
  virtual ZORIResult UpdateUnitOf(ZORIDocument& target);

  // A new converter nested in this importer's: its assembly context is never null. Released, and nulled,
  // by ReleaseDefinitionContext.
  ZORIResult CreateDefinitionContext(ZORQConverter*& context);
  ZORIResult ReleaseDefinitionContext(ZORQConverter*& context);
};

// The trimmed-face route for one source body: one kernel sheet per source face, with the face's layer,
// attributes and tag, then, when asked, the sheets sewn into solids or larger sheets.
//
// The creator is a stitch controller: its container holds the bodies made so far, and the sewing is the
// controller's.
#pragma once

#include "cocoon/ps_basestitchcntl.h"
#include "gk_envelope.h"
#include "ps_cocoontag.h"
#include "zoriresult.h"
#include "zorqidentifier.h"

class Gk_ImportContext;
class ZORQAttributeExporter;
class ZORQBRepExporter;
class ZORQGenericLayerImporter;

// Fetches the geometry core's trimmed-face observer for a region. The stitch controller only keeps it: no
// step of the route hands it a region.
class ZORQGenericTrimCallback : public Ps_CallbackSupport {
 public:
  explicit ZORQGenericTrimCallback(Gk_ImportContext* context) : context_(context) {}
  void callback(Gk_RegionHandle region) override;

 private:
  Gk_ImportContext* context_;
};

class ZORQGenericTrimCreator : public Ps_BaseStitchCntl {
 public:
  // The creator starts with a copy of the cocoon's bodies; source and layer importer may be null.
  ZORQGenericTrimCreator(Ps_CocoonTag* cocoon, ZORQBRepExporter* source, Gk_ImportContext* context,
                         ZORQGenericLayerImporter* layerImporter);
  ZORQGenericTrimCreator(const ZORQGenericTrimCreator&) = delete;
  ZORQGenericTrimCreator& operator=(const ZORQGenericTrimCreator&) = delete;

  // Makes the body's faces as sheets and, with stitch, sews them; fromSolid walks lumps, volumes and shells.
  ZORIResult Run(const ZORQIdentifier& body, bool stitch, bool fromSolid);
  void TransferLayers(void* source, int created, ZORQAttributeExporter* attributes);
  // Gives every body made the source body's attributes; always 0.
  ZORIResult TransferAttributes(const ZORQIdentifier& body);

  Ps_CallbackSupport* getCallback() const { return callback_; }
  ZORQAttributeExporter* getAttributeExporter() const { return attributeExporter_; }

 private:
  ZORQDynamicArray<ZORQIdentifier> gatherFaces(const ZORQIdentifier& body, bool fromSolid) const;
  // The sheets of one face, with what they take from it; false when none was made.
  bool makeFace(const ZORQIdentifier& face, class Gk_ObsWraper& observer);

  ZORQGenericTrimCallback trimCallback_;
  ZORQAttributeExporter* attributeExporter_ = nullptr;
  ZORQGenericLayerImporter* layerImporter_;
};

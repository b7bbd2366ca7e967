// The B-rep importer of the writer road: takes another format's bodies, free surfaces, free curves and free
// points through its B-rep exporter and makes kernel bodies of them, collected in the importer's cocoon and
// handed to the target document at the end of the import.
//
// Per source body a route is chosen: a copy when both documents are of the same translator (or of one whose
// bodies this kernel reads as they are), else by topology, by trimmed faces (sewn or not), as wires or as
// points, as the geometry core's import machine decides from the target's "Import/Mode/..." options. The
// route operations are virtual so that a derived importer can replace one.
#pragma once

#include "ps_cocoontag.h"
#include "zorqdefaultbrepimporter.h"

class Gk_ImportContext;
class Ps_BodyTag;
class Ps_DocumentTag;
class ZORQGenericLayerImporter;
class ZORQIdentifier;

class ZORQGenericBRepImporter : public ZORQDefaultBRepImporter {
 public:
  explicit ZORQGenericBRepImporter(ZORQDocument* document);
  ~ZORQGenericBRepImporter() override;

  // Maps the user's options onto the component's internal import options.
  ZORIResult ProcessUserOptions() override;
  ZORIResult SetRequiredOptions(const ZORQOptions& options) override;
  ZORIResult SetExporterOptions(ZORQExportRepresentation* source) override;
  ZORIResult DoImport(ZORQExportRepresentation* source) override;
  // Repairs the document's bodies, groups them into one assembly when asked, and fills the summary.
  ZORIResult DoPostProcess() override;
  virtual bool AddBody(void* body);
  virtual bool AddAssembly(void* assembly);

  // The bodies collected so far; null outside 0 <= index < count.
  virtual Ps_BodyTag* GetCocoonSolidAt(int index);
  virtual int GetNumberOfCocoonSolids();
  // Trimmed-face route for the body entity (a source's identifier payload).
  virtual ZORIResult ImportTrimBody(ZORQBRepExporter* source, void* body, Gk_ImportContext* context, bool stitch,
                                    bool fromSolid);
  virtual ZORIResult ImportWireBody(ZORQBRepExporter* source, const ZORQIdentifier& body, Gk_ImportContext* context);
  // The wire route.
  virtual ZORIResult ImportWireBody(ZORQBRepExporter* source, const ZORQIdentifier& body, Gk_ImportContext* context,
                                    bool fromSolid);
  virtual ZORIResult ImportTopologyBody(ZORQBRepExporter* source, const ZORQIdentifier& body,
                                        Gk_ImportContext* context);
  virtual ZORIResult ImportTrimBody(ZORQBRepExporter* source, const ZORQIdentifier& body, Gk_ImportContext* context,
                                    bool stitch, bool fromSolid);
  // The second slot of the wire route's shape; it only forwards to the wire route.
  virtual ZORIResult ImportWireBodyForwarding(ZORQBRepExporter* source, const ZORQIdentifier& body,
                                              Gk_ImportContext* context, bool fromSolid);

  // The driver: a null context makes one for the length of the call.
  ZORIResult ImportEntities(ZORQBRepExporter* source, Gk_ImportContext* context);
  ZORIResult ImportBodies(ZORQBRepExporter* source, Gk_ImportContext* context, int count);
  ZORIResult ImportSolidBody(ZORQBRepExporter* source, const ZORQIdentifier& body, Gk_ImportContext* context);
  ZORIResult ImportShellsAsTopology(ZORQBRepExporter* source, const ZORQIdentifier& body, Gk_ImportContext* context);
  ZORIResult ImportFreeSurfaces(ZORQBRepExporter* source, Gk_ImportContext* context, int count);
  ZORIResult ImportFreeCurves(ZORQBRepExporter* source, Gk_ImportContext* context, int count);
  ZORIResult ImportFreePoints(ZORQBRepExporter* source, Gk_ImportContext* context, int count);

  void UpdateImporterSummary();
  void FillImporterSummary(int count, int*& tags);

  Ps_DocumentTag* GetTargetDocument() const { return document_; }
  ZORQGenericLayerImporter* GetLayerImporter() const { return layerImporter_; }

 private:
  // The copy route of one body; true when the copy reached the document.
  bool CopyBody(ZORQBRepExporter* source, const ZORQIdentifier& body, ZORIResult& result);
  // Appends every body of the cocoon to the importer's, in order.
  void Collect(const Ps_CocoonTag* cocoon);
  void Collect(Ps_BodyTag* body);

 public:
  // Appends one body made by a free-geometry stage.
  void CollectFree(Ps_BodyTag* body);

 private:
  Ps_CocoonTagHandle cocoon_;
  Ps_DocumentTag* document_;
  ZORQGenericLayerImporter* layerImporter_;
};

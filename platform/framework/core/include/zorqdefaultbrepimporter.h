// The B-rep importer that components derive theirs from. It answers questions a source's topology leaves
// implicit (which vertex a coedge starts at) and holds the unit set on the import. The import routes are
// the component's; their defaults answer "not supported".
#pragma once

#include "zorqbrepimporter.h"

class Gk_ImportContext;
class ZORQBRepExporter;

class ZORQDefaultBRepImporter : public ZORQBRepImporter {
 public:
  explicit ZORQDefaultBRepImporter(ZORQDocument* document);

  ZORIResult SetUnit(ZORQUnit unit) override;
  ZORQUnit GetUnit() const { return unit_; }

  virtual ZORIResult AddCopiedBodyToLayer(const ZORQIdentifier& source, void* body);
  virtual ZORIResult ImportSolid(ZORQBRepExporter* source, const ZORQIdentifier& body, Gk_ImportContext* context);
  virtual ZORIResult ImportTopology(ZORQBRepExporter* source, const ZORQIdentifier& body, Gk_ImportContext* context);
  virtual ZORIResult ImportTrim(ZORQBRepExporter* source, const ZORQIdentifier& body, Gk_ImportContext* context);
  virtual ZORIResult ImportWire(ZORQBRepExporter* source, const ZORQIdentifier& body, Gk_ImportContext* context);
  virtual ZORIResult ImportTopologyAsTrim(ZORQBRepExporter* source, const ZORQIdentifier& body,
                                          Gk_ImportContext* context);
  virtual ZORIResult ImportTopologyAsWire(ZORQBRepExporter* source, const ZORQIdentifier& body,
                                          Gk_ImportContext* context);
  virtual ZORIResult ImportProperly(ZORQBRepExporter* source, const ZORQIdentifier& body, Gk_ImportContext* context);

  // The vertex a coedge starts (ends) at: its edge's start (end) vertex, the other one for a coedge against
  // its edge. A ring edge has no vertices: the vertex is then left empty and the answer is still success.
  ZORIResult GetCoedgeStartVertex(ZORQBRepExporter* source, const ZORQIdentifier& coedge, ZORQIdentifier& vertex);
  ZORIResult GetCoedgeEndVertex(ZORQBRepExporter* source, const ZORQIdentifier& coedge, ZORQIdentifier& vertex);

 private:
  ZORIResult CoedgeVertex(ZORQBRepExporter* source, const ZORQIdentifier& coedge, bool atStart, ZORQIdentifier& vertex);
  ZORQUnit unit_;
};

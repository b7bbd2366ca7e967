// The wire route of the writer road: a source body's wires and acorn vertices, or the edges of its faces, made
// into kernel wire and point bodies. Two ways build the wires: by describing their topology to the kernel and
// attaching curves and points afterwards, or by handing the kernel the edge curves and letting it chain them.
// Run picks the order by option and tries the other way when the first fails.
//
// One creator serves one source body. The exporter, context and layer importer are borrowed; the bodies made
// stay in the kernel and in the cocoon after the creator is gone.
#pragma once

#include "gk_domain.h"
#include "jmil/values.h"
#include "ps_cocoontag.h"
#include "zorqdynamicarray.h"
#include "zorqidentifier.h"

class Gk_ImportContext;
class ZORQAttributeExporter;
class ZORQBRepExporter;
class ZORQGenericLayerImporter;
class ZORQGeometryExporter;

class ZORQGenericWireCreator {
 public:
  using Edges = ZORQDynamicArray<ZORQIdentifier>;

  ZORQGenericWireCreator(Ps_CocoonTag* cocoon, ZORQBRepExporter* exporter, Gk_ImportContext* context,
                         ZORQGenericLayerImporter* layers);
  ZORQGenericWireCreator(const ZORQGenericWireCreator&) = delete;
  ZORQGenericWireCreator& operator=(const ZORQGenericWireCreator&) = delete;
  ~ZORQGenericWireCreator();

  Ps_CocoonTagHandle getCocoon() const { return cocoon_; }

  // fromSolid: the edges of the body's faces become wires; otherwise its own wires and acorns are taken.
  void Run(const ZORQIdentifier& body, bool fromSolid);
  void CreatePointBodies(const ZORQIdentifier& body);
  void ImportFaceEdgesAsWires(const ZORQIdentifier& body);

  // Topological route: one body for all wires of the source body; false when the route failed, and then
  // nothing it made is left.
  bool CreateWireBodiesByTopology(const ZORQIdentifier& body);
  // One wire body per edge; always true.
  bool CreateWireBodyByTopology(const Edges& edges);
  // The body tag is written only when the kernel made the body.
  void CreateWireTopology(const ZORQIdentifier& edge, int& body, bool transferAttributes, bool transferLayers);

  // Curve route: the curves of every wire's edges chained by the kernel; true when it made a body.
  bool CreateWireBodyFromCurves(const ZORQIdentifier& body);
  // Edge by edge, clubbed into one body or one body each by option; false only without exporter.
  bool CreateWireBodies(const Edges& edges);
  // Etches the crossings of the curve onto the last wire body's edges and imprints the curve into the club
  // region; true when the imprint succeeded.
  bool SplitAtIntersections(int curve, const ZORQMILDomain& interval, int club);
  // The last body of the cocoon that is a wire, 0 when none.
  int GetLastWireBody() const;

  // The edge's kernel curve under the import morph, 0 when none; the domain comes back converted.
  int GetEdgeCurve(const ZORQIdentifier& edge, Gk_Domain& domain);
  // Kernel points at the edge's vertices; a vertex whose place the source cannot tell gets no point (tag
  // left as it was).
  void CreateStartPoint(const ZORQIdentifier& edge, int& point, ZORQIdentifier& vertex);
  void CreateEndPoint(const ZORQIdentifier& edge, int& point, ZORQIdentifier& vertex);
  void CreateEdgeEndPoints(const ZORQIdentifier& edge, int points[2]);
  bool IsWireClosed(const ZORQIdentifier& wire);

 private:
  // The bodies of curves the club body could not take, merged with it into the club body's place.
  void mergeIntoClub(ZORQDynamicArray<Ps_BodyTag*>& separate);
  enum class WireEnd { Placed, PointMissing, LastPointMissing };
  // Points on the made vertices of one wire, in wire order.
  WireEnd attachVertexPoints(const ZORQIdentifier& wire, int n, bool closed, const int* vertices);
  ZORQGeometryExporter* geometryExporter() const;
  // The point of the vertex in target units (scaled only); false when the source cannot tell.
  bool vertexPoint(const ZORQIdentifier& vertex, int& point) const;
  void createVertexPoint(const ZORQIdentifier& edge, bool start, int& point, ZORQIdentifier& vertex);
  // Deletes the curve when an end lies outside the model box; the curve or 0.
  static int insideModelBox(int curve, const Gk_Domain& domain);
  // A created entity told to the framework, and tagged when it asks.
  void announce(const ZORQIdentifier& source, int made, const char* type, const char* typeName);
  // The source entity's attributes on the created one, when asked; transferLayers skips the layer ones.
  void carryAttributes(const ZORQIdentifier& source, int made, bool transferAttributes, bool transferLayers);
  void transferLayer(const ZORQIdentifier& source, int made);
  void releaseVertexGeometry(const ZORQIdentifier& edge);
  void report(const ZORQIdentifier& body);

  Ps_CocoonTagHandle cocoon_;
  Gk_ImportContext* context_;
  ZORQBRepExporter* exporter_;
  ZORQAttributeExporter* attributes_ = nullptr;
  ZORQGenericLayerImporter* layers_;
};

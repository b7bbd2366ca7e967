// The topology route of the writer road: one source body, as another format's B-rep exporter describes it,
// made into kernel bodies. The creator gives every source shell, face, loop, edge and vertex an index in the
// topology lists of Ps_CreateBody, builds the kernel body from them (a sheet when some coedge has no
// partner: its open boundaries are closed by temporary faces that go again after the build), then attaches
// the source's geometry under the import context's unit morph and carries attributes and layers over.
//
// A body is split into lumps, or, without lumps, into connected shells of its faces; each piece is built by
// a sub-creator of its own. When a piece is refused, everything built for the body is deleted and the body
// takes the trimmed-face route instead.
//
// The exporter, importer, context and layer importer are borrowed. The bodies made stay in the kernel; the
// cocoon only lists them.
#pragma once

#include "creator/ps_registrationmap.h"
#include "ps_cocoontag.h"
#include "topology/ps_createbody.h"
#include "zorqhashmap.h"
#include "zorqidentifier.h"

class Gk_ImportContext;
class Ps_BodyTag;
class Ps_CreatorGeometry;
class ZORQAttributeExporter;
class ZORQBRepExporter;
class ZORQDefaultBRepImporter;
class ZORQGenericLayerImporter;

class ZORQGenericBRepCreator : public Ps_CreateBody {
 public:
  // The importer is asked only for a coedge's start and end vertex; a ZORQGenericBRepImporter passes as its
  // framework base.
  ZORQGenericBRepCreator(ZORQIdentifier body, ZORQBRepExporter* exporter, ZORQDefaultBRepImporter* importer,
                         Gk_ImportContext* context, ZORQGenericLayerImporter* layers);
  // A sub-creator for one lump or one shell: its own numbering and cocoon, which starts with the seed's bodies.
  ZORQGenericBRepCreator(const Ps_CocoonTagHandle& seed, ZORQBRepExporter* exporter, ZORQDefaultBRepImporter* importer,
                         Gk_ImportContext* context, ZORQGenericLayerImporter* layers);
  ZORQGenericBRepCreator(const ZORQGenericBRepCreator&) = delete;
  ZORQGenericBRepCreator& operator=(const ZORQGenericBRepCreator&) = delete;
  ~ZORQGenericBRepCreator();

  // The body through its lumps (or loose faces); the trimmed-face route's cocoon when that fails.
  Ps_CocoonTagHandle CreateSolidFromBody(const ZORQIdentifier& body);
  // The body through its shells; no cocoon for an empty body or without exporter.
  Ps_CocoonTagHandle CreateBodyFromShells(const ZORQIdentifier& body);
  bool BuildBodyFromLumps(const ZORQIdentifier& body);
  // Registers the lump's shells and builds them as one kernel body; run on a sub-creator.
  bool BuildLump(const ZORQIdentifier& lump);
  // One body per connected shell of the faces; true when a body went into the cocoon.
  bool BuildBodiesFromFaces(const ZORQDynamicArray<ZORQIdentifier>& faces);

  // Registration: false without exporter or when the entity is registered already.
  bool RegisterShell(const ZORQIdentifier& shell);
  bool RegisterFace(const ZORQIdentifier& face);
  bool RegisterLoop(const ZORQIdentifier& loop);
  bool RegisterEdge(const ZORQIdentifier& edge);
  // False only for an empty vertex; true also when it was registered before.
  bool RegisterVertex(const ZORQIdentifier& vertex);
  void AddRelation(int parent, int child);

  // The index of a registered entity, -1 when it is not registered.
  int GetShellIndex(const ZORQIdentifier& shell) const { return indexIn(shells_, shell); }
  int GetFaceIndex(const ZORQIdentifier& face) const { return indexIn(faces_, face); }
  int GetLoopIndex(const ZORQIdentifier& loop) const { return indexIn(loops_, loop); }
  int GetEdgeIndex(const ZORQIdentifier& edge) const { return indexIn(edges_, edge); }
  int GetVertexIndex(const ZORQIdentifier& vertex) const { return indexIn(vertices_, vertex); }

  // Surfaces, curves and points of the registered entities on the built body; false without exporter or
  // context, or when no face got a surface (then edges and vertices get nothing).
  bool AttachGeometry();
  // Attributes and layers of each registered edge, loop, face and vertex, with the framework told of each.
  void TransferEntityAttributes();

  // The topology lists, read by tests and diagnostics.
  const ZORQDynamicArray<int>& getClasses() const { return classes; }
  const ZORQDynamicArray<int>& getParents() const { return parents; }
  const ZORQDynamicArray<int>& getChildren() const { return children; }
  const ZORQDynamicArray<ZORQMILTplgySenseEnm>& getSenses() const { return senses; }
  const ZORQDynamicArray<int>& getCreatedTags() const { return tags; }

 protected:
  // True while a registered coedge without partner waits for its closing face.
  bool isSheet() override;
  // Closes each open boundary with a face (and loop) registered after the source's; their indexes.
  ZORQDynamicArray<int> getFacesToDelete() override;
  // The open coedge that ends where the coedge starts; empty when none.
  ZORQIdentifier findNextOpenCoedge(const ZORQIdentifier& coedge);

 private:
  using IndexMap = Ps_RegistrationMap;

  static int indexIn(const IndexMap& map, const ZORQIdentifier& key) { return map.lookup(key); }
  // The kernel tag built for the index; 0 before a build.
  int createdTag(int index) const { return index >= 0 && index < tags.count() ? tags[index] : 0; }
  // Takes the next index for the entity unless the map has it; the class code goes into the list.
  bool take(IndexMap& map, const ZORQIdentifier& key, int code);
  int appendEntity(int code);
  void relate(int parent, int child, ZORQMILTplgySenseEnm sense);
  bool isOpen(const ZORQIdentifier& coedge);
  void closeChain(const ZORQDynamicArray<ZORQIdentifier>& edges, const ZORQDynamicArray<bool>& reversed,
                  const ZORQIdentifier& last, ZORQDynamicArray<int>& closingFaces);

  void attachSurfaces(Ps_CreatorGeometry& geometry, int& failed);
  void attachCurves(Ps_CreatorGeometry& geometry);
  void attachPoints(Ps_CreatorGeometry& geometry);
  void releaseEdgeGeometry(const ZORQIdentifier& edge);

  // Announces a result body made from the source body and carries the body's attributes and layer over.
  void announceBody(const ZORQIdentifier& body, Ps_BodyTag* made, bool fireEnd);
  void transferLayer(const ZORQIdentifier& source, int made);
  Ps_CocoonTagHandle fallBack(const ZORQIdentifier& body);
  static void deleteBodies(const ZORQDynamicArray<Ps_BodyTag*>& bodies);

  ZORQBRepExporter* exporter_;
  ZORQDefaultBRepImporter* importer_;
  Gk_ImportContext* context_;
  ZORQAttributeExporter* attributes_ = nullptr;
  ZORQGenericLayerImporter* layers_;
  int next_ = 0;
  ZORQDynamicArray<ZORQIdentifier> openCoedges_;
  IndexMap shells_, faces_, loops_, edges_, vertices_;
};

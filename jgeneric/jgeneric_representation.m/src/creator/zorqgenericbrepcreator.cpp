/*
 * Walks the source topology from shell down to vertex and writes it into flat lists: class codes
 * by index, and parent, child and sense by relation. Each entity takes its index before its
 * children are visited, and all kinds draw from one counter that grows together with the class
 * list. Coedges without a partner are collected while loops are registered. Closing the boundaries
 * drains that collection and appends faces and loops to the same lists, so registration has to be
 * complete by then.
 */
#include "creator/zorqgenericbrepcreator.h"

#include "jmil/types.h"
#include "zorqbrepexporter.h"
#include "zorqdefaultbrepimporter.h"

ZORQGenericBRepCreator::ZORQGenericBRepCreator(ZORQIdentifier, ZORQBRepExporter* exporter,
                                               ZORQDefaultBRepImporter* importer, Gk_ImportContext* context,
                                               ZORQGenericLayerImporter* layers)
    : exporter_(exporter), importer_(importer), context_(context), layers_(layers) {
  cocoon = Ps_CocoonTagHandle(new Ps_CocoonTag);
  if (exporter_) exporter_->GetAttributeExporter(attributes_);
}

ZORQGenericBRepCreator::ZORQGenericBRepCreator(const Ps_CocoonTagHandle& seed, ZORQBRepExporter* exporter,
                                               ZORQDefaultBRepImporter* importer, Gk_ImportContext* context,
                                               ZORQGenericLayerImporter* layers)
    : exporter_(exporter), importer_(importer), context_(context), layers_(layers) {
  cocoon = Ps_CocoonTagHandle(new Ps_CocoonTag);
  // An invalid seed ends here, before the attribute exporter is fetched, so the creator has an
  // empty cocoon and no attribute exporter.
  if (!seed.IsValid()) return;
  if (exporter_) exporter_->GetAttributeExporter(attributes_);
  for (Ps_BodyTag* body : seed->extractSolids())
    if (body) cocoon->insertSolids(body);
}

ZORQGenericBRepCreator::~ZORQGenericBRepCreator() {
  exporter_ = nullptr;
  importer_ = nullptr;
  context_ = nullptr;
  attributes_ = nullptr;
  layers_ = nullptr;
}

// The index returned is the position of the code in the class list, so both must advance together.
int ZORQGenericBRepCreator::appendEntity(int code) {
  classes.add(code);
  return next_++;
}

bool ZORQGenericBRepCreator::take(IndexMap& map, const ZORQIdentifier& key, int code) {
  // An empty identifier is an unanswered query, not an entity.
  if (!key.IsValid() || !map.addNextIndex(key, next_)) return false;
  // Added only once the map has accepted the key; a code added for a duplicate would shift the
  // class of every later index.
  classes.add(code);
  return true;
}

// Entry k of the three lists describes one relation. closeChain relies on this when it finds a
// position among the children and reads the parent there.
void ZORQGenericBRepCreator::relate(int parent, int child, ZORQMILTplgySenseEnm sense) {
  parents.add(parent);
  children.add(child);
  senses.add(sense);
}

void ZORQGenericBRepCreator::AddRelation(int parent, int child) { relate(parent, child, ZORQMIL_SENSE_NONE); }

bool ZORQGenericBRepCreator::RegisterShell(const ZORQIdentifier& shell) {
  if (!exporter_ || !take(shells_, shell, ZORQMIL_CLASS_SHELL)) return false;
  const int index = GetShellIndex(shell);
  int count = 0;
  exporter_->GetNumberOfFacesFromShell(shell, count);
  for (int i = 0; i < count; ++i) {
    ZORQIdentifier face;
    exporter_->GetFaceFromShellAt(shell, i, face);
    // A face that is already registered gets no second relation and stays with the shell that
    // named it first.
    if (RegisterFace(face)) AddRelation(index, GetFaceIndex(face));
  }
  return true;
}

bool ZORQGenericBRepCreator::RegisterFace(const ZORQIdentifier& face) {
  if (!exporter_ || !take(faces_, face, ZORQMIL_CLASS_FACE)) return false;
  const int index = GetFaceIndex(face);
  int count = 0;
  exporter_->GetNumberOfLoopsFromFace(face, count);
  for (int i = 0; i < count; ++i) {
    ZORQIdentifier loop;
    exporter_->GetLoopFromFaceAt(face, i, loop);
    if (RegisterLoop(loop)) AddRelation(index, GetLoopIndex(loop));
  }
  return true;
}

// A coedge that names itself as partner counts as open, as does one for which the exporter gives
// none.
bool ZORQGenericBRepCreator::isOpen(const ZORQIdentifier& coedge) {
  ZORQIdentifier partner;
  exporter_->GetCoedgePartner(coedge, partner);
  return !partner.IsValid() || partner == coedge;
}

bool ZORQGenericBRepCreator::RegisterLoop(const ZORQIdentifier& loop) {
  if (!exporter_ || !take(loops_, loop, ZORQMIL_CLASS_LOOP)) return false;
  const int index = GetLoopIndex(loop);
  bool degenerate = false;
  exporter_->IsLoopDegenerate(loop, degenerate);
  if (degenerate) {
    ZORQIdentifier vertex;
    // A degenerate loop has no edges and relates straight to its vertex.
    exporter_->GetVertexFromDegenerateLoop(loop, vertex);
    if (RegisterVertex(vertex)) AddRelation(index, GetVertexIndex(vertex));
    return true;
  }
  int count = 0;
  exporter_->GetNumberOfCoedgesFromLoop(loop, count);
  for (int i = 0; i < count; ++i) {
    ZORQIdentifier coedge, edge;
    exporter_->GetCoedgeFromLoopAt(loop, i, coedge);
    exporter_->GetEdgeFromCoedge(coedge, edge);
    if (isOpen(coedge)) openCoedges_.add(coedge);
    // The result is ignored on purpose: the second coedge of a shared edge finds it registered,
    // yet its loop still needs a relation of its own. An edge between two faces thus appears twice
    // among the children, once for each loop.
    RegisterEdge(edge);
    bool along = true;
    exporter_->GetCoedgeEdgeOrientation(coedge, along);
    relate(index, GetEdgeIndex(edge), along ? ZORQMIL_SENSE_ALONG : ZORQMIL_SENSE_AGAINST);
  }
  return true;
}

bool ZORQGenericBRepCreator::RegisterEdge(const ZORQIdentifier& edge) {
  if (!exporter_ || !take(edges_, edge, ZORQMIL_CLASS_EDGE)) return false;
  const int index = GetEdgeIndex(edge);
  ZORQIdentifier start, end;
  exporter_->GetEdgeStartVertex(edge, start);
  if (RegisterVertex(start)) AddRelation(index, GetVertexIndex(start));
  exporter_->GetEdgeEndVertex(edge, end);
  // A closed edge names its one vertex twice, and relates to it once.
  if (end != start && RegisterVertex(end)) AddRelation(index, GetVertexIndex(end));
  return true;
}

// Unlike the other registrations, a repeated vertex answers true, because every further edge that
// meets it must still get its relation.
bool ZORQGenericBRepCreator::RegisterVertex(const ZORQIdentifier& vertex) {
  if (!vertex.IsValid()) return false;
  take(vertices_, vertex, ZORQMIL_CLASS_VERTEX);
  return true;
}

// The answer turns false once getFacesToDelete has emptied the list, so it has to be asked before.
bool ZORQGenericBRepCreator::isSheet() { return !openCoedges_.isEmpty(); }

// Steps backwards along the boundary: it looks through all edges at the coedge's start vertex and
// returns the first open coedge that ends there.
ZORQIdentifier ZORQGenericBRepCreator::findNextOpenCoedge(const ZORQIdentifier& coedge) {
  if (!exporter_ || !importer_) return ZORQIdentifier();
  ZORQIdentifier start;
  importer_->GetCoedgeStartVertex(exporter_, coedge, start);
  if (!start.IsValid()) return ZORQIdentifier();
  int edgeCount = 0;
  exporter_->GetNumberOfEdgesFromVertex(start, edgeCount);
  for (int e = 0; e < edgeCount; ++e) {
    ZORQIdentifier edge;
    exporter_->GetEdgeFromVertexAt(start, e, edge);
    int coedgeCount = 0;
    exporter_->GetNumberOfCoedgesFromEdge(edge, coedgeCount);
    for (int c = 0; c < coedgeCount; ++c) {
      ZORQIdentifier candidate, end;
      exporter_->GetCoedgeFromEdgeAt(edge, c, candidate);
      // Without the first test, the coedge of a closed edge, which starts and ends at one vertex,
      // would find itself.
      if (candidate == coedge || !isOpen(candidate)) continue;
      importer_->GetCoedgeEndVertex(exporter_, candidate, end);
      if (end == start) return candidate;
    }
  }
  return ZORQIdentifier();
}

ZORQDynamicArray<int> ZORQGenericBRepCreator::getFacesToDelete() {
  ZORQDynamicArray<int> closingFaces;
  while (!openCoedges_.isEmpty()) {
    ZORQIdentifier cur = openCoedges_[0], startEdge;
    exporter_->GetEdgeFromCoedge(cur, startEdge);
    ZORQDynamicArray<ZORQIdentifier> chain;
    ZORQDynamicArray<bool> reversed;
    // Collects one boundary against the direction of its coedges. For a square with open coedges
    // AB, BC, CD and DA, starting at AB, the chain is AB, DA, CD, BC. Run the other way round,
    // these edges go B to A, A to D, D to C and C to B, which is already the order of a connected
    // closing loop.
    for (;;) {
      ZORQIdentifier edge;
      exporter_->GetEdgeFromCoedge(cur, edge);
      bool along = false;
      exporter_->GetCoedgeEdgeOrientation(cur, along);
      chain.add(edge);
      reversed.add(!along);
      // Each pass takes at least one coedge off the list, so the outer loop ends, and a chain that
      // comes back to its start finds that coedge no longer waiting.
      openCoedges_.remove(cur);
      if (openCoedges_.isEmpty()) break;
      // Only a coedge still waiting joins the chain: one of another creator, or one already closed, would
      // give the closing loop an edge it does not know or a third fin.
      const ZORQIdentifier next = findNextOpenCoedge(cur);
      if (!next.IsValid() || !openCoedges_.contains(next)) break;
      // The coedge reached is the chain's last even when its edge closes the boundary: its face names the
      // shell of the closing face.
      cur = next;
      ZORQIdentifier nextEdge;
      exporter_->GetEdgeFromCoedge(cur, nextEdge);
      if (!nextEdge.IsValid() || nextEdge == startEdge) break;
    }
    closeChain(chain, reversed, cur, closingFaces);
  }
  return closingFaces;
}

// The closing face joins the shell of the face that the chain's last coedge bounds; its loop runs the chain
// edges the other way round from the open fins.
void ZORQGenericBRepCreator::closeChain(const ZORQDynamicArray<ZORQIdentifier>& edges,
                                        const ZORQDynamicArray<bool>& reversed, const ZORQIdentifier& last,
                                        ZORQDynamicArray<int>& closingFaces) {
  const int face = appendEntity(ZORQMIL_CLASS_FACE);
  closingFaces.add(face);
  ZORQIdentifier loop, owner;
  exporter_->GetLoopFromCoedge(last, loop);
  exporter_->GetFaceFromLoop(loop, owner);
  const int ownerIndex = GetFaceIndex(owner);
  if (ownerIndex < 0) return;
  // The position of the owner face among the children is also the position of its shell among the
  // parents.
  const int relation = children.find(ownerIndex);
  if (relation < 0) return;
  AddRelation(parents[relation], face);
  const int closingLoop = appendEntity(ZORQMIL_CLASS_LOOP);
  AddRelation(face, closingLoop);
  // A fin that runs along its edge has reversed false and gives the closing loop the sense
  // against, so the two fins on the edge run in opposite directions.
  for (int k = 0; k < edges.count(); ++k)
    relate(closingLoop, GetEdgeIndex(edges[k]), reversed[k] ? ZORQMIL_SENSE_ALONG : ZORQMIL_SENSE_AGAINST);
}

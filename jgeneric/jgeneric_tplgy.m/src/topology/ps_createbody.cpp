/*
 * Describes a body as tables and has the kernel build it. An entity is an index into classes, and
 * parents, children and senses are parallel arrays in which one position is one relation.
 * cnsrtctBody hands the tables to the kernel and the resulting body to the cocoon, while
 * rectifyTopology edits them, merging a doubled edge and closing open edges with extra faces.
 * Edits have to keep the three relation arrays equally long and renumber indexes when an entry
 * goes. resolveContainment works apart from the tables, on finished bodies.
 */
#include "topology/ps_createbody.h"

#include <algorithm>

#include "jmil/build.h"
#include "jmil/edit.h"
#include "jmil/topology.h"
#include "postprocessing/ps_containmenttree.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_taglist.h"
#include "zorqstreamformatter.h"

namespace {

// Below any valid index, so a marked parent is neither mistaken for an entity nor shifted by the
// renumbering.
constexpr int Removed = -1;

ZORQDynamicArray<int> indexesOf(const ZORQDynamicArray<int>& classes, int code) {
  ZORQDynamicArray<int> indexes;
  for (int i = 0; i < classes.count(); ++i)
    if (classes[i] == code) indexes.add(i);
  return indexes;
}

ZORQMILTplgySenseEnm reversed(ZORQMILTplgySenseEnm sense) {
  return sense == ZORQMIL_SENSE_ALONG ? ZORQMIL_SENSE_AGAINST : ZORQMIL_SENSE_ALONG;
}

// Taken by value because both are sorted here; the callers' order stays as it was.
bool sameVertices(ZORQDynamicArray<int> a, ZORQDynamicArray<int> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

ZORQMILTag Ps_CreateBody::create(Creation creation, bool& created) {
  // One tag per entry of classes, in the same order, so an index into classes also finds the
  // kernel entity once create has run.
  tags = ZORQDynamicArray<int>(classes.count(), ZORQMIL_NO_TAG);
  ZORQMILTag body = ZORQMIL_NO_TAG;
  ZORQMILBodyFaultsEnm fault = ZORQMIL_BODYFAULT_GOOD;
  int faultIndex = -1;
  const ZORQMILResult result = creation(classes.count(), classes.data(), parents.count(), parents.data(),
                                        children.data(), senses.data(), &body, tags.data(), &fault, &faultIndex);
  Gk_ErrMgr::checkAbort();
  // The kernel can answer OK and still report a fault in the topology, so both have to be good.
  created = result == ZORQMIL_OK && fault == ZORQMIL_BODYFAULT_GOOD;
  if (!created) Ps_Assert();
  return body;
}

bool Ps_CreateBody::cnsrtctBody() {
  bool created = false;
  ZORQMILTag body = ZORQMIL_NO_TAG;
  if (!isSheet()) {
    body = create(ZORQMILCreateSolidTplgy, created);
  } else {
    // These are indexes into classes; they become kernel faces through tags, which create fills,
    // so the deletion has to wait for a successful creation.
    const ZORQDynamicArray<int> closingFaces = getFacesToDelete();
    body = create(ZORQMILCreateSheetTplgy, created);
    if (created)
      for (int face : closingFaces) PS_CALL(ZORQMILFaceDeleteFromSheetBody, tags[face]);
  }
  if (body == ZORQMIL_NO_TAG) return false;
  if (!cocoon.IsValid()) {
    Ps_Assert();
    return false;
  }
  cocoon->insertSolids(Ps_AsTag<Ps_BodyTag>(body));
  return true;
}

ZORQDynamicArray<int> Ps_CreateBody::childrenOf(int parent) const {
  ZORQDynamicArray<int> found;
  for (int r = 0; r < parents.count(); ++r)
    if (parents[r] == parent) found.add(children[r]);
  return found;
}

bool Ps_CreateBody::are_edges_open_equal(const int& first, const int& second) const {
  const ZORQDynamicArray<int> a = childrenOf(first), b = childrenOf(second);
  // An edge with fewer than two vertex relations, such as a closed one, does not match. Edges with
  // vertices 4, 5 and 5, 4 do, as the order is ignored.
  return a.count() == 2 && b.count() == 2 && sameVertices(a, b);
}

void Ps_CreateBody::relate(int parent, int child, ZORQMILTplgySenseEnm sense) {
  parents.add(parent);
  children.add(child);
  senses.add(sense);
}

// Takes the entry out of classes and renumbers the relations past it; its own relations as a parent go.
void Ps_CreateBody::removeEntry(int entry) {
  classes[entry] = Removed;
  for (int r = 0; r < parents.count(); ++r) {
    // With entry 5 removed, parent 7 becomes 6, 3 stays and 5 is marked. A child equal to the
    // entry is left alone, so relations that use it as a child must be redirected before the call.
    if (parents[r] == entry) parents[r] = Removed;
    if (parents[r] > entry) --parents[r];
    if (children[r] > entry) --children[r];
  }
  classes.removeAt(entry);
  removed = 1;
  removedIndex = entry;
  // Runs backwards, so that removing a relation does not shift those still to be looked at.
  for (int r = parents.count() - 1; r >= 0; --r) {
    if (parents[r] != Removed) continue;
    parents.removeAt(r);
    children.removeAt(r);
    senses.removeAt(r);
  }
}

int Ps_CreateBody::rectifyTopology(ZORQDynamicArray<int>& faces) {
  const ZORQDynamicArray<int> edges = indexesOf(classes, ZORQMIL_CLASS_EDGE);
  int pairs = 0, kept = 0, duplicate = 0;
  for (int a = 0; a < edges.count(); ++a)
    for (int b = a + 1; b < edges.count(); ++b)
      if (are_edges_open_equal(edges[a], edges[b])) {
        ++pairs;
        kept = edges[a];
        duplicate = edges[b];
      }
  // Three edges over the same two vertices make three pairs and are left alone, as are two
  // separate pairs; the tables and faces are then unchanged.
  if (pairs != 1) return 0;

  // The duplicate's coedge runs the other way round from the kept edge's.
  ZORQMILTplgySenseEnm moved = ZORQMIL_SENSE_ALONG;
  for (int r = 0; r < children.count(); ++r)
    if (children[r] == kept && senses[r] == ZORQMIL_SENSE_ALONG) moved = ZORQMIL_SENSE_AGAINST;
  for (int r = 0; r < children.count(); ++r)
    if (children[r] == duplicate) {
      children[r] = kept;
      senses[r] = moved;
    }
  removeEntry(duplicate);

  const ZORQDynamicArray<int> shells = indexesOf(classes, ZORQMIL_CLASS_SHELL);
  const int shell = shells.isEmpty() ? 0 : shells.last();
  // The edge list is made after removeEntry has renumbered, and once for the whole loop. Faces and
  // loops are only appended below, so its indexes stay valid.
  for (int edge : indexesOf(classes, ZORQMIL_CLASS_EDGE)) {
    int uses = 0, coedge = 0;
    for (int r = 0; r < children.count(); ++r)
      if (children[r] == edge) {
        ++uses;
        coedge = r;
      }
    // An edge used once lies on an open border. It gets a face with a loop of that edge alone, run
    // in the opposite sense. With 12 entries the face becomes 12 and its loop 13.
    if (uses != 1) continue;
    const ZORQMILTplgySenseEnm sense = senses[coedge];
    const int face = classes.count();
    classes.add(ZORQMIL_CLASS_FACE);
    faces.add(face);
    classes.add(ZORQMIL_CLASS_LOOP);
    relate(shell, face, ZORQMIL_SENSE_NONE);
    relate(face, face + 1, ZORQMIL_SENSE_NONE);
    relate(face + 1, edge, reversed(sense));
  }
  return 1;
}

void Ps_CreateBody::dump(ZORQStreamFormatter& out) const {
  out << " Classes" << ZORQStreamFormatter::endl << "  ";
  for (int code : classes) out << code << " ";
  out << ZORQStreamFormatter::endl << "Relations" << ZORQStreamFormatter::endl;
  for (int r = 0; r < parents.count(); ++r)
    out << "  " << classes[parents[r]] << "(" << parents[r] << ")"
        << " -> " << classes[children[r]] << "(" << children[r] << "), sense " << static_cast<int>(senses[r])
        << ZORQStreamFormatter::endl;
}

ZORQDynamicArray<Ps_BodyTag*> Ps_CreateBody::resolveContainment(ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  if (bodies.count() <= 1) return bodies;
  ZORQDynamicArray<int> solids;
  ZORQDynamicArray<Ps_BodyTag*> others;
  for (Ps_BodyTag* body : bodies) {
    // Starts as a point body, so a query that sets nothing puts the body among the others, which
    // pass through untouched.
    ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
    ZORQMILBodyGetType(Ps_TagOf(body), &type);
    if (type == ZORQMIL_BODY_SOLID)
      solids.add(Ps_TagOf(body));
    else
      others.add(body);
  }
  ZORQDynamicArray<Ps_BodyTag*> result = Ps_AsTags<Ps_BodyTag>(Ps_ContainmentTree::resolveSolids(solids));
  // The others follow the resolved solids, so the order of the input is not kept.
  for (Ps_BodyTag* other : others) result.add(other);
  return result;
}

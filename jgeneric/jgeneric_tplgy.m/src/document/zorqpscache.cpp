/*
 * Reads the topology of a body or a shell from the kernel and sorts it into the lists that the
 * getters answer from. For a body, its type decides which regions and shells are kept and which of
 * three lists takes the vertices, while edges are split by whether they are wire edges. Body lists
 * are appended in the kernel's order, so a second fill of the same entry would list elements
 * twice. Shell lists are merged in sorted order without duplicates.
 */
#include "document/zorqpscache.h"

#include <algorithm>

#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_entitytag.h"
#include "zorqhashlist.h"

namespace {

using Tags = Ps_KernelArray<ZORQMILTag>;

int bodyType(ZORQMILTag body) {
  ZORQMILBodyTypeEnm type = static_cast<ZORQMILBodyTypeEnm>(-1);
  PS_CALL(ZORQMILBodyGetType, body, &type);
  return type;
}

bool isVertexBody(int type) { return type == ZORQMIL_BODY_POINT || type == ZORQMIL_BODY_ACORN; }
bool hasWireFrame(int type) { return type == ZORQMIL_BODY_WIRE || type == ZORQMIL_BODY_GENERAL; }

bool isSolidRegion(ZORQMILTag region) {
  // Starts as true, so a region counts as solid unless the kernel says otherwise.
  bool solid = true;
  PS_CALL(ZORQMILRegionIsSolid, region, &solid);
  return solid;
}

// A shell whose sign the kernel cannot tell is left out.
bool isExportedSheetShell(ZORQMILTag shell) {
  int sign = -1;
  if (ZORQMILShellGetSign(shell, &sign) != ZORQMIL_OK) return false;
  return sign == ZORQMIL_SHELLSIGN_FRONT || sign == ZORQMIL_SHELLSIGN_OPEN;
}

bool holdsWireEdges(ZORQMILTag shell) {
  int type = -1;
  ZORQMILShellGetType(shell, &type);
  return type == ZORQMIL_SHELL_WIRES || type == ZORQMIL_SHELL_MIXED;
}

// Each tag of the kernel's list once, ascending by tag value.
template <class Tag>
void addSortedUnique(const Tags& tags, ZORQDynamicArray<Tag*>& list) {
  // Tags 40, 12, 40 end up as 12, 40. The order of the hash list is not relied on: each element
  // goes in at its lower bound, and one that is already there is skipped.
  ZORQHashList<int> unique(17);
  for (ZORQMILTag tag : tags) unique.add(tag);
  for (int tag : unique) {
    Tag* const element = Ps_AsTag<Tag>(tag);
    Tag** const at = std::lower_bound(list.begin(), list.end(), element);
    if (at != list.end() && *at == element) continue;
    list.insertAt(static_cast<int>(at - list.begin()), element);
  }
}

}  // namespace

void ZORQPSBodyCache::fill(Ps_BodyTag* body) {
  const ZORQMILTag tag = Ps_TagOf(body);
  if (tag == ZORQMIL_NO_TAG) return;
  const int type = bodyType(tag);
  Tags regions, shells, faces, edges, vertices;
  PS_CALL(ZORQMILBodyGetLumps, tag, regions.count(), regions.data());
  PS_CALL(ZORQMILBodyGetShells, tag, shells.count(), shells.data());
  PS_CALL(ZORQMILBodyGetFaces, tag, faces.count(), faces.data());
  PS_CALL(ZORQMILBodyGetEdges, tag, edges.count(), edges.data());
  PS_CALL(ZORQMILBodyGetVertices, tag, vertices.count(), vertices.data());

  if (!isVertexBody(type)) {
    // A general body passes both this test and the wire-frame test below, so it can yield lumps
    // and wire-frame shells together. A sheet yields its first region without the solid test.
    if (type == ZORQMIL_BODY_SOLID || type == ZORQMIL_BODY_GENERAL)
      for (ZORQMILTag region : regions)
        if (isSolidRegion(region)) lumps_.add(Ps_AsTag<Ps_LumpTag>(region));
    if (type == ZORQMIL_BODY_SHEET && !regions.empty()) {
      lumps_.add(Ps_AsTag<Ps_LumpTag>(regions[0]));
      for (ZORQMILTag shell : shells)
        if (isExportedSheetShell(shell)) shells_.add(Ps_AsTag<Ps_ShellTag>(shell));
    }
    if (hasWireFrame(type))
      for (ZORQMILTag shell : shells)
        if (holdsWireEdges(shell)) wireFrameShells_.add(Ps_AsTag<Ps_ShellTag>(shell));
  }
  for (ZORQMILTag face : faces) faces_.add(Ps_AsTag<Ps_FaceTag>(face));
  for (ZORQMILTag edge : edges) {
    Ps_EdgeTag* const element = Ps_AsTag<Ps_EdgeTag>(edge);
    (element->isWire() ? wireEdges_ : edges_).add(element);
  }
  for (ZORQMILTag vertex : vertices) addVertex(type, vertex);
}

// The type of the body picks the list, not the place of the vertex in it: in a general body a
// vertex of a solid region also goes to wireVertices_.
void ZORQPSBodyCache::addVertex(int type, int vertex) {
  Ps_VertexTag* const element = Ps_AsTag<Ps_VertexTag>(vertex);
  if (isVertexBody(type))
    dotVertices_.add(element);
  else if (hasWireFrame(type))
    wireVertices_.add(element);
  else
    solidAndSheetVertices_.add(element);
}

void ZORQPSShellCache::fill(Ps_ShellTag* shell) {
  const ZORQMILTag tag = Ps_TagOf(shell);
  if (tag == ZORQMIL_NO_TAG) return;
  {
    Tags faces;
    Ps_KernelArray<bool, Ps_KernelRelease::Flags> senses;
    // The senses come with the faces but are not kept; a face that the kernel lists once for each
    // sense is stored once.
    PS_CALL(ZORQMILGetFacesFromShell, tag, faces.count(), faces.data(), senses.data());
    addSortedUnique(faces, faces_);
  }
  Tags wireEdges;
  PS_CALL(ZORQMILShellGetWireEdges, tag, wireEdges.count(), wireEdges.data());
  addSortedUnique(wireEdges, wireEdges_);
}

/*
 * Answers what a body is and what it holds, and derives a tolerance from its edges. Most count and
 * indexed getters pass through countOf and entryOf, which take a BodyList record pairing the
 * cached answer with the kernel list for one kind of entity. Lumps have their own path, because
 * what counts as one depends on the body's type. An uncached count and an uncached lookup each
 * build a fresh list, so indexes hold only while the topology stays unchanged between the calls.
 */
#include "topology/ps_bodytag.h"

#include <cmath>

#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "document/zorqpscachemap.h"
#include "jmil/topology.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_lumptag.h"
#include "topology/ps_shelltag.h"
#include "topology/ps_taglist.h"
#include "topology/ps_vertextag.h"

namespace {

// Edges shorter than this, end to end, ask for the finer topology tolerance.
constexpr double ShortEdge = 1e-5;
constexpr double CoarseTolerance = 1e-5;
// Just above 1e-6, so that a comparison with 1e-6 itself never decides between the two.
const double FineTolerance = std::nextafter(1e-6, 1.0);

// The map is keyed by non-const pointers, which is the sole reason for the cast. Null means the
// body is not cached, and callers then turn to the kernel.
const ZORQPSBodyCache* cacheOf(const Ps_BodyTag* body) {
  return Ps_DocumentTag::bodyCacheMap.find(const_cast<Ps_BodyTag*>(body));
}

// One list question of a body: the cache entry's answers, and the list the kernel gives when the body is
// not cached.
template <class Tag>
struct BodyList {
  // The three members must speak of the same list in the same sense; otherwise a count taken from
  // one would not bound the indexes of another.
  int (ZORQPSBodyCache::*cachedCount)() const;
  Tag* (ZORQPSBodyCache::*cachedAt)(int) const;
  ZORQDynamicArray<Tag*> (*uncached)(const Ps_BodyTag*);
};

template <class Tag>
int countOf(const Ps_BodyTag* body, const BodyList<Tag>& list) {
  if (const ZORQPSBodyCache* cache = cacheOf(body)) return (cache->*list.cachedCount)();
  return list.uncached(body).count();
}

// The cache gets the index as it is, while the kernel list is read through Ps_TagAt, which deals
// with indexes outside it.
template <class Tag>
Tag* entryOf(const Ps_BodyTag* body, const BodyList<Tag>& list, int index) {
  if (const ZORQPSBodyCache* cache = cacheOf(body)) return (cache->*list.cachedAt)(index);
  return Ps_TagAt(list.uncached(body), index);
}

// The body's list when it has the type, else nothing.
template <class Tag>
ZORQDynamicArray<Tag*> onlyFor(const Ps_BodyTag* body, int type, ZORQDynamicArray<Tag*> (*list)(const Ps_BodyTag*)) {
  // The type is checked first, so a body of another type costs no list query.
  return body->getBodyType() == type ? list(body) : ZORQDynamicArray<Tag*>();
}

// Plain functions around the list getters, because BodyList holds an ordinary function pointer and
// not a pointer to a member of the body.
ZORQDynamicArray<Ps_FaceTag*> kernelFaces(const Ps_BodyTag* body) { return body->getFaces(); }
ZORQDynamicArray<Ps_EdgeTag*> kernelEdges(const Ps_BodyTag* body) { return body->getEdges(); }
ZORQDynamicArray<Ps_EdgeTag*> kernelWireEdges(const Ps_BodyTag* body) { return body->getWireEdges(); }
ZORQDynamicArray<Ps_VertexTag*> kernelDotVertices(const Ps_BodyTag* body) { return body->getDotVertices(); }
// Does not check the type itself; kernelShells adds the restriction to sheets.
ZORQDynamicArray<Ps_ShellTag*> sheetShells(const Ps_BodyTag* body) {
  return PS_LIST(Ps_ShellTag, ZORQMILBodyGetShells, Ps_TagOf(body));
}
ZORQDynamicArray<Ps_ShellTag*> kernelShells(const Ps_BodyTag* body) {
  return onlyFor(body, ZORQMIL_BODY_SHEET, sheetShells);
}
// Stands in for a kernel list, so an uncached body reports zero wire-frame shells and gives null
// for an index.
ZORQDynamicArray<Ps_ShellTag*> noShells(const Ps_BodyTag*) { return {}; }

const BodyList<Ps_FaceTag> Faces{&ZORQPSBodyCache::getNumberOfFaces, &ZORQPSBodyCache::getFaceAt, kernelFaces};
const BodyList<Ps_EdgeTag> Edges{&ZORQPSBodyCache::getNumberOfEdges, &ZORQPSBodyCache::getEdgeAt, kernelEdges};
const BodyList<Ps_EdgeTag> WireEdges{&ZORQPSBodyCache::getNumberOfWireEdges, &ZORQPSBodyCache::getWireEdgeAt,
                                     kernelWireEdges};
const BodyList<Ps_ShellTag> Shells{&ZORQPSBodyCache::getNumberOfShells, &ZORQPSBodyCache::getShellAt, kernelShells};
const BodyList<Ps_ShellTag> WireFrameShells{&ZORQPSBodyCache::getNumberOfWireFrameShells,
                                            &ZORQPSBodyCache::getWireFrameShellAt, noShells};
const BodyList<Ps_VertexTag> DotVertices{&ZORQPSBodyCache::getNumberOfDotVertices, &ZORQPSBodyCache::getDotVertexAt,
                                         kernelDotVertices};

// The lumps of an uncached body by its type: the solid regions of a solid or general body, the first
// region of a sheet, none for a point body. Other bodies, and a sheet without regions, have no answer.
struct KernelLumps {
  ZORQDynamicArray<Ps_LumpTag*> lumps;
  int type = ZORQMIL_BODY_POINT;
  // Tells an empty answer from none: a point body has zero lumps and is answered, a wire body is
  // not, and the getters assert on the latter.
  bool answered = true;
};

KernelLumps kernelLumps(const Ps_BodyTag* body) {
  KernelLumps result;
  const ZORQDynamicArray<Ps_LumpTag*> regions = PS_LIST(Ps_LumpTag, ZORQMILBodyGetLumps, Ps_TagOf(body));
  result.type = body->getBodyType();
  switch (result.type) {
    case ZORQMIL_BODY_POINT: break;
    case ZORQMIL_BODY_SOLID:
    case ZORQMIL_BODY_GENERAL:
      // The void regions drop out: a simple block has its material and the outside void, which
      // makes one lump.
      result.lumps = Ps_Filtered(regions, [](Ps_LumpTag* region) { return region->isSolid(); });
      break;
    case ZORQMIL_BODY_SHEET:
      // A sheet's region is taken without asking whether it is solid, since a sheet encloses no
      // material.
      if (regions.isEmpty())
        result.answered = false;
      else
        result.lumps.add(regions[0]);
      break;
    default: result.answered = false;
  }
  return result;
}

// The straight distance between the end vertices, not the length along the curve. A long edge that
// returns to its own start vertex therefore measures 0.
double endToEnd(const Ps_EdgeTag* edge) {
  const Ps_VertexTag* start = edge->getStartVertex();
  const Ps_VertexTag* end = edge->getEndVertex();
  if (!start && !end) return 0.0;  // a ring: its ends meet
  const ZORQPoint3D a = start->getPoint(), b = end->getPoint();
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace

int Ps_BodyTag::getBodyType() const {
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
  PS_CALL(ZORQMILBodyGetType, getDef(), &type);
  return type;
}

bool Ps_BodyTag::IsTopologyBody() const {
  // Read once into a local because each getBodyType call goes to the kernel.
  const int type = getBodyType();
  return type == ZORQMIL_BODY_SOLID || type == ZORQMIL_BODY_SHEET || type == ZORQMIL_BODY_GENERAL;
}

bool Ps_BodyTag::IsWireBody() const {
  const int type = getBodyType();
  // A general body can hold both faces and wires, so it passes this test and IsTopologyBody alike.
  return type == ZORQMIL_BODY_WIRE || type == ZORQMIL_BODY_GENERAL;
}

bool Ps_BodyTag::IsVertexBody() const {
  const int type = getBodyType();
  return type == ZORQMIL_BODY_POINT || type == ZORQMIL_BODY_ACORN;
}

bool Ps_BodyTag::IsSheetBody() const {
  const ZORQPSBodyCache* cache = cacheOf(this);
  // The cache lookup and its face count come before the kernel's type query, so most bodies are
  // ruled out early.
  if (!cache || cache->getNumberOfFaces() != 1 || getBodyType() != ZORQMIL_BODY_SHEET) return false;
  bool unbounded = false;
  // Both the attribute's presence and its value count: a flag that is found but false still gives
  // false.
  return Ps_AttribTransfer::GetPlaneUnboundedness(getDef(), unbounded) && unbounded;
}

int Ps_BodyTag::getNumberOfFaces() const { return countOf(this, Faces); }
Ps_FaceTag* Ps_BodyTag::getFaceAt(int index) const { return entryOf(this, Faces, index); }
int Ps_BodyTag::getNumberOfEdges() const { return countOf(this, Edges); }
Ps_EdgeTag* Ps_BodyTag::getEdgeAt(int index) const { return entryOf(this, Edges, index); }
int Ps_BodyTag::getNumberOfWireEdges() const { return countOf(this, WireEdges); }
Ps_EdgeTag* Ps_BodyTag::getWireEdgeAt(int index) const { return entryOf(this, WireEdges, index); }
int Ps_BodyTag::getNumberOfShells() const { return countOf(this, Shells); }
Ps_ShellTag* Ps_BodyTag::getShellAt(int index) const { return entryOf(this, Shells, index); }
int Ps_BodyTag::getNumberOfWireFrameShells() const { return countOf(this, WireFrameShells); }
Ps_ShellTag* Ps_BodyTag::getWireFrameShellAt(int index) const { return entryOf(this, WireFrameShells, index); }
int Ps_BodyTag::getNumberOfDotVertices() const { return countOf(this, DotVertices); }
Ps_VertexTag* Ps_BodyTag::getDotVertexAt(int index) const { return entryOf(this, DotVertices, index); }

// The type comes from the kernel even for a cached body, while the count may come from its cache
// entry.
int Ps_BodyTag::getNumberOfTrimFaces() const { return getBodyType() == ZORQMIL_BODY_SHEET ? getNumberOfFaces() : 0; }

Ps_FaceTag* Ps_BodyTag::getTrimFaceAt(int index) const {
  return getBodyType() == ZORQMIL_BODY_SHEET ? getFaceAt(index) : nullptr;
}

int Ps_BodyTag::getNumberOfLumps() const {
  if (const ZORQPSBodyCache* cache = cacheOf(this)) return cache->getNumberOfLumps();
  const KernelLumps lumps = kernelLumps(this);
  if (!lumps.answered) Ps_Assert();
  return lumps.lumps.count();
}

Ps_LumpTag* Ps_BodyTag::getLumpAt(int index) const {
  if (const ZORQPSBodyCache* cache = cacheOf(this)) return cache->getLumpAt(index);
  const KernelLumps lumps = kernelLumps(this);
  // The index is not looked at for a sheet, so 0 and 5 give the same lump.
  if (lumps.type == ZORQMIL_BODY_SHEET && lumps.answered) return lumps.lumps[0];
  Ps_LumpTag* lump = Ps_TagAt(lumps.lumps, index);
  // For an uncached solid an index past the end raises the assertion, as does a type without an
  // answer; a point body just gives null.
  if (!lump && lumps.type != ZORQMIL_BODY_POINT) Ps_Assert();
  return lump;
}

ZORQDynamicArray<Ps_FaceTag*> Ps_BodyTag::getFaces() const {
  return PS_LIST(Ps_FaceTag, ZORQMILBodyGetFaces, getDef());
}

ZORQDynamicArray<Ps_FaceTag*> Ps_BodyTag::getTrimFaces() const {
  return onlyFor(this, ZORQMIL_BODY_SHEET, kernelFaces);
}

// Together with getWireEdges this divides the kernel's edge list by isWire, so each edge is in
// exactly one of the two, in kernel order.
ZORQDynamicArray<Ps_EdgeTag*> Ps_BodyTag::getEdges() const {
  return Ps_Filtered(PS_LIST(Ps_EdgeTag, ZORQMILBodyGetEdges, getDef()),
                     [](Ps_EdgeTag* edge) { return !edge->isWire(); });
}

ZORQDynamicArray<Ps_EdgeTag*> Ps_BodyTag::getWireEdges() const {
  return Ps_Filtered(PS_LIST(Ps_EdgeTag, ZORQMILBodyGetEdges, getDef()),
                     [](Ps_EdgeTag* edge) { return edge->isWire(); });
}

ZORQDynamicArray<Ps_VertexTag*> Ps_BodyTag::getDotVertices() const {
  // The other kind of vertex body also gets an empty list here, although IsVertexBody accepts it.
  if (getBodyType() != ZORQMIL_BODY_POINT) return {};
  Ps_KernelArray<ZORQMILTag> vertices;
  ZORQMILBodyGetVertices(getDef(), vertices.count(), vertices.data());
  return Ps_AsTags<Ps_VertexTag>(vertices);
}

double Ps_BodyTag::getTopologyTolerance() const {
  // Stops at the first short edge. Ends 5e-6 apart give the fine tolerance, and so does a ring
  // edge, whose distance is 0. Wire edges are not considered, and a body without face-bounding
  // edges keeps the coarse value.
  for (const Ps_EdgeTag* edge : getEdges())
    if (endToEnd(edge) < ShortEdge) return FineTolerance;
  return CoarseTolerance;
}

/*
 * Keeps the collected parameter curves in four parallel arrays: one index into pcurves, domains,
 * loopIds and trimFlags describes one curve, so the code here adds, removes and reverses entries
 * in all four together. The curves are plain integer tags that do not track their owner, so
 * copying, assignment and destruction are written out by hand. The ladder climb and the corner
 * repair read the arrays by that shared index.
 */
#include "sheet/ps_sheetbody.h"

#include <algorithm>

#include "jmil/entity.h"
#include "session/ps_guardedcall.h"
#include "sheet/ps_sheetkernel.h"
#include "zorqhashlist.h"

namespace {

// Copies of the curves, so that each object deletes only its own.
ZORQDynamicArray<int> copiesOf(const ZORQDynamicArray<int>& curves) {
  ZORQDynamicArray<int> copies;
  for (int curve : curves) {
    int copy = 0;
    PS_CALL(ZORQMILCopyEntity, curve, &copy);
    // Added whatever the call returned, so each copy keeps the index of its source and still
    // matches its domain, loop id and flag.
    copies.add(copy);
  }
  return copies;
}

template <class T>
void reverse(ZORQDynamicArray<T>& items) {
  std::reverse(items.begin(), items.end());
}

}  // namespace

Ps_SheetBody::Ps_SheetBody(Gk_ImportContext* context) : trimContext(context) {}

Ps_SheetBody::Ps_SheetBody(int onSurface, bool sense, ZORQDynamicArray<int> curves,
                           ZORQDynamicArray<ZORQMILDomain> curveDomains, ZORQDynamicArray<int> loops,
                           ZORQDynamicArray<int> flags, Ps_TrimImportContext context)
    : surface(onSurface),
      surfaceSense(sense),
      loopIds(loops),
      trimFlags(flags),
      pcurves(curves),
      domains(curveDomains),
      trimContext(context) {}

// Only the collected curves are duplicated; body, bodies and surface name the same objects as in
// the source, and the destructor deletes none of them.
Ps_SheetBody::Ps_SheetBody(const Ps_SheetBody& other)
    : body(other.body),
      bodies(other.bodies),
      surface(other.surface),
      surfaceSense(other.surfaceSense),
      loopIds(other.loopIds),
      loopCount(other.loopCount),
      trimFlags(other.trimFlags),
      pcurves(copiesOf(other.pcurves)),
      domains(other.domains),
      geometryPreference(other.geometryPreference),
      curveCounter(other.curveCounter),
      trimContext(other.trimContext),
      edgePCurves(other.edgePCurves),
      pcurveMap(other.pcurveMap),
      edgeCurveFailed(other.edgeCurveFailed),
      exporter(other.exporter),
      importedFace(other.importedFace) {}

Ps_SheetBody& Ps_SheetBody::operator=(const Ps_SheetBody& other) {
  // Without this test a self-assignment would replace the curves by fresh copies and delete the
  // old tags.
  if (this == &other) return *this;
  Ps_SheetBody copy(other);
  std::swap(pcurves, copy.pcurves);  // the copy's destructor deletes the curves held until now
  body = other.body;
  bodies = other.bodies;
  surface = other.surface;
  surfaceSense = other.surfaceSense;
  loopIds = other.loopIds;
  loopCount = other.loopCount;
  trimFlags = other.trimFlags;
  domains = other.domains;
  geometryPreference = other.geometryPreference;
  curveCounter = other.curveCounter;
  trimContext = other.trimContext;
  edgePCurves = other.edgePCurves;
  pcurveMap = other.pcurveMap;
  edgeCurveFailed = other.edgeCurveFailed;
  exporter = other.exporter;
  importedFace = other.importedFace;
  return *this;
}

Ps_SheetBody::~Ps_SheetBody() {
  if (!pcurves.isEmpty()) PS_CALL(ZORQMILDeleteEntity, pcurves.count(), pcurves.data());
  exporter = nullptr;
  importedFace = nullptr;
}

void Ps_SheetBody::cleanPCurs() {
  if (pcurves.isEmpty()) return;
  int copy = 0;
  // If the copy fails, the present surface tag stays in use.
  if (PS_CALL(ZORQMILCopyEntity, surface, &copy) == ZORQMIL_OK) surface = copy;
  PS_CALL(ZORQMILDeleteEntity, pcurves.count(), pcurves.data());
  pcurves.clear();
  domains.clear();
  loopIds.clear();
  trimFlags.clear();
}

void Ps_SheetBody::appendCurve(int curve, const ZORQMILDomain& domain) {
  pcurves.add(curve);
  domains.add(domain);
  // The curve joins whichever loop loopCount stands at: with loopCount 2 its id is 2.
  loopIds.add(loopCount);
  trimFlags.add(1);
}

// Drops the entries without deleting the kernel curves, which this object then no longer owns. An
// n above the count just empties the arrays.
void Ps_SheetBody::removeLastCurves(int n) {
  for (int i = 0; i < n && !pcurves.isEmpty(); ++i) {
    pcurves.removeAt(pcurves.count() - 1);
    domains.removeAt(domains.count() - 1);
    loopIds.removeAt(loopIds.count() - 1);
    trimFlags.removeAt(trimFlags.count() - 1);
  }
}

// Loop order turns round along with curve order: loop ids 0, 0, 1 become 1, 0, 0. A second call
// restores the original order.
void Ps_SheetBody::reverseCurveArrays() {
  reverse(pcurves);
  reverse(domains);
  reverse(loopIds);
  reverse(trimFlags);
}

int Ps_SheetBody::numLoops() const {
  ZORQHashList<int> loops(17);
  for (int loop : loopIds) loops.add(loop);
  return loops.count();
}

/*
 * Reads a shell's region and faces from the kernel and can split its faces off into a body of
 * their own. getFaces goes to the kernel on each call, while the count and indexed queries look
 * first in the document's shell cache. unhook starts from getFaces, then treats the bodies that
 * the kernel made in two steps: orientation first, the verdict of the local checks after.
 */
#include "topology/ps_shelltag.h"

#include <algorithm>

#include "document/ps_documenttag.h"
#include "document/zorqpscachemap.h"
#include "jmil/check.h"
#include "jmil/edit.h"
#include "jmil/topology.h"
#include "session/ps_rollback.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_lumptag.h"
#include "topology/ps_taglist.h"
#include "zorqhashlist.h"

namespace {

const ZORQPSShellCache* cacheOf(const Ps_ShellTag* shell) {
  // The map is keyed by non-const pointers; the cast serves the lookup alone.
  return Ps_DocumentTag::shellCacheMap.find(const_cast<Ps_ShellTag*>(shell));
}

// The bodies an unhook made, with the kernel's local check of each.
struct UnhookedBodies {
  Ps_KernelArray<ZORQMILTag> bodies;
  Ps_KernelArray<ZORQMILLocalCheckEnm, Ps_KernelRelease::Records> checks;

  // The kernel gives one count for both arrays.
  bool allPassed() const {
    const ZORQMILLocalCheckEnm* check = checks.begin();
    // Without a check array nothing can have failed, so the answer is true; a single failed body
    // among several makes it false.
    return !check || std::none_of(check, check + bodies.size(),
                                  [](ZORQMILLocalCheckEnm value) { return value == ZORQMIL_LOCAL_FAILED; });
  }
};

// A body that the unhook left inside out is turned right side out in place; general bodies are not checked.
void turnRightSideOut(ZORQMILTag body) {
  if (Ps_AsTag<Ps_BodyTag>(body)->getBodyType() == ZORQMIL_BODY_GENERAL) return;
  ZORQMILBodyCheckOpt options;
  options.maxFaults = 100;
  Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> faults;
  ZORQMILCheckBody(body, &options, faults.count(), faults.data());
  // Only the inside-out fault leads to a reversal; a body with other faults alone stays as it is.
  const bool insideOut = std::any_of(faults.begin(), faults.end(), [](const ZORQMILCheckError& fault) {
    return fault.code == ZORQMIL_FAULT_INSIDE_OUT;
  });
  if (insideOut) ZORQMILReverseBodyOrientation(body);
}

}  // namespace

Ps_LumpTag* Ps_ShellTag::getLump() const {
  ZORQMILTag region = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILShellGetRegion, getDef(), &region);
  return Ps_AsTag<Ps_LumpTag>(region);
}

ZORQDynamicArray<Ps_FaceTag*> Ps_ShellTag::getFaces() const {
  Ps_KernelArray<ZORQMILTag> faces;
  Ps_KernelArray<bool, Ps_KernelRelease::Flags> senses;
  PS_CALL(ZORQMILGetFacesFromShell, getDef(), faces.count(), faces.data(), senses.data());
  // Drops repeats: reported tags 9, 4, 9 leave one 9 and one 4, and the sorted insertion below
  // gives 4, 9 in whatever order the hash list is walked.
  ZORQHashList<ZORQMILTag> unique;
  for (ZORQMILTag face : faces) unique.add(face);
  ZORQDynamicArray<ZORQMILTag> ascending;
  // lower_bound finds the first tag not below the new one, so inserting there keeps the array
  // ascending after each step.
  for (ZORQMILTag face : unique)
    ascending.insertAt(static_cast<int>(std::lower_bound(ascending.begin(), ascending.end(), face) - ascending.begin()),
                       face);
  return Ps_AsTags<Ps_FaceTag>(ascending);
}

int Ps_ShellTag::getNumberOfFaces() const {
  // The count and the indexed form choose their source by the same test, so a loop over the faces
  // holds together as long as the shell does not enter or leave the cache on the way.
  if (const ZORQPSShellCache* cache = cacheOf(this)) return cache->getNumberOfFaces();
  return getFaces().count();
}

Ps_FaceTag* Ps_ShellTag::getFaceAt(int index) const {
  if (const ZORQPSShellCache* cache = cacheOf(this)) return cache->getFaceAt(index);
  return Ps_TagAt(getFaces(), index);
}

int Ps_ShellTag::getNumberOfWireEdges() const {
  const ZORQPSShellCache* cache = cacheOf(this);
  return cache ? cache->getNumberOfWireEdges() : 0;
}

Ps_EdgeTag* Ps_ShellTag::getWireEdgeAt(int index) const {
  const ZORQPSShellCache* cache = cacheOf(this);
  return cache ? cache->getWireEdgeAt(index) : nullptr;
}

Ps_BodyTag* Ps_ShellTag::unhook() {
  ZORQDynamicArray<ZORQMILTag> faces;
  for (Ps_FaceTag* face : getFaces()) faces.add(Ps_TagOf(face));
  if (faces.isEmpty()) return nullptr;
  UnhookedBodies remaining, unhooked;
  // Carries the kernel's answer out of the protected step, whose lambda captures it by reference.
  ZORQMILResult result = ZORQMIL_OK;
  Ps_Rollback::protect([&] {
    result = ZORQMILBodyUnhookFaces(faces.count(), faces.data(), ZORQMIL_UNHOOK_LEAVE_OPEN, ZORQMIL_UNHOOK_LEAVE_OPEN,
                                    true, remaining.bodies.count(), remaining.bodies.data(), remaining.checks.data(),
                                    unhooked.bodies.count(), unhooked.bodies.data(), unhooked.checks.data());
  });
  if (result != ZORQMIL_OK) return nullptr;
  // Must come before the local checks are judged: a failed check returns at once and would leave
  // the bodies inside out.
  for (const UnhookedBodies* made : {&remaining, &unhooked})
    for (ZORQMILTag body : made->bodies) turnRightSideOut(body);
  if (!remaining.allPassed() || !unhooked.allPassed() || unhooked.bodies.empty()) return nullptr;
  // Only the first unhooked body is handed out, even when the kernel made several.
  return Ps_AsTag<Ps_BodyTag>(unhooked.bodies[0]);
}

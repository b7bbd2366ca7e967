// The members of Ps_BodyTag that delete, copy, transform and write whole bodies.
#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "healing/ps_healer.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/repair.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_rollback.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_kerneltransform.h"
#include "topology/ps_topologyattributes.h"
#include "zorqfile.h"

namespace {

// Kernel transforms are exact here; the tolerance is what the kernel may use where it is not.
constexpr double TransformTolerance = 1e-6;

}  // namespace

// The kernel body itself goes, so neither this pointer nor any face or edge taken from the body
// may be used afterwards.
void Ps_BodyTag::release() {
  const ZORQMILTag body = getDef();
  PS_CALL(ZORQMILDeleteEntity, 1, &body);
}

Ps_BodyTag* Ps_BodyTag::Copy() const {
  ZORQMILTag copy = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCopyEntity, getDef(), &copy);
  return Ps_AsTag<Ps_BodyTag>(copy);
}

void Ps_BodyTag::transferAttribs(Ps_BodyTag* source, ZORQDynamicArray<Ps_BodyTag*>& targets) {
  for (Ps_BodyTag* target : targets) Ps_AttribTransfer::transferAttribs(Ps_TagOf(source), Ps_TagOf(target));
}

// Changes the body in place, so every instance that places it sees the move;
// Ps_AssemblyTag::ApplyReflection therefore works on copies. Mending comes last because it has to
// see the transformed geometry.
void Ps_BodyTag::apply(const ZORQMorph3D& morph) {
  const int transform = Ps_KernelTransform(morph);
  PS_CALL(ZORQMILBodyTransform, getDef(), transform, TransformTolerance, nullptr, nullptr);
  Ps_Healer(getDef()).mendBody();
}

void Ps_BodyTag::doRepair() {
  Ps_OptionDoc::HealPhase.setMax(-1);
  // The destructor closes the progress phase even when healing leaves by an exception.
  struct PhaseOver {
    ~PhaseOver() { Ps_OptionDoc::HealPhase.setOver(); }
  } over;
  Ps_Healer(getDef()).healBody();
}

// The counter belongs to the caller and runs on from body to body. Starting at 10, a body of three
// faces gets 10, 11 and 12 and leaves 13 for the next.
void Ps_BodyTag::attachFaceIDs(int* counter) {
  for (Ps_FaceTag* face : getFaces()) Ps_TopologyAttributes::setFaceId(Ps_TagOf(face), (*counter)++);
}

void Ps_BodyTag::resetPrecisioninEdges() {
  for (Ps_EdgeTag* edge : getEdges()) {
    const ZORQMILTag tag = Ps_TagOf(edge);
    ZORQMILTag curve = ZORQMIL_NO_TAG;
    bool sense = true;
    // Only an edge without a curve of its own goes on to the reset; an edge that has one, or whose
    // query fails, is passed over.
    if (ZORQMILEdgeGetOrientedCurve(tag, &curve, &sense) != ZORQMIL_OK || curve != ZORQMIL_NO_TAG) continue;
    ZORQMILTag vertices[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
    PS_CALL(ZORQMILEdgeGetVertices, tag, vertices);
    // An edge lacking either end vertex, such as a closed ring, is skipped.
    if (!vertices[0] || !vertices[1]) continue;
    Ps_Rollback::protect([&] {
      ZORQMILTolerResetResultEnm outcome{};
      ZORQMILEdgeResetTolerance(tag, &outcome);
      // An inexact reset raises the error status inside the protected step, and each edge has a
      // step to itself.
      if (outcome != ZORQMIL_RESET_EXACT) Ps_Rollback::getSeriousErrorStatus() = true;
    });
  }
}

bool Ps_BodyTag::dump(const char* path) const {
  // Not captive: ending the document must leave the body alive.
  Ps_DocumentTag document(true, false);
  document.SetNativeDocumentCaptive(false);
  document.appendSolid(const_cast<Ps_BodyTag*>(this));
  // The file must be set before save, which takes no path of its own.
  document.SetFileHandle(ZORQFileHandle(new ZORQFile(ZORQFilePath(ZORQString(path)))));
  return document.save();
}

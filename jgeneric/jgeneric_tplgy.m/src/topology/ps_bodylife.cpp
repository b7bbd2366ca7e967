// The members of Ps_BodyTag that delete, copy, transform and write whole bodies.
#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_kerneltransform.h"
#include "zorqfile.h"

namespace {

// Kernel transforms are exact here; the tolerance is what the kernel may use where it is not.
constexpr double TransformTolerance = 1e-6;

}  // namespace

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

void Ps_BodyTag::apply(const ZORQMorph3D& morph) {
  const int transform = Ps_KernelTransform(morph);
  PS_CALL(ZORQMILBodyTransform, getDef(), transform, TransformTolerance, nullptr, nullptr);
}

bool Ps_BodyTag::dump(const char* path) const {
  // Not captive: ending the document must leave the body alive.
  Ps_DocumentTag document(true, false);
  document.SetNativeDocumentCaptive(false);
  document.appendSolid(const_cast<Ps_BodyTag*>(this));
  document.SetFileHandle(ZORQFileHandle(new ZORQFile(ZORQFilePath(ZORQString(path)))));
  return document.save();
}

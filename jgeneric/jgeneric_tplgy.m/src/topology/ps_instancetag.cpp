/*
 * Reads an instance's part and placement from its kernel record, fetched anew on each call, while
 * the label and id come from its attributes.
 */
#include "topology/ps_instancetag.h"

#include "attributes/ps_attribtransfer.h"
#include "conversion/ps_morph.h"
#include "jmil/assembly.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_taglist.h"

namespace {

ZORQMILInstanceDef recordOf(ZORQMILTag instance) {
  ZORQMILInstanceDef record;
  PS_CALL(ZORQMILInstanceGetData, instance, &record);
  return record;
}

}  // namespace

int Ps_InstanceTag::getPart() const { return recordOf(getDef()).part; }

Ps_AssemblyTag* Ps_InstanceTag::getDefinition() const { return Ps_AsTag<Ps_AssemblyTag>(getPart()); }

Ps_BodyTag* Ps_InstanceTag::getSolid() const { return Ps_AsTag<Ps_BodyTag>(getPart()); }

bool Ps_InstanceTag::isPsAssem() const {
  switch (Ps_ClassOf(getPart())) {
    case ZORQMIL_CLASS_ASSEMBLY: return true;
    case ZORQMIL_CLASS_BODY: return false;
    // If the assertion returns, an unreadable part (tag 0) or one of another class answers false,
    // so false alone does not prove that the part is a body.
    default: Ps_Assert(); return false;
  }
}

ZORQMorph3D Ps_InstanceTag::getMorph() const {
  const ZORQMILTag transform = recordOf(getDef()).transform;
  // 1.0 makes the identity; going on would ask the kernel for the data of no entity.
  if (transform == ZORQMIL_NO_TAG) return ZORQMorph3D(1.0);
  ZORQMILMorphDef matrix;
  PS_CALL(ZORQMILTransformGetData, transform, &matrix);
  return Ps_Morph(matrix);
}

void Ps_InstanceTag::GetName(ZORQString& name) const { Ps_AttribTransfer::getAttLabel(getDef(), name); }

void Ps_InstanceTag::GetId(ZORQString& id) const { Ps_AttribTransfer::getAttId(getDef(), id); }

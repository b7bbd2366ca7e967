#include "attributes/ps_attpstag.h"

#include "attributes/ps_attribowners.h"
#include "jmil/attribute.h"

Ps_AttPsTag* Ps_AttPsTag::instance_ = nullptr;

namespace {

constexpr const char* definitionName = "ZORATTRIB_TAG";

constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_INTEGER};

}  // namespace

// A failed creation leaves the definition 0; callers test it.
Ps_AttPsTag::Ps_AttPsTag() {
  ZORQMILGetAttribDefByName(definitionName, &definition_);
  if (definition_ != ZORQMIL_NO_TAG) return;
  const ZORQMILAttribDefnDef def(definitionName, ZORQMIL_DEFCLASS_5, Ps_GeneralAttribOwnerCount, Ps_GeneralAttribOwners,
                                 1, fields);
  ZORQMILCreateAttribDef(&def, &definition_);
}

Ps_AttPsTag* Ps_AttPsTag::Instance() {
  if (!instance_) instance_ = new Ps_AttPsTag();
  return instance_;
}

void Ps_AttPsTag::Clear() {
  if (!instance_) return;
  instance_->definition_ = ZORQMIL_NO_TAG;
  delete instance_;
  instance_ = nullptr;
}

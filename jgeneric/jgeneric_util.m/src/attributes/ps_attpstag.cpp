#include "attributes/ps_attpstag.h"

#include "jmil/attribute.h"

Ps_AttPsTag* Ps_AttPsTag::instance_ = nullptr;

namespace {

constexpr const char* definitionName = "ZORATTRIB_TAG";

// Every class that may carry attributes of the component's general definitions.
constexpr int owners[] = {ZORQMIL_CLASS_ASSEMBLY, ZORQMIL_CLASS_INSTANCE, ZORQMIL_CLASS_BODY,    ZORQMIL_CLASS_REGION,
                          ZORQMIL_CLASS_SHELL,    ZORQMIL_CLASS_FACE,     ZORQMIL_CLASS_LOOP,    ZORQMIL_CLASS_EDGE,
                          ZORQMIL_CLASS_VERTEX,   ZORQMIL_CLASS_GROUP,    ZORQMIL_CLASS_SURFACE, ZORQMIL_CLASS_CURVE,
                          ZORQMIL_CLASS_POINT};
constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_INTEGER};

}  // namespace

// A failed creation leaves the definition 0; callers test it.
Ps_AttPsTag::Ps_AttPsTag() {
  ZORQMILGetAttribDefByName(definitionName, &definition_);
  if (definition_ != ZORQMIL_NO_TAG) return;
  const ZORQMILAttribDefnDef def(definitionName, ZORQMIL_DEFCLASS_5, std::size(owners), owners, std::size(fields),
                                 fields);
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

/*
 * Answers the framework's questions about a component definition from its kernel class and
 * attributes; a missing label or path is no error, so GetName and GetStoragePath report success
 * either way.
 */
#include "topology/zorqgenericassemblycomponentdefinition.h"

#include "attributes/ps_attribtransfer.h"

namespace {

// A label cut before its first ";", unless the ";" stands first.
ZORQString withoutCopyCount(const ZORQString& label) {
  const int cut = label.Find(";");
  // "Bolt;4" gives "Bolt"; in ";4" the cut would be at 0 and leave nothing, so the label stays
  // whole.
  return cut > 0 ? label.Mid(0, cut) : label;
}

}  // namespace

bool ZORQGenericAssemblyComponentDefinition::IsAssembly() const {
  return getDef() == ZORQMIL_NO_TAG || Ps_ClassOf(getDef()) == ZORQMIL_CLASS_ASSEMBLY;
}

ZORIResult ZORQGenericAssemblyComponentDefinition::GetName(ZORQString& name) const {
  ZORQString label;
  if (Ps_AttribTransfer::getAttLabel(getDef(), label)) name = IsAssembly() ? label : withoutCopyCount(label);
  return ZORIResult::Success;
}

bool ZORQGenericAssemblyComponentDefinition::IsFreePartAssemblyNode() const {
  ZORQString text;
  return Ps_AttribTransfer::getAttPartDefinition(getDef(), text) && text == "true";
}

ZORIResult ZORQGenericAssemblyComponentDefinition::GetStoragePath(ZORQString& path) const {
  Ps_AttribTransfer::getAttStoragePath(getDef(), path);
  return ZORIResult::Success;
}

#include "topology/zorqgenericassemblycomponentdefinition.h"

#include "topology/ps_topologyattributes.h"

namespace {

// A label cut before its first ";", unless the ";" stands first.
ZORQString withoutCopyCount(const ZORQString& label) {
  const int cut = label.Find(";");
  return cut > 0 ? label.Mid(0, cut) : label;
}

}  // namespace

bool ZORQGenericAssemblyComponentDefinition::IsAssembly() const {
  return getDef() == ZORQMIL_NO_TAG || Ps_ClassOf(getDef()) == ZORQMIL_CLASS_ASSEMBLY;
}

ZORIResult ZORQGenericAssemblyComponentDefinition::GetName(ZORQString& name) const {
  ZORQString label;
  if (Ps_TopologyAttributes::label(getDef(), label)) name = IsAssembly() ? label : withoutCopyCount(label);
  return ZORIResult::Success;
}

bool ZORQGenericAssemblyComponentDefinition::IsFreePartAssemblyNode() const {
  ZORQString text;
  return Ps_TopologyAttributes::partDefinition(getDef(), text) && text == "true";
}

ZORIResult ZORQGenericAssemblyComponentDefinition::GetStoragePath(ZORQString& path) const {
  Ps_TopologyAttributes::storagePath(getDef(), path);
  return ZORIResult::Success;
}

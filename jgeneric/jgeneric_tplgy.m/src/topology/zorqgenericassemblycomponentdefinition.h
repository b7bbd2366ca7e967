// What can define an assembly component: a kernel assembly or a kernel body. The framework's assembly side
// asks a definition these questions, and both Ps_AssemblyTag and Ps_BodyTag answer them on their own tag.
// Like every tag class it holds nothing: the definition's tag is the pointer itself.
#pragma once

#include "topology/ps_entitytag.h"
#include "zoriresult.h"
#include "zorqstring.h"

class ZORQGenericAssemblyComponentDefinition : public Ps_EntityTag {
 public:
  // True for the null definition and for a kernel assembly.
  bool IsAssembly() const;
  // The definition's label. A body's label is cut before its first ";" (a copy count the writer appended)
  // unless that stands first; an assembly's is left whole. The string is untouched when there is no label.
  ZORIResult GetName(ZORQString& name) const;
  // Whether this is the node that gathers a file's free parts.
  bool IsFreePartAssemblyNode() const;
  ZORIResult GetStoragePath(ZORQString& path) const;

 protected:
  ZORQGenericAssemblyComponentDefinition() = default;
  ~ZORQGenericAssemblyComponentDefinition() = default;
};

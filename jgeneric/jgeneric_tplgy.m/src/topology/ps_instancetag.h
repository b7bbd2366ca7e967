// A kernel instance: the placement of one part (a body or an assembly) in an assembly.
#pragma once

#include "topology/ps_entitytag.h"

class Ps_AssemblyTag;
class Ps_BodyTag;
class ZORQMorph3D;
class ZORQString;

class Ps_InstanceTag : public Ps_EntityTag {
 public:
  // The part the instance places; 0 when its record cannot be read.
  int getPart() const;
  // The same part, typed.
  Ps_AssemblyTag* getDefinition() const;
  Ps_BodyTag* getSolid() const;
  // Whether the part is an assembly; a part that is neither assembly nor body raises the assertion.
  bool isPsAssem() const;
  // The placement; the identity when the instance has no transform.
  ZORQMorph3D getMorph() const;
  // The instance's label and id; the string is left as it was when the instance has none.
  void GetName(ZORQString& name) const;
  void GetId(ZORQString& id) const;

 protected:
  Ps_InstanceTag() = default;
  ~Ps_InstanceTag() = default;
};

/*
 * Answers a region's questions straight from the kernel; the count and the indexed form each read
 * the full shell list anew.
 */
#include "topology/ps_lumptag.h"

#include "jmil/topology.h"
#include "topology/ps_shelltag.h"
#include "topology/ps_taglist.h"

int Ps_LumpTag::getNumberOfShells() const { return getShells().count(); }

Ps_ShellTag* Ps_LumpTag::getShellAt(int index) const { return Ps_TagAt(getShells(), index); }

ZORQDynamicArray<Ps_ShellTag*> Ps_LumpTag::getShells() const {
  return PS_LIST(Ps_ShellTag, ZORQMILRegionGetShells, getDef());
}

bool Ps_LumpTag::isSolid() const {
  // This start value is the answer when the query writes nothing.
  bool solid = true;
  PS_CALL(ZORQMILRegionIsSolid, getDef(), &solid);
  return solid;
}

// Separates root assemblies that share parts: a root with a part in common with another root is flattened
// into a new assembly of placed bodies, and every instance outside a root's own tree that still places one
// of that root's parts is given a copy of the part. Roots that were replaced are reported in the changed-part
// map (old root -> replacement); the old roots are deleted. Kernel assemblies and instances change in place.
#pragma once

#include "zorqdynamicarray.h"
#include "zorqhashmap.h"

class Ps_AssemblyTag;

class ZORQAssemDuplRem {
 public:
  explicit ZORQAssemDuplRem(ZORQDynamicArray<Ps_AssemblyTag*>& roots);
  ZORQAssemDuplRem(const ZORQAssemDuplRem&) = default;
  ZORQAssemDuplRem& operator=(const ZORQAssemDuplRem&) = default;
  ~ZORQAssemDuplRem() = default;

  void removeDuplParts();
  void getChangedPartMap(ZORQHashMap<Ps_AssemblyTag*, Ps_AssemblyTag*>& map) const;

  // The bodies and assemblies of the entity's tree (itself and, for an assembly, its parts' trees), each
  // appended once, depth first in part order.
  static void getBodiesAndAssems(int entity, ZORQDynamicArray<int>& bodies, ZORQDynamicArray<int>& assemblies);
  // Whether the root has a body or an assembly in common with another root.
  bool hasPartInOtherAssem(int root);
  // Whether the entity lies in the assembly's tree.
  bool isPartPresent(int entity, int assembly);
  // Gives every instance outside the root's tree that places a part of the tree a copy of the part.
  void fixAssembly(int root);
  // The same for the instances of one body: one copy per owning assembly outside the root's tree.
  void changePartsForInstances(int part, int* instances, int count, int root);

 private:
  // Puts the replacement in place of root i and records it; the old root goes.
  void replaceRoot(int index, int replacement);

  ZORQDynamicArray<int> assemblies;
  ZORQDynamicArray<int> bodies;
  ZORQDynamicArray<Ps_AssemblyTag*> roots;
  ZORQHashMap<Ps_AssemblyTag*, Ps_AssemblyTag*> changedPartMap;
};

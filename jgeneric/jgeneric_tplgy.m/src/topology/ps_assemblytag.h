// A kernel assembly: a part made of instances, each placing a body or another assembly.
#pragma once

#include "topology/zorqgenericassemblycomponentdefinition.h"
#include "zorqhashlist.h"

class Ps_BodyTag;
class Ps_InstanceTag;
class ZORQMorph3D;

class Ps_AssemblyTag : public ZORQGenericAssemblyComponentDefinition {
 public:
  // Deletes the assembly with every part reached through its instances.
  void release();
  // Composes the morph into the transforms of the assembly's own instances.
  void apply(const ZORQMorph3D& morph);
  // The instances, in kernel order, leaving out those that place the manufacturing point body; read afresh on
  // every call, so that a walk over n components should take the whole list once rather than n indexed answers.
  ZORQDynamicArray<Ps_InstanceTag*> GetComponents() const;
  int GetNumberOfComponents() const;
  Ps_InstanceTag* GetComponentAt(int index) const;
  Ps_AssemblyTag* Copy() const;
  // The instances, in kernel order, that place an assembly, and those that place a body.
  ZORQDynamicArray<Ps_InstanceTag*> GetSubReferences() const;
  ZORQDynamicArray<Ps_InstanceTag*> GetPlacements() const;
  // Depth first: each sub-reference's definition, then its own sub-assemblies; a sub-assembly placed
  // along several paths comes once per path.
  void getSubAssemblies(ZORQDynamicArray<Ps_AssemblyTag*>& assemblies);
  // The same, each once; the walk still goes into every sub-reference.
  void getSubAssemblies(ZORQHashList<Ps_AssemblyTag*>& assemblies);
  // Every body placed here or below, each once, appended to what the array holds.
  void fetchReferredBodies(ZORQDynamicArray<Ps_BodyTag*>& bodies) const;
  // Every sub-assembly below, each once, appended; one already in the array is not walked again.
  void fetchReferredCmpnts(ZORQDynamicArray<Ps_AssemblyTag*>& assemblies) const;
  // The bodies placed here and in every sub-assembly.
  void getSolids(ZORQHashList<Ps_BodyTag*>& bodies);
  // Every part reached through the instances, sub-assemblies walked into, each part once however often it
  // is placed; in the order of the set that gathers them.
  ZORQDynamicArray<int> getAllUniqRefferedParts() const;
  // The given assembly (when not null) and every sub-assembly below this one, each once.
  ZORQDynamicArray<Ps_AssemblyTag*> getsubAssembliesEnum(Ps_AssemblyTag* first);
  // Every body reachable from this assembly, each once; the argument is not used.
  ZORQDynamicArray<Ps_BodyTag*> getSolidsEnum(Ps_AssemblyTag* unused);
  // A new assembly of the same nesting whose bodies are copies carrying their placements and then the
  // morph, and whose instances carry no transform at any level; this assembly is unchanged.
  Ps_AssemblyTag* ApplyReflection(const ZORQMorph3D& morph);

 protected:
  Ps_AssemblyTag() = default;
  ~Ps_AssemblyTag() = default;
};

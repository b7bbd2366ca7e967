/*
 * Answers questions about a kernel assembly by reading its instances from the kernel and splitting
 * them by whether they place an assembly or a body. The recursive walks follow each sub-reference
 * to its definition and gather either into the caller's array or set, which carries what was found
 * from level to level. Nothing is cached here, so a change to the assembly shows in the next
 * query. Reflection is the one operation that builds new structure: it works on copies and carries
 * each level's transform down into the bodies.
 */
#include "topology/ps_assemblytag.h"

#include "attributes/zorqgenericmfgattributetransfer.h"
#include "jmil/assembly.h"
#include "jmil/entity.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_instancetag.h"
#include "topology/ps_kerneltransform.h"
#include "topology/ps_taglist.h"

namespace {

// The starting size of the sets that gather parts.
constexpr int SetSlots = 17;

ZORQDynamicArray<Ps_InstanceTag*> instancesOf(const Ps_AssemblyTag* assembly) {
  return PS_LIST(Ps_InstanceTag, ZORQMILAssemblyGetInstances, Ps_TagOf(assembly));
}

// The part is added before its kind is asked, so bodies and assemblies both end up in the set. The
// answer of add gates the descent: a sub-assembly placed three times is read once, at its first
// instance.
void gatherParts(ZORQMILTag assembly, ZORQHashList<int>& parts) {
  for (Ps_InstanceTag* instance : instancesOf(Ps_AsTag<Ps_AssemblyTag>(assembly))) {
    ZORQMILInstanceDef record;
    ZORQMILInstanceGetData(Ps_TagOf(instance), &record);
    if (parts.add(record.part) && instance->isPsAssem()) gatherParts(record.part, parts);
  }
}

template <class T>
ZORQDynamicArray<T> inSetOrder(const ZORQHashList<T>& set) {
  ZORQDynamicArray<T> result;
  for (const T& element : set) result.add(element);
  return result;
}

// A new instance of the part in the assembly, without a transform.
void placeUntransformed(ZORQMILTag assembly, ZORQMILTag part) {
  ZORQMILInstanceDef record;
  record.assembly = assembly;
  record.part = part;
  ZORQMILTag instance = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILInstanceCreate, &record, &instance);
}

}  // namespace

void Ps_AssemblyTag::release() { Ps_EntityTag::deleteEntity(getDef()); }

void Ps_AssemblyTag::apply(const ZORQMorph3D& morph) {
  PS_CALL(ZORQMILTransformAssembly, getDef(), Ps_KernelTransform(morph));
}

// An instance is left out only when the attribute can be read and is true. pointBody starts false,
// so a part without the attribute stays in the list.
ZORQDynamicArray<Ps_InstanceTag*> Ps_AssemblyTag::GetComponents() const {
  return Ps_Filtered(instancesOf(this), [](Ps_InstanceTag* instance) {
    bool pointBody = false;
    return !(ZORQGenericMfgAttributeTransfer::GetAttMIPointBody(instance->getPart(), pointBody) && pointBody);
  });
}

int Ps_AssemblyTag::GetNumberOfComponents() const { return GetComponents().count(); }

// The index counts in the filtered list, not in the kernel's. If the kernel lists a point body,
// then A, then B, index 0 gives A. GetPlacements does not filter, so its positions can differ from
// these.
Ps_InstanceTag* Ps_AssemblyTag::GetComponentAt(int index) const { return Ps_TagAt(GetComponents(), index); }

Ps_AssemblyTag* Ps_AssemblyTag::Copy() const {
  ZORQMILTag copy = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCopyEntity, getDef(), &copy);
  return Ps_AsTag<Ps_AssemblyTag>(copy);
}

ZORQDynamicArray<Ps_InstanceTag*> Ps_AssemblyTag::GetSubReferences() const {
  return Ps_Filtered(instancesOf(this), [](Ps_InstanceTag* instance) { return instance->isPsAssem(); });
}

ZORQDynamicArray<Ps_InstanceTag*> Ps_AssemblyTag::GetPlacements() const {
  return Ps_Filtered(instancesOf(this), [](Ps_InstanceTag* instance) { return !instance->isPsAssem(); });
}

// No check for repeats is made. When A is placed twice here and itself places B once, the array
// receives A, B, A, B.
void Ps_AssemblyTag::getSubAssemblies(ZORQDynamicArray<Ps_AssemblyTag*>& assemblies) {
  for (Ps_InstanceTag* reference : GetSubReferences()) {
    Ps_AssemblyTag* definition = reference->getDefinition();
    assemblies.add(definition);
    definition->getSubAssemblies(assemblies);
  }
}

void Ps_AssemblyTag::getSubAssemblies(ZORQHashList<Ps_AssemblyTag*>& assemblies) {
  for (Ps_InstanceTag* reference : GetSubReferences()) {
    Ps_AssemblyTag* definition = reference->getDefinition();
    assemblies.add(definition);
    definition->getSubAssemblies(assemblies);
  }
}

// Bodies placed directly come first, then those of each sub-assembly in turn. A sub-assembly
// placed twice is walked twice, but addUnique keeps the second walk from adding anything. Without
// a kernel tag the array stays as it was.
void Ps_AssemblyTag::fetchReferredBodies(ZORQDynamicArray<Ps_BodyTag*>& bodies) const {
  if (getDef() == ZORQMIL_NO_TAG) return;
  for (Ps_InstanceTag* placement : GetPlacements()) bodies.addUnique(placement->getSolid());
  for (Ps_InstanceTag* reference : GetSubReferences()) reference->getDefinition()->fetchReferredBodies(bodies);
}

void Ps_AssemblyTag::fetchReferredCmpnts(ZORQDynamicArray<Ps_AssemblyTag*>& assemblies) const {
  if (getDef() == ZORQMIL_NO_TAG) return;
  for (Ps_InstanceTag* reference : GetSubReferences()) {
    Ps_AssemblyTag* definition = reference->getDefinition();
    // The array doubles as the record of what was visited, so a definition must be added before
    // the descent into it.
    if (assemblies.addUnique(definition)) definition->fetchReferredCmpnts(assemblies);
  }
}

void Ps_AssemblyTag::getSolids(ZORQHashList<Ps_BodyTag*>& bodies) {
  for (Ps_InstanceTag* placement : GetPlacements()) bodies.add(placement->getSolid());
  // This set already holds the sub-assemblies of all depths, and each of them gathers its own
  // again in getSolids. In a chain A, B, C the bodies of C are offered from A's loop and again
  // from B's; the shared set of bodies absorbs the repeats.
  ZORQHashList<Ps_AssemblyTag*> subAssemblies(SetSlots);
  getSubAssemblies(subAssemblies);
  for (Ps_AssemblyTag* subAssembly : inSetOrder(subAssemblies)) subAssembly->getSolids(bodies);
}

ZORQDynamicArray<int> Ps_AssemblyTag::getAllUniqRefferedParts() const {
  ZORQHashList<int> parts(SetSlots);
  gatherParts(getDef(), parts);
  return inSetOrder(parts);
}

ZORQDynamicArray<Ps_AssemblyTag*> Ps_AssemblyTag::getsubAssembliesEnum(Ps_AssemblyTag* first) {
  ZORQHashList<Ps_AssemblyTag*> assemblies(SetSlots);
  if (first) assemblies.add(first);
  getSubAssemblies(assemblies);
  return inSetOrder(assemblies);
}

ZORQDynamicArray<Ps_BodyTag*> Ps_AssemblyTag::getSolidsEnum(Ps_AssemblyTag*) {
  ZORQHashList<Ps_BodyTag*> bodies(SetSlots);
  getSolids(bodies);
  return inSetOrder(bodies);
}

// Works from the top down, with each body's transforms applied from the inside out: its own
// placement, then the references above it, then the morph. With shifts along x, a point at 1 under
// a placement of +2 and a reference of +10, mirrored in x = 0, goes 1, 3, 13, -13. Applying the
// morph earlier would mirror about the wrong place.
Ps_AssemblyTag* Ps_AssemblyTag::ApplyReflection(const ZORQMorph3D& morph) {
  ZORQMILTag reflected = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCreateEmptyAssembly, &reflected);
  for (Ps_InstanceTag* placement : GetPlacements()) {
    // One copy is made for each placement, since the same body may be placed elsewhere with
    // another transform, and baking this one into it would move it there too.
    Ps_BodyTag* copy = placement->getSolid()->Copy();
    copy->apply(placement->getMorph());
    copy->apply(morph);
    placeUntransformed(reflected, Ps_TagOf(copy));
  }
  for (Ps_InstanceTag* reference : GetSubReferences()) {
    Ps_AssemblyTag* copy = reference->getDefinition()->Copy();
    // The reference's transform goes into the instances of the copied definition, where the
    // recursive call finds it as part of their placements. That is why the new instance can be
    // created without a transform.
    PS_CALL(ZORQMILTransformAssembly, Ps_TagOf(copy), Ps_KernelTransform(reference->getMorph()));
    placeUntransformed(reflected, Ps_TagOf(copy->ApplyReflection(morph)));
  }
  return Ps_AsTag<Ps_AssemblyTag>(reflected);
}

#include "attributes/ps_attidentity.h"
#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "jmil/curve.h"
#include "jmil/jmil.h"
#include "jmil/values.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_system.h"
#include "topology/ps_entitytag.h"

namespace {

int classOf(int tag) {
  int entityClass = ZORQMIL_CLASS_NONE;
  ZORQMILEntityGetClass(tag, &entityClass);
  return entityClass;
}

// Whether the assembly places nothing; false also when its parts cannot be asked.
bool placesNothing(int assembly) {
  Ps_KernelArray<int> parts;
  return ZORQMILAssemblyGetParts(assembly, parts.count(), parts.data()) == ZORQMIL_OK && parts.empty();
}

void deleteWithReferringInstances(int assembly) {
  Ps_KernelArray<int> instances;
  ZORQMILPartGetReferringInstances(assembly, instances.count(), instances.data());
  if (!instances.empty()) ZORQMILDeleteEntity(instances.size(), instances.begin());
  ZORQMILDeleteEntity(1, &assembly);
}

// Deletes the empty sub-assemblies below the assembly, descending into the others.
void deleteEmptySubAssemblies(int assembly) {
  Ps_KernelArray<int> parts;
  if (ZORQMILAssemblyGetParts(assembly, parts.count(), parts.data()) != ZORQMIL_OK) return;
  for (int part : parts) {
    if (classOf(part) != ZORQMIL_CLASS_ASSEMBLY) continue;
    if (placesNothing(part))
      deleteWithReferringInstances(part);
    else
      deleteEmptySubAssemblies(part);
  }
}

// The copies made so far while one assembly is copied: each sub-assembly and each part is copied once.
struct AssemblyCopy {
  ZORQHashMap<int, int> assemblies;
  ZORQHashMap<int, int> parts;
};

// The attributes an instance keeps through a copy: shown, suppressed, its label and the stored tag.
void copyInstanceAttributes(int from, int to) {
  if (from == 0 || to == 0) return;
  for (const char* definition : {"ATTRIB_JGENERIC_SHOW", "ATTRIB_JGENERIC_SUPPRESSED", "ZORATTRIB_UNICODENAME",
                                 "ATTRIB_JGENERIC_NAME", "ZORATTRIB_TAG"})
    Ps_AttribTransfer::transferAttribs(from, to, definition);
}

int copyAssemblyTree(int assembly, AssemblyCopy& copies);

// The copy of an instance's part: a sub-assembly copied as a tree, any other part copied once.
int copiedPart(int part, AssemblyCopy& copies) {
  if (classOf(part) == ZORQMIL_CLASS_ASSEMBLY) return copyAssemblyTree(part, copies);
  int copy = 0;
  if (copies.parts.get(part, copy)) return copy;
  if (ZORQMILCopyEntity(part, &copy) == ZORQMIL_OK && copy != 0) copies.parts.add(part, copy);
  return copy;
}

int copiedTransform(int transform) {
  ZORQMILMorphDef matrix;
  int copy = 0;
  if (transform != 0 && ZORQMILTransformGetData(transform, &matrix) == ZORQMIL_OK)
    ZORQMILCreateTransform(&matrix, &copy);
  return copy;
}

void copyInstance(int instance, int into, AssemblyCopy& copies) {
  ZORQMILInstanceDef def;
  int partClass = ZORQMIL_CLASS_NONE;
  if (ZORQMILInstanceGetData(instance, &def) != ZORQMIL_OK || ZORQMILEntityGetClass(def.part, &partClass) != ZORQMIL_OK)
    return;
  ZORQMILInstanceDef copy;
  copy.part = copiedPart(def.part, copies);
  if (copy.part == 0) return;
  copy.transform = copiedTransform(def.transform);
  copy.assembly = into;
  int made = 0;
  if (ZORQMILInstanceCreate(&copy, &made) == ZORQMIL_OK) copyInstanceAttributes(instance, made);
}

int copyAssemblyTree(int assembly, AssemblyCopy& copies) {
  int copy = 0;
  if (copies.assemblies.get(assembly, copy)) return copy;
  Ps_KernelArray<int> instances;
  if (ZORQMILCreateEmptyAssembly(&copy) == ZORQMIL_OK &&
      ZORQMILAssemblyGetInstances(assembly, instances.count(), instances.data()) == ZORQMIL_OK)
    for (int instance : instances) copyInstance(instance, copy, copies);
  Ps_AttribTransfer::transferAttribs(assembly, copy);
  copyInstanceAttributes(assembly, copy);
  copies.assemblies.add(assembly, copy);
  return copy;
}

}  // namespace

bool Ps_DocumentTag::appendSolid(Ps_BodyTag* body) {
  if (body) solids_.add(body);
  return true;
}

bool Ps_DocumentTag::appendAssembly(Ps_AssemblyTag* assembly) {
  assemblies_.add(assembly);
  return true;
}

bool Ps_DocumentTag::AddEntity(int tag) {
  switch (classOf(tag)) {
    case ZORQMIL_CLASS_BODY: solids_.add(Ps_AsTag<Ps_BodyTag>(tag)); return true;
    case ZORQMIL_CLASS_ASSEMBLY: assemblies_.add(Ps_AsTag<Ps_AssemblyTag>(tag)); return true;
    default: return false;
  }
}

void* Ps_DocumentTag::GetSolidAt(int index) const {
  return index >= 0 && index < solids_.count() ? solids_[index] : nullptr;
}

void* Ps_DocumentTag::GetAssemblyAt(int index) const {
  return index >= 0 && index < assemblies_.count() ? assemblies_[index] : nullptr;
}

Ps_CocoonTagHandle Ps_DocumentTag::createCocoon() { return Ps_CocoonTagHandle(new Ps_CocoonTag); }

ZORQDynamicArray<Ps_BodyTag*> Ps_DocumentTag::extractSolids(Ps_CocoonTagHandle cocoon) {
  return cocoon.get() ? cocoon->extractSolids() : ZORQDynamicArray<Ps_BodyTag*>();
}

Ps_AssemblyTag* Ps_DocumentTag::GetRootAssembly() const { return assemblies_.isEmpty() ? nullptr : assemblies_[0]; }

bool Ps_DocumentTag::ClearAssembliesAndBodies() {
  EmptyBodyVector();
  EmptyAssemblyVector();
  return true;
}

void Ps_DocumentTag::ResetBodyArray(ZORQDynamicArray<int> tags) {
  EmptyBodyVector();
  for (int tag : tags) AddEntity(tag);
}

void Ps_DocumentTag::replaceAssemblies(ZORQHashMap<Ps_AssemblyTag*, Ps_AssemblyTag*>& replacements) {
  for (int slot = 0; slot < replacements.slotCount(); ++slot) {
    if (!replacements.isUsed(slot)) continue;
    const int at = assemblies_.find(replacements.keyAt(slot));
    if (at < 0) continue;
    assemblies_.removeAt(at);
    assemblies_.insertAt(at, replacements.valueAt(slot));
  }
}

void Ps_DocumentTag::removeEmptyAssemblies() {
  for (int i = 0; i < assemblies_.count();) {
    int ignored = ZORQMIL_CLASS_NONE;
    if (ZORQMILEntityGetClass(Ps_TagOf(assemblies_[i]), &ignored) == ZORQMIL_ERR_NOT_AN_ENTITY)
      assemblies_.removeAt(i);
    else
      ++i;
  }
  for (Ps_AssemblyTag* assembly : assemblies_) {
    const int tag = Ps_TagOf(assembly);
    if (placesNothing(tag))
      deleteWithReferringInstances(tag);
    else
      deleteEmptySubAssemblies(tag);
  }
  for (int i = 0; i < assemblies_.count();) {
    Ps_KernelArray<int> parts;
    const ZORQMILResult asked = ZORQMILAssemblyGetParts(Ps_TagOf(assemblies_[i]), parts.count(), parts.data());
    if ((asked == ZORQMIL_OK && parts.empty()) || asked == ZORQMIL_ERR_NOT_AN_ENTITY)
      assemblies_.removeAt(i);
    else
      ++i;
  }
}

ZORQDynamicArray<int> Ps_DocumentTag::GetManifoldBodies(int body) {
  ZORQDynamicArray<int> bodies;
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
  if (body == 0 || ZORQMILBodyGetType(body, &type) != ZORQMIL_OK) return bodies;
  Ps_KernelArray<int> pieces;
  if (type == ZORQMIL_BODY_GENERAL &&
      ZORQMILBodyExtractManifoldBodies(body, pieces.count(), pieces.data()) == ZORQMIL_OK && !pieces.empty()) {
    for (int piece : pieces)
      if (piece != 0) bodies.add(piece);
    return bodies;
  }
  bodies.add(body);
  return bodies;
}

bool Ps_DocumentTag::SetManufacturingPointBody(int body) {
  if (body < 1) return false;
  manufacturingPointBody_ = body;
  solids_.addUnique(Ps_AsTag<Ps_BodyTag>(body));
  return true;
}

ZORIResult Ps_DocumentTag::CreateGroupUnderDummyPointBody(int& group) {
  group = 0;
  if (manufacturingPointBody_ == 0) {
    const ZORQMILPointDef origin;
    int point = 0, body = 0;
    if (ZORQMILCreatePoint(&origin, &point) != ZORQMIL_OK ||
        ZORQMILCreatePointMinimumBody(point, &body) != ZORQMIL_OK || body < 1)
      return ZORIResult::Failure;
    Ps_AttMIPointBody::Instance().set(body);
    SetManufacturingPointBody(body);
  }
  int made = 0;
  if (ZORQMILGroupCreateFromEntities(manufacturingPointBody_, ZORQMIL_CLASS_ANY, 0, nullptr, &made) != ZORQMIL_OK ||
      made == 0)
    return ZORIResult::Failure;
  group = made;
  return ZORIResult::Success;
}

int Ps_DocumentTag::GetNumberOfWCS() const {
  Ps_KernelArray<int> groups;
  ZORQMILPartGetGroups(manufacturingPointBody_, groups.count(), groups.data());
  int systems = 0;
  for (int group : groups) {
    Ps_AttGroupType::ZORQGenericGroupType type = Ps_AttGroupType::UnknownGroup;
    if (Ps_AttGroupType::Instance().get(group, type) && type == Ps_AttGroupType::CoordinateSystemGroup) ++systems;
  }
  return systems;
}

Ps_AssemblyTag* Ps_DocumentTag::CreateAssemblyFromBodies(ZORQDynamicArray<Ps_BodyTag*> bodies) {
  int assembly = 0;
  PS_CALL(ZORQMILCreateEmptyAssembly, &assembly);
  for (Ps_BodyTag* body : bodies) {
    if (!body) continue;
    ZORQMILInstanceDef instance;
    instance.part = Ps_TagOf(body);
    instance.assembly = assembly;
    int made = 0;
    PS_CALL(ZORQMILInstanceCreate, &instance, &made);
  }
  return Ps_AsTag<Ps_AssemblyTag>(assembly);
}

bool Ps_DocumentTag::entityCopy(int entity, int& copy, ZORQDynamicArray<int>& created, bool flatten) {
  copy = 0;
  const int entityClass = classOf(entity);
  if (entityClass != ZORQMIL_CLASS_ASSEMBLY) {
    if (ZORQMILCopyEntity(entity, &copy) != ZORQMIL_OK) copy = 0;
    if (entityClass == ZORQMIL_CLASS_BODY && copy != 0) created.add(copy);
    return copy != 0;
  }
  AssemblyCopy copies;
  if (!flatten) {
    copy = copyAssemblyTree(entity, copies);
  } else {
    // The flattened assembly is made in the current partition too: copy it and throw it away.
    int plain = 0, flat = 0;
    ZORQMILCopyEntity(entity, &plain);
    ZORQMILFlattenAssembly(plain, &flat);
    if (flat != 0) ZORQMILDeleteEntity(1, &plain);
    const int temporary = flat != 0 ? flat : plain;
    copy = copyAssemblyTree(temporary, copies);
    ZORQMILDeleteEntity(1, &temporary);
  }
  for (int slot = 0; slot < copies.parts.slotCount(); ++slot)
    if (copies.parts.isUsed(slot)) created.add(copies.parts.valueAt(slot));
  return copy != 0;
}

ZORIResult Ps_DocumentTag::SetNativeDocument(void* native, const ZORQString& type) {
  if (!native || !(type == NativeEntities)) return ZORIResult::WrongNativeType;
  const auto& tags = *static_cast<const ZORQDynamicArray<int>*>(native);
  if (tags.isEmpty()) return ZORIResult::WrongNativeType;
  int failed = 0;
  for (int tag : tags) {
    int copy = 0;
    ZORQDynamicArray<int> created;
    if (entityCopy(tag, copy, created, false))
      partTags_.add(copy);
    else
      ++failed;
  }
  if (!Ps_System::Instance.IsApplication()) SetUnit(ZORQUnitMetre);
  // A tag that could not be copied is left out, and the caller hears of it.
  if (failed == 0) return ZORIResult::Success;
  return failed == tags.count() ? ZORIResult::Failure : ZORIResult::PartialSuccess;
}

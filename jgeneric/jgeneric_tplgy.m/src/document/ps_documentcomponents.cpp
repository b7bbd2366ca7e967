// Placing a component document under this document's root assembly, and naming a definition's entities.
#include "attributes/ps_attent.h"
#include "attributes/ps_attribtransfer.h"
#include "conversion/ps_morph.h"
#include "document/ps_documenttag.h"
#include "gk_def.h"
#include "jmil/assembly.h"
#include "session/ps_guardedcall.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_entitytag.h"
#include "zorqassemblycomponenttransform.h"
#include "zorqerror.h"

namespace {

// One solid or assembly of a component, to be instanced under the parent.
struct Item {
  int part;
  bool isAssembly;
};

int kernelTransform(const Ps_Morph& placement) {
  const ZORQMILMorphDef record = placement;
  int transform = 0;
  PS_CALL(ZORQMILCreateTransform, &record, &transform);
  return transform;
}

// The kernel places components only rigidly: a refused transform is tried once more as its nearest rigid one.
int instanceOf(int part, int parent, int transform, const Ps_Morph& placement) {
  ZORQMILInstanceDef def;
  def.part = part;
  def.assembly = parent;
  def.transform = transform;
  int instance = 0;
  if (PS_CALL(ZORQMILInstanceCreate, &def, &instance) != ZORQMIL_ERR_NOT_RIGID || instance != 0) return instance;
  Ps_Morph rigid;
  placement.GetValidRigidBodyTransform(rigid);
  def.transform = kernelTransform(rigid);
  if (PS_CALL(ZORQMILInstanceCreate, &def, &instance) == ZORQMIL_ERR_NOT_RIGID) {
    ZORQError::Printf(
        "Can not add an instance to the assembly as transform is not rigid. An instance of the assembly will be "
        "missing.");
    return 0;
  }
  return instance;
}

// A mirrored component is placed through mirrored copies: the kernel's instances cannot reflect.
int reflectedInstance(const Item& item, int parent, const Ps_Morph& placement) {
  int part = 0;
  if (item.isAssembly) {
    part = Ps_TagOf(Ps_AsTag<Ps_AssemblyTag>(item.part)->ApplyReflection(placement));
  } else {
    Ps_BodyTag* copy = Ps_AsTag<Ps_BodyTag>(item.part)->Copy();
    if (copy) copy->apply(placement);
    part = Ps_TagOf(copy);
  }
  if (part == 0) return 0;
  ZORQMILInstanceDef def;
  def.part = part;
  def.assembly = parent;
  int instance = 0;
  PS_CALL(ZORQMILInstanceCreate, &def, &instance);
  return instance;
}

}  // namespace

ZORQDynamicArray<int> Ps_DocumentTag::AddAssemblyComponent(Ps_DocumentTag* component,
                                                           ZORQAssemblyComponentTransform& transform, ZORQRGBColor*,
                                                           const ZORQString& name, double scale) {
  ZORQDynamicArray<int> named;
  if (!component) return named;
  if (assemblies_.isEmpty()) {
    int root = 0;
    PS_CALL(ZORQMILCreateEmptyAssembly, &root);
    appendAssembly(Ps_AsTag<Ps_AssemblyTag>(root));
  }
  const int parent = Ps_TagOf(assemblies_[0]);

  const Ps_Morph morph(transform);
  const ZORQPoint3D& t = morph.GetTranslation();
  const Ps_Morph placement(ZORQMorph3D(morph.GetAffine(), ZORQPoint3D(t[0] * scale, t[1] * scale, t[2] * scale), 1.0));
  const bool reflection = Gk_Func::equal(morph.GetAffine().Determinant(), -1.0, Gk_Def::FuzzReal);
  const int kernelPlacement = reflection || transform.IsIdentityTransform() ? 0 : kernelTransform(placement);

  ZORQDynamicArray<Item> items;
  for (Ps_BodyTag* solid : component->solids_) items.add({Ps_TagOf(solid), false});
  for (Ps_AssemblyTag* assembly : component->assemblies_) items.add({Ps_TagOf(assembly), true});

  for (const Item& item : items) {
    if (item.part == 0) continue;
    const int instance = reflection ? reflectedInstance(item, parent, placement)
                                    : instanceOf(item.part, parent, kernelPlacement, placement);
    if (instance == 0) continue;
    if (!name.IsEmpty()) {
      Ps_AttribTransfer::setAttLabel(instance, name);
      named.add(instance);
    }
    const double factor = morph.scaleFactor();
    if (item.isAssembly && factor != 1.0 && factor != 0.0) {
      ZORQDynamicArray<double> values;
      values.add(factor);
      Ps_AttEnt::Instance().setDoubleAttribs(instance, values);
    }
  }
  return named;
}

ZORIResult Ps_DocumentTag::SetDefinitionName(const ZORQString& name) {
  if (name.IsEmpty()) return ZORIResult::Failure;
  for (Ps_BodyTag* solid : solids_) Ps_AttribTransfer::SetDefinitionName(Ps_TagOf(solid), name);
  for (Ps_AssemblyTag* assembly : assemblies_) Ps_AttribTransfer::setAttLabel(Ps_TagOf(assembly), name);
  return ZORIResult::Success;
}

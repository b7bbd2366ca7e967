// Assemblies, instances and transforms.
#include "jmil/assembly.h"

#include <algorithm>
#include <vector>

#include "api/output.h"
#include "store/assembly.h"
#include "store/geometry.h"
#include "store/transform.h"

using kernel::Session;

namespace kernel {
namespace {

// The copy runs over the whole of def.m, so Matrix4 must hold at least as many entries in the same
// order. Nothing is judged here: the caller tests the result before it is stored.
Matrix4 matrixFrom(const ZORQMILMorphDef& def) {
  Matrix4 m{};
  std::copy(std::begin(def.m), std::end(def.m), m.begin());
  return m;
}

// A transform entity's matrix; tag 0 is the identity.
Matrix4 transformMatrix(const Store& store, int transform) {
  // Both arms give a value, so the matrix returned is a copy and stays good if the store changes
  // afterwards.
  return transform ? needData<TransformData>(store, transform).matrix : kIdentity;
}

// A tolerance on the entries of the rotation: rotations written in single precision carry errors
// near 1e-7, and refusing them would lose instances whose rotation the caller cannot mend; any
// real scale, shear or mirror is far beyond it.
constexpr double kRigidTolerance = 1e-6;

}  // namespace
}  // namespace kernel

// Being affine is all that is asked of a stored transform. One that scales or mirrors can be
// created here and is refused later, when ZORQMILInstanceCreate asks for a rigid one.
ZORQMILResult ZORQMILCreateTransform(const ZORQMILMorphDef* matrix, ZORQMILTag* transform) {
  return kernel::change("ZORQMILCreateTransform", [&](Session& s) {
    kernel::needPointer(matrix);
    kernel::needPointer(transform);
    kernel::Matrix4 m = kernel::matrixFrom(*matrix);
    if (!kernel::isAffine(m)) kernel::refuse(ZORQMIL_ERR_BAD_VALUE);
    *transform = kernel::createTransform(s.store, m);
  });
}

ZORQMILResult ZORQMILTransformGetData(ZORQMILTag transform, ZORQMILMorphDef* matrix) {
  return kernel::query("ZORQMILTransformGetData", [&](Session& s) {
    kernel::needPointer(matrix);
    // A reference into the store, so the entries are copied out to the caller before the call
    // ends.
    const kernel::Matrix4& m = kernel::needData<kernel::TransformData>(s.store, transform).matrix;
    std::copy(m.begin(), m.end(), matrix->m);
  });
}

ZORQMILResult ZORQMILCreateEmptyAssembly(ZORQMILTag* assembly) {
  return kernel::change("ZORQMILCreateEmptyAssembly", [&](Session& s) {
    kernel::needPointer(assembly);
    *assembly = kernel::createAssembly(s.store);
  });
}

// The checks run before createInstance, so a refused assembly or transform leaves no half-made
// instance and the caller's tag unwritten.
ZORQMILResult ZORQMILInstanceCreate(const ZORQMILInstanceDef* def, ZORQMILTag* instance) {
  return kernel::change("ZORQMILInstanceCreate", [&](Session& s) {
    kernel::needPointer(def);
    kernel::needPointer(instance);
    // The data is not used; the call is there to refuse a tag that is no assembly.
    kernel::needData<kernel::AssemblyData>(s.store, def->assembly);
    // A definition with transform 0 passes, since transformMatrix gives the identity for it.
    if (!kernel::isRigid(kernel::transformMatrix(s.store, def->transform), kernel::kRigidTolerance))
      kernel::refuse(ZORQMIL_ERR_NOT_RIGID);
    *instance = kernel::take(kernel::createInstance(s.store, def->assembly, def->part, def->transform));
  });
}

ZORQMILResult ZORQMILInstanceGetData(ZORQMILTag instance, ZORQMILInstanceDef* def) {
  return kernel::query("ZORQMILInstanceGetData", [&](Session& s) {
    kernel::needPointer(def);
    const kernel::InstanceData& i = kernel::needData<kernel::InstanceData>(s.store, instance);
    // These are tags, as ZORQMILInstanceCreate takes them; the matrix itself comes from
    // ZORQMILTransformGetData.
    def->part = i.part;
    def->transform = i.transform;
    def->assembly = i.assembly;
  });
}

ZORQMILResult ZORQMILInstanceReplacePart(ZORQMILTag instance, ZORQMILTag part) {
  return kernel::change("ZORQMILInstanceReplacePart",
                        [&](Session& s) { kernel::check(kernel::replacePart(s.store, instance, part)); });
}

ZORQMILResult ZORQMILAssemblyGetInstances(ZORQMILTag assembly, int* count, ZORQMILTag** instances) {
  return kernel::query("ZORQMILAssemblyGetInstances", [&](Session& s) {
    kernel::handOut(kernel::needData<kernel::AssemblyData>(s.store, assembly).instances, count, instances);
  });
}

ZORQMILResult ZORQMILAssemblyGetParts(ZORQMILTag assembly, int* count, ZORQMILTag** parts) {
  // Unlike the instances, which are read straight from the assembly's data, the parts are worked
  // out by a call that can fail, hence the take.
  return kernel::query("ZORQMILAssemblyGetParts", [&](Session& s) {
    kernel::handOut(kernel::take(kernel::assemblyParts(s.store, assembly)), count, parts);
  });
}

ZORQMILResult ZORQMILPartGetReferringInstances(ZORQMILTag part, int* count, ZORQMILTag** instances) {
  return kernel::query("ZORQMILPartGetReferringInstances", [&](Session& s) {
    // A live entity that is not a part is an error here, not a part with an empty list.
    if (!kernel::isPartClass(kernel::needEntity(s.store, part).cls)) kernel::refuse(ZORQMIL_ERR_WRONG_CLASS);
    kernel::handOut(kernel::referringInstances(s.store, part), count, instances);
  });
}

ZORQMILResult ZORQMILFlattenAssembly(ZORQMILTag assembly, ZORQMILTag* flat) {
  return kernel::change("ZORQMILFlattenAssembly", [&](Session& s) {
    kernel::needPointer(flat);
    *flat = kernel::take(kernel::flattenAssembly(s.store, assembly));
  });
}

ZORQMILResult ZORQMILTransformAssembly(ZORQMILTag assembly, ZORQMILTag transform) {
  return kernel::change("ZORQMILTransformAssembly", [&](Session& s) {
    // A copy, not a reference, because transformAssembly changes the store while it uses the
    // matrix. Tag 0 does not stand for the identity here, as it does in transformMatrix.
    kernel::Matrix4 m = kernel::needData<kernel::TransformData>(s.store, transform).matrix;
    kernel::check(kernel::transformAssembly(s.store, assembly, m));
  });
}

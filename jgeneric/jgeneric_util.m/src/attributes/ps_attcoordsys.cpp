/*
 * Stores a morph and a current flag as kernel attributes on entities and reads them back. Each
 * public Set looks up the definition, creates an empty attribute and then fills its field; each
 * Get looks up the definition, finds the attribute and decodes it. Tag 0 stands for a missing
 * definition or attribute throughout and ends the operation with false. The two singletons share
 * the anonymous helpers but hold separate definition tags.
 */
#include "attributes/ps_attcoordsys.h"

#include "attributes/ps_attidentity.h"
#include "jmil/attribute.h"
#include "jmil/entity.h"
#include "session/ps_kernelarray.h"

namespace {

ZORQMILVector asVector(const ZORQPoint3D& p) { return {p[0], p[1], p[2]}; }
ZORQPoint3D asPoint(const ZORQMILVector& v) { return {v.x, v.y, v.z}; }

// Both tests are needed, since the group type definition can also sit on bodies. The class starts
// as none, so an entity whose class was not obtained does not count as a group.
bool isCoordinateSystemGroup(int entity) {
  int entityClass = ZORQMIL_CLASS_NONE;
  ZORQMILEntityGetClass(entity, &entityClass);
  Ps_AttGroupType::ZORQGenericGroupType type = Ps_AttGroupType::UnknownGroup;
  return entityClass == ZORQMIL_CLASS_GROUP && Ps_AttGroupType::Instance().get(entity, type) &&
         type == Ps_AttGroupType::CoordinateSystemGroup;
}

// A new attribute; none when the entity has one already (plain, as the file format has always been).
int attributeFor(int entity, int definitionTag) {
  return Ps_AttField::toWrite(entity, definitionTag, Ps_AttSetter::Plain);
}

}  // namespace

ZORQGenAttCoordinateSystem& ZORQGenAttCoordinateSystem::Instance() {
  static ZORQGenAttCoordinateSystem instance;
  return instance;
}

// Forgets only the tag; the static instance lives on and its next operation looks the definition
// up again.
ZORQGenAttCoordinateSystem* ZORQGenAttCoordinateSystem::Clear() {
  Instance().tag_ = 0;
  return nullptr;
}

bool ZORQGenAttCoordinateSystem::GetAttribDef(int& definitionTag) {
  definitionTag = tag_ = Ps_AttField::findOrCreate(definition);
  return tag_ != 0;
}

// An entity that already has the attribute yields 0 here, so a second Set returns false and the
// first morph stays.
bool ZORQGenAttCoordinateSystem::CreateEmptyAttrib(int group, int& attribute) {
  int definitionTag = 0;
  attribute = GetAttribDef(definitionTag) ? attributeFor(group, definitionTag) : 0;
  return attribute != 0;
}

// The scale has no slot of its own and is folded into the translation: translation (1, 2, 3) with
// scale factor 2 is stored as (2, 4, 6) and reads back as that translation with scale 1.0.
bool ZORQGenAttCoordinateSystem::SetCoordSysDataOnAttrib(int attribute, const ZORQMorph3D& morph) {
  const ZORQAffine3D& affine = morph.GetAffine();
  ZORQPoint3D translation = morph.GetTranslation();
  translation.Multiply(morph.scaleFactor());
  const ZORQMILVector vectors[] = {asVector(translation), asVector(affine.GetColumn(0)), asVector(affine.GetColumn(1)),
                                   asVector(affine.GetColumn(2))};
  return Ps_AttField::setVectors(attribute, 0, 4, vectors);
}

bool ZORQGenAttCoordinateSystem::GetCoordSysDataOnAttrib(int attribute, ZORQMorph3D& morph) {
  Ps_KernelArray<ZORQMILVector, Ps_KernelRelease::Records> vectors;
  // Index 3 is the last affine column, so it must be present before the vectors are used. The
  // morph is assigned only after this test.
  if (ZORQMILAttribGetVectors(attribute, 0, vectors.count(), vectors.data()) != ZORQMIL_OK || !vectors.holds(3))
    return false;
  const ZORQAffine3D affine = ZORQAffine3D::FromColumns(asPoint(vectors[1]), asPoint(vectors[2]), asPoint(vectors[3]));
  morph = ZORQMorph3D(affine, asPoint(vectors[0]), 1.0);
  return true;
}

bool ZORQGenAttCoordinateSystem::Set(int group, const ZORQMorph3D& morph) {
  if (group == 0 || !isCoordinateSystemGroup(group)) return false;
  int attribute = 0;
  return CreateEmptyAttrib(group, attribute) && SetCoordSysDataOnAttrib(attribute, morph);
}

bool ZORQGenAttCoordinateSystem::Get(int group, ZORQMorph3D& morph) {
  int definitionTag = 0;
  if (!GetAttribDef(definitionTag)) return false;
  const int attribute = Ps_AttField::toRead(group, definitionTag);
  return attribute != 0 && GetCoordSysDataOnAttrib(attribute, morph);
}

ZORQGenAttCurrent& ZORQGenAttCurrent::Instance() {
  static ZORQGenAttCurrent instance;
  return instance;
}

ZORQGenAttCurrent* ZORQGenAttCurrent::Clear() {
  Instance().tag_ = 0;
  return nullptr;
}

bool ZORQGenAttCurrent::GetAttribDef(int& definitionTag) {
  definitionTag = tag_ = Ps_AttField::findOrCreate(definition);
  return tag_ != 0;
}

bool ZORQGenAttCurrent::CreateEmptyAttrib(int entity, int& attribute) {
  int definitionTag = 0;
  attribute = GetAttribDef(definitionTag) ? attributeFor(entity, definitionTag) : 0;
  return attribute != 0;
}

bool ZORQGenAttCurrent::SetDataOnAttrib(const int& attribute, int value) {
  return Ps_AttField::setIntegers(attribute, 0, 1, &value);
}

bool ZORQGenAttCurrent::GetDataOnAttrib(const int& attribute, int& value) {
  Ps_KernelArray<int> values;
  // Exactly one integer is accepted; otherwise value keeps what the caller put there, which Get
  // relies on.
  if (ZORQMILAttribGetIntegers(attribute, 0, values.count(), values.data()) != ZORQMIL_OK || values.size() != 1 ||
      values.empty())
    return false;
  value = values[0];
  return true;
}

// Not current is stored as an explicit 0, so Get can tell it from an entity without the attribute,
// for which it returns false.
bool ZORQGenAttCurrent::Set(int entity, bool current) {
  int attribute = 0;
  return entity != 0 && CreateEmptyAttrib(entity, attribute) && SetDataOnAttrib(attribute, current ? 1 : 0);
}

bool ZORQGenAttCurrent::Get(int entity, bool& current) {
  int definitionTag = 0;
  if (!GetAttribDef(definitionTag)) return false;
  const int attribute = Ps_AttField::toRead(entity, definitionTag);
  if (attribute == 0) return false;
  // The -1 survives a failed read and compares unequal to 1, so the flag comes out false while Get
  // still returns true, because the attribute exists.
  int value = -1;
  GetDataOnAttrib(attribute, value);
  current = value == 1;
  return true;
}

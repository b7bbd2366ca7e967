// The working coordinate systems of a model, kept on groups of group type 12: the morph and whether it is
// the current one. Both definitions are looked up in every operation, so they need no forgetting between
// sessions.
#pragma once

#include "attributes/ps_attribdefinition.h"
#include "zorqmorph.h"

// Four vectors: the translation times the scale factor, then the three columns of the affine part. A
// morph reads back with that translation and scale 1.0.
class ZORQGenAttCoordinateSystem {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_VECTOR};
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_COORDSYS_DEF", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners14, fields};

  static ZORQGenAttCoordinateSystem& Instance();
  static ZORQGenAttCoordinateSystem* Clear();

  // False on anything but a group of group type 12, and when nothing was stored.
  bool Set(int group, const ZORQMorph3D& morph);
  // False, morph untouched, without an attribute or with fewer than four vectors.
  bool Get(int group, ZORQMorph3D& morph);

 private:
  ZORQGenAttCoordinateSystem() = default;
  bool GetAttribDef(int& definitionTag);
  bool CreateEmptyAttrib(int group, int& attribute);
  bool SetCoordSysDataOnAttrib(int attribute, const ZORQMorph3D& morph);
  bool GetCoordSysDataOnAttrib(int attribute, ZORQMorph3D& morph);

  int tag_ = 0;
};

// Whether a working coordinate system is the current one.
class ZORQGenAttCurrent {
 public:
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_CURRENT", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners14, Ps_OneInteger};

  static ZORQGenAttCurrent& Instance();
  static ZORQGenAttCurrent* Clear();

  // False for no entity, and when nothing was stored.
  bool Set(int entity, bool current);
  // The flag is true for a single stored 1, false for anything else the attribute holds.
  bool Get(int entity, bool& current);

 private:
  ZORQGenAttCurrent() = default;
  bool GetAttribDef(int& definitionTag);
  bool CreateEmptyAttrib(int entity, int& attribute);
  bool SetDataOnAttrib(const int& attribute, int value);
  bool GetDataOnAttrib(const int& attribute, int& value);

  int tag_ = 0;
};

// Identity and display attributes of entities: layer numbers and the layer object, colour, line type, pick,
// show, suppressed, thickness, mock-up solid, face ids, the unit conversion factor, point-body and
// unbounded-plane marks, assembly cut marks, group types, the entity tag kept for the framework's callbacks,
// and the old-format "AttGS_" integers. Each class is one definition of the file format.
#pragma once

#include "attributes/ps_attribdefinition.h"

inline constexpr int Ps_LayerOwners[] = {ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_EDGE,
                                         ZORQMIL_CLASS_VERTEX, ZORQMIL_CLASS_INSTANCE};

class Ps_AttGSLayer : public Ps_AttIntegerValue<Ps_AttGSLayer> {
 public:
  static constexpr Ps_AttDefinition definition{"AttGS_PS_Layer", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13, Ps_OneInteger};
};
class Ps_AttGSLineType : public Ps_AttIntegerValue<Ps_AttGSLineType> {
 public:
  static constexpr Ps_AttDefinition definition{"AttGS_Mrn_LineType", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13,
                                               Ps_OneInteger};
};
class Ps_AttGSPick : public Ps_AttIntegerValue<Ps_AttGSPick> {
 public:
  static constexpr Ps_AttDefinition definition{"AttGS_Mrn_Pick", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13, Ps_OneInteger};
};
class Ps_AttGSShow : public Ps_AttIntegerValue<Ps_AttGSShow> {
 public:
  static constexpr Ps_AttDefinition definition{"AttGS_Mrn_Show", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13, Ps_OneInteger};
};
// The writer stores the thickness truncated to an integer.
class Ps_AttGSThickness : public Ps_AttIntegerValue<Ps_AttGSThickness> {
 public:
  static constexpr Ps_AttDefinition definition{"AttGS_Mrn_Thickness", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13,
                                               Ps_OneInteger};
};

// Marks an assembly as a cut feature; the mark's value is never read.
class ZORQGenericAssemblyCutFeatureAttrib : public Ps_AttSingleton<ZORQGenericAssemblyCutFeatureAttrib> {
 public:
  static constexpr int owners[] = {ZORQMIL_CLASS_ASSEMBLY};
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_ASSY_CUT_FEATURE", ZORQMIL_DEFCLASS_PLAIN, owners,
                                               Ps_OneInteger};
  bool MarkAsAssemblyCutFeature(int& assembly) const { return setInteger(assembly, 0, 1, Ps_AttSetter::Stopping); }
  bool IsAssemblyCutFeature(const int& assembly) const { return toRead(assembly) != 0; }
};
// Marks a body as an assembly cut tool.
class ZORQGenericAssemblyCutToolAttrib : public Ps_AttSingleton<ZORQGenericAssemblyCutToolAttrib> {
 public:
  static constexpr int owners[] = {ZORQMIL_CLASS_BODY};
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_ASSY_CUT_TOOL", ZORQMIL_DEFCLASS_PLAIN, owners,
                                               Ps_OneInteger};
  bool MarkAsAssemblyCutTool(int& body) const { return setInteger(body, 0, 1, Ps_AttSetter::Stopping); }
  bool IsAssemblyCutTool(const int& body) const { return toRead(body) != 0; }
};

// Red, green and blue in [0, 1]. The component never defines the colour: without the session's definition no
// colour is stored or read.
class Ps_AttColor : public Ps_AttSingleton<Ps_AttColor> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_DOUBLE};
  static constexpr Ps_AttDefinition definition{
      "ATTRIB_JGENERIC_COLOUR", ZORQMIL_DEFCLASS_PLAIN, {}, fields, Ps_AttCreation::LookupOnly};
  bool set(int entity, const double* const rgb) const;
  // True only for exactly three values.
  bool get(int entity, double* const rgb) const;
};

// The unit factor of a part; 1.0 when it has none.
class Ps_AttConvUnit : public Ps_AttSingleton<Ps_AttConvUnit> {
 public:
  static constexpr int owners[] = {ZORQMIL_CLASS_ASSEMBLY, ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_INSTANCE,
                                   ZORQMIL_CLASS_VERTEX};
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_CONVFACT", ZORQMIL_DEFCLASS_PLAIN, owners,
                                               Ps_OneDouble};
  bool set(int entity, double factor) const { return setDouble(entity, 0, factor); }
  bool get(int entity, double& factor) const {
    factor = 1.0;
    return getDouble(entity, 0, factor);
  }
};

class Ps_AttFaceID : public Ps_AttSingleton<Ps_AttFaceID> {
 public:
  static constexpr int owners[] = {ZORQMIL_CLASS_FACE};
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_FACEID", ZORQMIL_DEFCLASS_PLAIN, owners, Ps_OneInteger};
  bool set(int face, int id) const { return setInteger(face, 0, id); }
  // A null output only asks whether the face has an id.
  bool get(int face, int* const id) const;
};

class Ps_AttGroupType : public Ps_AttSingleton<Ps_AttGroupType> {
 public:
  // Int-based: the facade carries any integer through, not only the named kinds.
  enum ZORQGenericGroupType : int { UnknownGroup = 0, NoteGroup = 9, CoordinateSystemGroup = 12 };
  static constexpr int owners[] = {ZORQMIL_CLASS_GROUP, ZORQMIL_CLASS_BODY};
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_GROUP_TYPE", ZORQMIL_DEFCLASS_PLAIN, owners, Ps_OneInteger};
  bool set(int entity, ZORQGenericGroupType type) const { return setInteger(entity, 0, type); }
  // With an attribute, the value read (0 when the read fails) is given out.
  bool get(int entity, ZORQGenericGroupType& type) const;
};

// The number of the entity's layer.
class Ps_AttLayer : public Ps_AttSingleton<Ps_AttLayer> {
 public:
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_LAYER", ZORQMIL_DEFCLASS_PLAIN, Ps_LayerOwners,
                                               Ps_OneInteger, Ps_AttCreation::Strict};
  bool set(int entity, int layer) const { return setInteger(entity, 0, layer); }
  bool get(int entity, int& layer) const;
};

class Ps_AttLineType : public Ps_AttIntegerValue<Ps_AttLineType> {
 public:
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_LINETYPE", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13,
                                               Ps_OneInteger};
};

// Marks the point body under which the PMI, note and coordinate-system groups are made.
class Ps_AttMIPointBody : public Ps_AttFlagValue<Ps_AttMIPointBody> {
 public:
  static constexpr int owners[] = {ZORQMIL_CLASS_BODY};
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_MI_BODY", ZORQMIL_DEFCLASS_PLAIN, owners, Ps_OneInteger};
};

class Ps_AttMockupSolid : public Ps_AttIntegerValue<Ps_AttMockupSolid> {
 public:
  static constexpr int owners[] = {ZORQMIL_CLASS_BODY};
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_SOLIDM", ZORQMIL_DEFCLASS_PLAIN, owners, Ps_OneInteger};
};

class Ps_AttPick : public Ps_AttIntegerValue<Ps_AttPick> {
 public:
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_PICK", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13,
                                               Ps_OneInteger};
};

// The entity's layer object of this process. An address read from a part file would name nothing here, so
// the pointers of received attributes are emptied: init registers that at every engine start, before any
// part can be loaded. A new layer replaces the old one, which may be gone.
class Ps_AttPointer : public Ps_AttSingleton<Ps_AttPointer> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_POINTER};
  static constexpr Ps_AttDefinition definition{"ATTRIB_ZORQGENERICLAYER_POINTER", ZORQMIL_DEFCLASS_PLAIN,
                                               Ps_LayerOwners, fields, Ps_AttCreation::Strict};
  using Ps_AttSingleton::Instance;
  static Ps_AttPointer& Instance(char*) { return Instance(); }
  static void init();
  static void receiveCallback(int definition, int count, const int* attributes);

  bool set(int entity, void* layer) const;
  bool get(int entity, void*& layer) const;
};

// The entity's own tag, kept for the framework's attribute callbacks.
class Ps_AttPsTag : public Ps_AttSingleton<Ps_AttPsTag> {
 public:
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_TAG", ZORQMIL_DEFCLASS_5, Ps_Owners13, Ps_OneInteger};
  bool set(int entity, int tag) const { return setInteger(entity, 0, tag, Ps_AttSetter::Reusing); }
  bool get(int entity, int& tag) const;
};

class Ps_AttShow : public Ps_AttIntegerValue<Ps_AttShow> {
 public:
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_SHOW", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13,
                                               Ps_OneInteger};
};

class Ps_AttSuppressed : public Ps_AttIntegerValue<Ps_AttSuppressed> {
 public:
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_SUPPRESSED", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13,
                                               Ps_OneInteger};
};

// An integer thickness in field 0 and a real one in field 1; both setters are plain, so on an entity that
// may carry one attribute only the first setter to run stores its value.
class Ps_AttThickness : public Ps_AttSingleton<Ps_AttThickness> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_INTEGER, ZORQMIL_FIELD_DOUBLE};
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_THICKNESS", ZORQMIL_DEFCLASS_PLAIN, Ps_Owners13,
                                               fields};
  bool set(int entity, int thickness) const { return setInteger(entity, 0, thickness); }
  bool get(int entity, int& thickness) const { return getInteger(entity, 0, thickness); }
  bool set(int entity, double thickness) const { return setDouble(entity, 1, thickness); }
  bool get(int entity, double& thickness) const { return getDouble(entity, 1, thickness); }
};

// Marks a planar face as unbounded.
class Ps_AttUnboundPlane : public Ps_AttFlagValue<Ps_AttUnboundPlane> {
 public:
  static constexpr int owners[] = {ZORQMIL_CLASS_FACE};
  static constexpr Ps_AttDefinition definition{"ATTRIB_JGENERIC_UNBOUNDED_PLANE", ZORQMIL_DEFCLASS_PLAIN, owners,
                                               Ps_OneInteger};
};

// The parameters of a manufacturing hole, one value per attribute on the group that stands for the hole
// feature: plain hole, counterbore (CB), countersink (CS), counterdrill (CD), thread, angles, position and
// direction; and, on the top faces of holes, how many holes start there. Lengths and angles are in the
// caller's units. Every setter is plain (a second value is refused) except the top-face count, which is
// rewritten in place.
#pragma once

#include "attributes/ps_attribdefinition.h"

// clang-format off
class Ps_AttHoleDiameter : public Ps_AttGroupDouble<Ps_AttHoleDiameter, "ZORATTRIB_HLDIA"> {};
class Ps_AttHoleDepth : public Ps_AttGroupDouble<Ps_AttHoleDepth, "ZORATTRIB_HLDPTH"> {};
class Ps_AttHoleDiaMaxTol : public Ps_AttGroupDouble<Ps_AttHoleDiaMaxTol, "ZORATTRIB_HLDIAMXTL"> {};
class Ps_AttHoleDiaMinTol : public Ps_AttGroupDouble<Ps_AttHoleDiaMinTol, "ZORATTRIB_HLDIAMNTL"> {};
class Ps_AttHoleTipAngle : public Ps_AttGroupDouble<Ps_AttHoleTipAngle, "ZORATTRIB_HLTIPANG"> {};
class Ps_AttHoleTaperAngle : public Ps_AttGroupDouble<Ps_AttHoleTaperAngle, "ZORATTRIB_HLTAPANG"> {};
class Ps_AttHoleDirection : public Ps_AttGroupVector<Ps_AttHoleDirection, "ZORATTRIB_HLDIR"> {};
class Ps_AttHoleCBDiameter : public Ps_AttGroupDouble<Ps_AttHoleCBDiameter, "ZORATTRIB_HLCBDIA"> {};
class Ps_AttHoleCBDepth : public Ps_AttGroupDouble<Ps_AttHoleCBDepth, "ZORATTRIB_HLCBDPTH"> {};
class Ps_AttHoleCBDiaMaxTol : public Ps_AttGroupDouble<Ps_AttHoleCBDiaMaxTol, "ZORATTRIB_HLCBDIAMXTL"> {};
class Ps_AttHoleCBDiaMinTol : public Ps_AttGroupDouble<Ps_AttHoleCBDiaMinTol, "ZORATTRIB_HLCBDIAMNTL"> {};
class Ps_AttHoleCSDiameter : public Ps_AttGroupDouble<Ps_AttHoleCSDiameter, "ZORATTRIB_HLCSDIA"> {};
class Ps_AttHoleCSTaperAngle : public Ps_AttGroupDouble<Ps_AttHoleCSTaperAngle, "ZORATTRIB_HLCSTAPANG"> {};
class Ps_AttHoleCSDiaMaxTol : public Ps_AttGroupDouble<Ps_AttHoleCSDiaMaxTol, "ZORATTRIB_HLCSDIAMXTL"> {};
class Ps_AttHoleCSDiaMinTol : public Ps_AttGroupDouble<Ps_AttHoleCSDiaMinTol, "ZORATTRIB_HLCSDIAMNTL"> {};
class Ps_AttHoleCDDiameter1 : public Ps_AttGroupDouble<Ps_AttHoleCDDiameter1, "ZORATTRIB_HLCDDIA1"> {};
class Ps_AttHoleCDDiameter2 : public Ps_AttGroupDouble<Ps_AttHoleCDDiameter2, "ZORATTRIB_HLCDDIA2"> {};
class Ps_AttHoleCDDepth : public Ps_AttGroupDouble<Ps_AttHoleCDDepth, "ZORATTRIB_HLCDDPTH"> {};
class Ps_AttHoleCDTaperAngle : public Ps_AttGroupDouble<Ps_AttHoleCDTaperAngle, "ZORATTRIB_HLCDTAPANG"> {};
class Ps_AttHoleCDDiaMaxTol : public Ps_AttGroupDouble<Ps_AttHoleCDDiaMaxTol, "ZORATTRIB_HLCDDIAMXTL"> {};
class Ps_AttHoleCDDiaMinTol : public Ps_AttGroupDouble<Ps_AttHoleCDDiaMinTol, "ZORATTRIB_HLCDDIAMNTL"> {};
class Ps_AttHoleThreadDiameter : public Ps_AttGroupDouble<Ps_AttHoleThreadDiameter, "ZORATTRIB_HLTHRDDIA"> {};
class Ps_AttHoleThreadPitch : public Ps_AttGroupDouble<Ps_AttHoleThreadPitch, "ZORATTRIB_HLTHRDPTCH"> {};
class Ps_AttHoleThreadDepth : public Ps_AttGroupDouble<Ps_AttHoleThreadDepth, "ZORATTRIB_HLTHRDDPTH"> {};
class Ps_AttHoleThreadMaxTol : public Ps_AttGroupDouble<Ps_AttHoleThreadMaxTol, "ZORATTRIB_HLTHRDMXTL"> {};
class Ps_AttHoleThreadMinTol : public Ps_AttGroupDouble<Ps_AttHoleThreadMinTol, "ZORATTRIB_HLTHRDMNTL"> {};
// The thread direction as 1 or 0; the facade reads it as a flag, true when absent. Which hand 1 stands for
// is the callers'.
class Ps_AttHoleThreadDirection : public Ps_AttGroupInteger<Ps_AttHoleThreadDirection, "ZORATTRIB_HLTHRDDIR"> {};
// clang-format on

// The point lies in field 1; fields 0 and 2 are declared by the file format and stay empty.
class Ps_AttHolePosition : public Ps_AttVectorValue<Ps_AttHolePosition, 1> {
 public:
  static constexpr ZORQMILAttbFieldTypeEnm fields[] = {ZORQMIL_FIELD_VECTOR, ZORQMIL_FIELD_POSITION,
                                                       ZORQMIL_FIELD_DIRECTION};
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_HLPOS", ZORQMIL_DEFCLASS_PLAIN, Ps_GroupOwner, fields};
};

// Marks a threaded hole with the integer 1.
class Ps_AttHoleThreaded : public Ps_AttFlagValue<Ps_AttHoleThreaded> {
 public:
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_HASTHREAD", ZORQMIL_DEFCLASS_PLAIN, Ps_GroupOwner,
                                               Ps_OneInteger};
};

// The thread's designation, kept as UTF-16 whatever its length.
class Ps_AttHoleThreadType : public Ps_AttSingleton<Ps_AttHoleThreadType> {
 public:
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_HLTHRDTYPE", ZORQMIL_DEFCLASS_PLAIN, Ps_GroupOwner,
                                               Ps_OneUnicode};
  bool set(int group, const ZORQString& type) const { return setText(group, 0, type, Ps_AttSetter::Plain); }
  // A kernel buffer of the caller's, released with ZORQMILMemoryRelease.
  bool get(int group, wchar_t*& type) const { return getText(group, 0, type); }
  bool get(int group, ZORQString& type) const { return getText(group, 0, type); }
};

// How many holes have this body, face or surface as their top face. Owner 313 is any surface.
class Ps_AttHoleTopFace : public Ps_AttSingleton<Ps_AttHoleTopFace> {
 public:
  static constexpr int owners[] = {ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_SURFACE};
  static constexpr Ps_AttDefinition definition{"ZORATTRIB_HLTOPFACE", ZORQMIL_DEFCLASS_PLAIN, owners, Ps_OneInteger};
  // Rewrites the count of the attribute the entity has.
  bool set(int entity, int count) const { return setInteger(entity, 0, count, Ps_AttSetter::Reusing); }
  // The first value of the field; false when it holds none.
  bool get(int entity, int& count) const;
};

// A manufacturing feature's kind and the parameters of a feature pattern, one value per attribute on the
// feature's group: anchor point, counts, original position and step in two directions, the directions of a
// rectangular pattern, the axis, centre and instance rotation of a circular one, and the original hole of a
// hole pattern. The codes of the kind and of the original hole are the callers'. Setters are plain. The
// feature's entities are Ps_AttManfEntity's.
#pragma once

#include "attributes/ps_attmanfentity.h"
#include "attributes/ps_attribdefinition.h"

// clang-format off
class Ps_AttMfgType : public Ps_AttGroupInteger<Ps_AttMfgType, "ZORATTRIB_MFGTYPE"> {};
class Ps_AttPatternAnchorPoint : public Ps_AttGroupVector<Ps_AttPatternAnchorPoint, "ZORATTRIB_PATANCHPT"> {};
class Ps_AttPatternNumberOfDuplicationsInFirstDir
    : public Ps_AttGroupInteger<Ps_AttPatternNumberOfDuplicationsInFirstDir, "ZORATTRIB_PATFDIRCNT"> {};
class Ps_AttPatternNumberOfDuplicationsInSecondDir
    : public Ps_AttGroupInteger<Ps_AttPatternNumberOfDuplicationsInSecondDir, "ZORATTRIB_PATSDIRCNT"> {};
class Ps_AttPatternOriginalPosInFirstDir
    : public Ps_AttGroupInteger<Ps_AttPatternOriginalPosInFirstDir, "ZORATTRIB_PATFDIRPOS"> {};
class Ps_AttPatternOriginalPosInSecondDir
    : public Ps_AttGroupInteger<Ps_AttPatternOriginalPosInSecondDir, "ZORATTRIB_PATSDIRPOS"> {};
class Ps_AttPatternStepInFirstDir : public Ps_AttGroupDouble<Ps_AttPatternStepInFirstDir, "ZORATTRIB_PATFDIRSTP"> {};
class Ps_AttPatternStepInSecondDir : public Ps_AttGroupDouble<Ps_AttPatternStepInSecondDir, "ZORATTRIB_PATSDIRSTP"> {};
class Ps_AttPatternFeatureOriginalHole
    : public Ps_AttGroupInteger<Ps_AttPatternFeatureOriginalHole, "ZORATTRIB_PATRTHL"> {};
class Ps_AttRectangularPatternFirstDir
    : public Ps_AttGroupVector<Ps_AttRectangularPatternFirstDir, "ZORATTRIB_RECPATFDIR"> {};
class Ps_AttRectangularPatternSecondDir
    : public Ps_AttGroupVector<Ps_AttRectangularPatternSecondDir, "ZORATTRIB_RECPATSDIR"> {};
class Ps_AttCircularPatternAxisOfRotation
    : public Ps_AttGroupVector<Ps_AttCircularPatternAxisOfRotation, "ZORATTRIB_CIRPATAXSOFROT"> {};
class Ps_AttCircularPatternCenterOfRotation
    : public Ps_AttGroupVector<Ps_AttCircularPatternCenterOfRotation, "ZORATTRIB_CIRPATCENOFROT"> {};
// 1 when the instances are rotated with the pattern, 0 otherwise.
class Ps_AttCircularPatternInstRot
    : public Ps_AttGroupInteger<Ps_AttCircularPatternInstRot, "ZORATTRIB_CIRPATINSTROT"> {};
// clang-format on

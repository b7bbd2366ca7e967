// Transforms between the framework's morph (scale s, affine part A, translation t: p -> s (A p + t)) and the
// kernel's 4x4 record, row by row with the translation in the fourth column and 1 / s last.
#pragma once

#include "jmil/values.h"
#include "zorqmorph.h"

class ZORQAssemblyComponentTransform;

class Ps_Morph : public ZORQMorph3D {
 public:
  Ps_Morph() = default;
  Ps_Morph(const ZORQMorph3D& morph) : ZORQMorph3D(morph) {}
  // Asserts when the record's projective row is not zero.
  Ps_Morph(const ZORQMILMorphDef& record);
  // An assembly component's placement; the identity part when the placement cannot give its values.
  Ps_Morph(ZORQAssemblyComponentTransform placement);
  Ps_Morph(const Ps_Morph&) = default;
  Ps_Morph& operator=(const Ps_Morph&) = default;

  operator ZORQMILMorphDef() const;

  // The nearest rigid rotation of the affine part within the session's angular precision, this morph's
  // translation and scale 1: the kernel places components only rigidly.
  void GetValidRigidBodyTransform(Ps_Morph& out) const;
};

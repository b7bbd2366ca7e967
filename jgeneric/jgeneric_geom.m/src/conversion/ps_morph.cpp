/*
 * Translates morphs to and from the kernel's 4x4 record, reads assembly placements, and derives a
 * rigid transform from a morph whose columns may be scaled or skewed. Affine part, translation and
 * scale are carried separately throughout, because the record holds the reciprocal of the scale.
 */
#include "conversion/ps_morph.h"

#include <cmath>

#include "gk_def.h"
#include "gk_errmgr.h"
#include "jmil/session.h"
#include "zorqassemblycomponenttransform.h"

namespace {

constexpr int kRow = 4;
constexpr int kTranslation = 3;
constexpr int kLast = 15;

// Compares squares, so the sign of the product does not matter. The lengths are not divided out,
// so the precision acts as an angle only for unit vectors.
bool orthogonal(const ZORQPoint3D& a, const ZORQPoint3D& b, double precision) {
  const double product = a.Dot(b);
  return precision * precision >= product * product;
}

// Halving the squared length makes the deviation match the length error: length 1.001 gives
// 0.5010005, about 0.001 off.
bool isUnit(const ZORQPoint3D& c, double precision) { return Gk_Func::equal(0.5 * c.Dot(c), 0.5, precision); }

}  // namespace

Ps_Morph::Ps_Morph(const ZORQMILMorphDef& record) {
  ZORQAffine3D affine;
  ZORQPoint3D translation;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) affine.SetElement(i, j, record.m[kRow * i + j]);
    translation[i] = record.m[kRow * i + kTranslation];
  }
  SetAffine(affine);
  SetTranslation(translation);
  // A last element of 0.5 means scale 2.
  setScale(1.0 / record.m[kLast]);
  const ZORQPoint3D projective(record.m[12], record.m[13], record.m[14]);
  Gk_ErrMgr::checkAbort();
  // Written as a negated comparison so that a NaN in the projective row asserts as well.
  if (!(projective.Length() < Gk_Def::FuzzPos)) Gk_ErrMgr::doAssert(__FILE__, __LINE__);
}

Ps_Morph::Ps_Morph(ZORQAssemblyComponentTransform placement) {
  double values[12];
  if (placement.Get(values).isSuccess()) {
    ZORQAffine3D affine;
    // The placement lists its matrix column by column: values[3] is row 0 of column 1, and the
    // translation follows from index 9.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) affine.SetElement(r, c, values[3 * c + r]);
    SetAffine(affine);
    SetTranslation(ZORQPoint3D(values[9], values[10], values[11]));
  }
  setScale(placement.GetScale());
}

Ps_Morph::operator ZORQMILMorphDef() const {
  ZORQMILMorphDef record;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) record.m[kRow * i + j] = GetAffine().GetElement(i, j);
    record.m[kRow * i + kTranslation] = GetTranslation()[i];
  }
  record.m[12] = record.m[13] = record.m[14] = 0.0;
  record.m[kLast] = 1.0 / scaleFactor();
  return record;
}

void Ps_Morph::GetValidRigidBodyTransform(Ps_Morph& out) const {
  const ZORQAffine3D affine = GetAffine();
  const double determinant = affine.Determinant();
  double precision = 0.0;
  ZORQMILSessionAskAnglePrecision(&precision);
  ZORQPoint3D c0 = affine.GetColumn(0), c1 = affine.GetColumn(1), c2 = affine.GetColumn(2);
  // A determinant of 1 is not enough: diagonal 2, 0.5, 1 also has it, so the column lengths are
  // tested too.
  const bool rotation = Gk_Func::equal(determinant, 1.0, precision) && isUnit(c0, precision) && isUnit(c1, precision) &&
                        isUnit(c2, precision);
  if (!rotation) {
    c0 = c0.Normalized();
    c1 = c1.Normalized();
    c2 = c2.Normalized();
  }
  if (orthogonal(c0, c1, precision)) {
    // One orthogonal pair is kept and the third column is rebuilt as its cross product, here only
    // if it is not already perpendicular to both.
    if (!orthogonal(c1, c2, precision) || !orthogonal(c2, c0, precision)) c2 = c0.Cross(c1);
  } else if (orthogonal(c1, c2, precision)) {
    c0 = c1.Cross(c2);
  } else if (orthogonal(c2, c0, precision)) {
    c1 = c2.Cross(c0);
  }
  out = Ps_Morph(ZORQMorph3D(ZORQAffine3D::FromColumns(c0, c1, c2), GetTranslation(), 1.0));
}

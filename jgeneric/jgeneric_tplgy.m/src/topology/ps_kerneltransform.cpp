#include "topology/ps_kerneltransform.h"

#include "jmil/assembly.h"
#include "session/ps_guardedcall.h"

namespace {

constexpr int Row = 4;
constexpr int TranslationColumn = 3;
constexpr int InverseScale = 15;

}  // namespace

ZORQMILMorphDef Ps_KernelMorph(const ZORQMorph3D& morph) {
  ZORQMILMorphDef record;
  for (int row = 0; row < 3; ++row) {
    const ZORQPoint3D affineRow = morph.GetAffine().GetRow(row);
    for (int column = 0; column < 3; ++column) record.m[Row * row + column] = affineRow[column];
    record.m[Row * row + TranslationColumn] = morph.GetTranslation()[row];
  }
  record.m[InverseScale] = 1.0 / morph.scaleFactor();
  return record;
}

ZORQMorph3D Ps_FrameworkMorph(const ZORQMILMorphDef& record) {
  ZORQPoint3D columns[3];
  ZORQPoint3D translation;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) columns[column][row] = record.m[Row * row + column];
    translation[row] = record.m[Row * row + TranslationColumn];
  }
  return ZORQMorph3D(ZORQAffine3D::FromColumns(columns[0], columns[1], columns[2]), translation,
                     1.0 / record.m[InverseScale]);
}

int Ps_KernelTransform(const ZORQMorph3D& morph) {
  const ZORQMILMorphDef record = Ps_KernelMorph(morph);
  ZORQMILTag transform = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCreateTransform, &record, &transform);
  return transform;
}

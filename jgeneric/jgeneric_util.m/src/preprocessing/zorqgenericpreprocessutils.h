// The reader road's pre-processing: before the framework walks a loaded part, its bodies and assemblies are
// reworked for the format that will receive them (assemblies flattened into placed copies, non-manifold
// bodies split into manifold pieces, periodic faces split at their seams, surfaces made B-splines or
// trimmed B-spline regions, ring edges split). Exactly one recipe runs, chosen by the first target-format
// option that is true; the document's topology caches are filled afterwards.
#pragma once

#include "zoriresult.h"

class Ps_DocumentTag;

class ZORQGenericPreprocessUtils {
 public:
  // The recipe's result: 0, 1 when an assembly's part or placement was lost in flattening, 2 when there
  // is nothing to export, 0x1000002 for a null document (whose caches are not filled).
  static ZORIResult preProcessEntities(Ps_DocumentTag* document);

 private:
  static ZORIResult preProcessEntitiesV4(Ps_DocumentTag* document);
  static ZORIResult preProcessEntitiesV5(Ps_DocumentTag* document);
  static ZORIResult preProcessEntitiesStep(Ps_DocumentTag* document);
  static ZORIResult preProcessEntitiesVda(Ps_DocumentTag* document);
  static ZORIResult preProcessEntitiesIges(Ps_DocumentTag* document);
  static ZORIResult preProcessEntitiesIdeas(Ps_DocumentTag* document);
  static ZORIResult preProcessEntitiesTovu(Ps_DocumentTag* document);
  static ZORIResult PreProcessEntitiesDefault(Ps_DocumentTag* document);
};

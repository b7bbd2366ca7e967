// The writer road's repairs after import: the default recipe heals the document's solids through a
// result-body container; the dispatchers then apply the recipe of the format the data came from, named by the
// heal-body post-processing options, and, on request, keep only the solids that pass the kernel's check.
// Every operation takes the document and does nothing for a null one. Bodies that leave the document's lists
// stay in the kernel unless a recipe says it deletes them.
#pragma once

#include "zoriresult.h"

class Ps_DocumentTag;

class ZORQGenericPostprocessUtils {
 public:
  // Dispatchers: 0 when the document holds a solid (B-rep), an assembly (assembly) or either (document)
  // afterwards, else 0x1000001. The assembly dispatcher answers 0 at once for JMerin and VDA-FS data.
  static ZORIResult postProcessEntitiesBrep(Ps_DocumentTag* document);
  static ZORIResult postProcessEntitiesAssembly(Ps_DocumentTag* document);
  static ZORIResult postProcessEntities(Ps_DocumentTag* document);

  // The default recipe and its forms with assemblies; always 0.
  static ZORIResult postProcessEntitiesDefaultBrep(Ps_DocumentTag* document);
  static ZORIResult postProcessEntitiesInDefaultWay(Ps_DocumentTag* document);
  static ZORIResult postProcessEntitiesDefaultAssembly(Ps_DocumentTag* document);

  // The recipes of the source formats; always 0.
  static ZORIResult postProcessEntitiesV4(Ps_DocumentTag* document);
  static ZORIResult postProcessEntitiesV5(Ps_DocumentTag* document);
  static ZORIResult postProcessEntitiesVda(Ps_DocumentTag* document);
  static ZORIResult postProcessEntitiesIgesBrep(Ps_DocumentTag* document);
  static ZORIResult postProcessEntitiesIges(Ps_DocumentTag* document);
  static ZORIResult postProcessEntitiesTovuBrep(Ps_DocumentTag* document);
  static ZORIResult postProcessEntitiesIgesAssembly(Ps_DocumentTag* document);
  static ZORIResult postProcessEntitiesStepBrep(Ps_DocumentTag* document);
  static ZORIResult postProcessEntitiesStep(Ps_DocumentTag* document);
  static ZORIResult postProcessEntitiesStepAssembly(Ps_DocumentTag* document);
};

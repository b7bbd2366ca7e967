/*
 * Prepares a document's bodies and assemblies for export by one of several recipes, chosen by
 * option. The collecting recipes share one path: CollectEntitiesForPreprocess takes the entities
 * out of the document and empties its lists, walk sends each to the body or the assembly step, and
 * the steps change the kernel entities and append what is to be exported. Whatever a step does not
 * append is therefore missing from those lists afterwards. Assemblies are either appended again or
 * flattened into placed solid copies. A recipe given no document answers MissingInput.
 */
#include "preprocessing/zorqgenericpreprocessutils.h"

#include <functional>

#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "jmil/assembly.h"
#include "jmil/edit.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_bodytag.h"
#include "zorqconverter.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoption.h"
#include "zorqoptionname.h"

namespace {

constexpr int SeamPieces = 2;
constexpr double TransformTolerance = 1e-8;

using Recipe = ZORIResult (*)(Ps_DocumentTag*);
using BodyStep = std::function<void(Ps_BodyTag*)>;

bool on(const ZORQOption* option) { return ZORQOptionUtils::GetBoolValue(option); }

bool internalOption(const char* name) {
  const ZORQOption* option = ZORQInternalOptionManager::GetOption(ZORQString(name));
  bool value = false;
  return option && option->GetValue(value) == ZORIResult::Success && value;
}

// The conversion's own "TranslateFreePoints" decides when it has one; free points go by default.
bool translateFreePoints(Ps_DocumentTag* document) {
  ZORQConverter* context = document->GetTranslationContext();
  if (!context) return true;
  const ZORQOption* option = context->GetUserOptions().GetOption(ZORQString("TranslateFreePoints"));
  bool value = true;
  if (option && option->GetValue(value) == ZORIResult::Success) return value;
  return true;
}

bool isPointBody(int body) {
  // The starting value is a point body, so if the query leaves it untouched the body counts as one
  // and goes when free points are off.
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
  ZORQMILBodyGetType(body, &type);
  return type == ZORQMIL_BODY_POINT || type == ZORQMIL_BODY_ACORN;
}

ZORQMILClassEnm classOf(int entity) { return Ps_ClassOf(entity); }

Ps_BodyTag* body(int tag) { return Ps_AsTag<Ps_BodyTag>(tag); }

void deleteRedundantTopology(Ps_BodyTag* b) { ZORQMILDeleteRedundantTplgy(Ps_TagOf(b)); }
// force is true for loose and flattened pieces, except in the IGES recipe; bodies that stay inside
// an assembly are split with false.
void seamSplit(Ps_BodyTag* b, bool force) { b->splitPeriodics(force, SeamPieces); }

// A body with nothing recorded counts as bounded, and so is converted like the others.
bool isUnboundedPlane(Ps_BodyTag* b) {
  bool unbounded = false;
  return Ps_AttribTransfer::GetPlaneUnboundedness(Ps_TagOf(b), unbounded) && unbounded;
}

// These are the bodies the assembly itself refers to, not copies: what a recipe does to them shows
// through the assembly it appends again.
ZORQDynamicArray<Ps_BodyTag*> placedBodies(int assembly) {
  ZORQDynamicArray<Ps_BodyTag*> bodies;
  Ps_AsTag<Ps_AssemblyTag>(assembly)->fetchReferredBodies(bodies);
  return bodies;
}

// The recipes walk the collected entities in order; each hands back what it produces to the document.
struct EntityWalk {
  std::function<void(int)> eachBody;
  std::function<void(int)> eachAssembly;
};

// The class is read once, before a step can change the entity. Both steps have to be set, since
// calling an empty std::function throws.
void walk(const ZORQDynamicArray<int>& entities, const EntityWalk& steps) {
  for (int entity : entities) {
    const ZORQMILClassEnm kind = classOf(entity);
    if (kind == ZORQMIL_CLASS_BODY) steps.eachBody(entity);
    if (kind == ZORQMIL_CLASS_ASSEMBLY) steps.eachAssembly(entity);
  }
}

void forEachPiece(int tag, const BodyStep& step) {
  for (int piece : Ps_DocumentTag::GetManifoldBodies(tag)) step(body(piece));
}

// When to place a flattened part: per manifold piece of its copy, or the whole copy before its pieces are
// taken.
enum class Placing { EachPiece, WholeCopy };

// Places copies of the parts of a flattened assembly, each prepared by the step and appended as a solid.
// A part that cannot be copied or placed is left out, and the result says that something was lost; a
// copy that could not be placed is deleted rather than exported where it does not belong.
ZORIResult flatten(Ps_DocumentTag* document, int assembly, Placing placing, const BodyStep& step) {
  ZORQMILTag flat = ZORQMIL_NO_TAG;
  // The assembly has already left the document's lists, so on this path nothing of it is appended.
  if (ZORQMILFlattenAssembly(assembly, &flat) != ZORQMIL_OK || flat == ZORQMIL_NO_TAG)
    return ZORIResult::PartialSuccess;
  ZORIResult result = ZORIResult::Success;
  Ps_KernelArray<ZORQMILTag> instances;
  ZORQMILAssemblyGetInstances(flat, instances.count(), instances.data());
  // Answers whether the piece may be used. Without a transform it stays where it is and is
  // accepted; a failed transform deletes it, so the caller must not touch the tag after false.
  auto place = [&](ZORQMILTag piece, ZORQMILTag transform) {
    if (transform == ZORQMIL_NO_TAG || ZORQMILBodyTransform(piece, transform, TransformTolerance) == ZORQMIL_OK)
      return true;
    ZORQMILDeleteEntity(1, &piece);
    result = ZORIResult::PartialSuccess;
    return false;
  };
  auto prepare = [&](Ps_BodyTag* piece) {
    step(piece);
    document->appendSolid(piece);
  };
  // Transforms go into the geometry, so instances cannot share a body and each takes its own copy:
  // a part of two manifold pieces placed three times yields six solids when nothing fails.
  for (ZORQMILTag instance : instances) {
    ZORQMILInstanceDef def;
    ZORQMILInstanceGetData(instance, &def);
    ZORQMILTag copy = ZORQMIL_NO_TAG;
    if (ZORQMILCopyEntity(def.part, &copy) != ZORQMIL_OK || copy == ZORQMIL_NO_TAG) {
      result = ZORIResult::PartialSuccess;
      continue;
    }
    // A failed transform here costs the whole part; placed piece by piece, it costs only the piece
    // concerned.
    if (placing == Placing::WholeCopy) {
      if (place(copy, def.transform)) forEachPiece(copy, prepare);
      continue;
    }
    for (int piece : Ps_DocumentTag::GetManifoldBodies(copy))
      if (place(piece, def.transform)) prepare(body(piece));
  }
  // The instances, with their parts and transforms, are read through flat, so it goes only after
  // the loop. The copies remain.
  ZORQMILDeleteEntity(1, &flat);
  return result;
}

// The collection's result, made partial when flattening lost something.
ZORIResult withLosses(ZORIResult collected, ZORIResult flattening) {
  // If nothing was collected, nothing was flattened either, so NothingDone stands; otherwise the
  // answer is flattening's.
  return collected == ZORIResult::Success ? flattening : collected;
}

ZORIResult CollectEntitiesForPreprocess(Ps_DocumentTag* document, ZORQDynamicArray<int>& entities) {
  const bool freePoints = translateFreePoints(document);
  const ZORQDynamicArray<Ps_BodyTag*> solids = document->GetSolids();
  const ZORQDynamicArray<Ps_AssemblyTag*> assemblies = document->GetAssemblies();
  if (!solids.isEmpty() || !assemblies.isEmpty()) {
    // A point body skipped here is dropped from the document, because the lists are emptied below.
    // A document holding nothing but such bodies ends up empty and answers NothingDone.
    for (Ps_BodyTag* solid : solids)
      if (freePoints || !isPointBody(Ps_TagOf(solid))) entities.add(Ps_TagOf(solid));
    for (Ps_AssemblyTag* assembly : assemblies) entities.add(Ps_TagOf(assembly));
    // Emptied so that the appended results do not stand beside their originals.
    document->EmptyBodyVector();
    document->EmptyAssemblyVector();
  }
  return entities.isEmpty() ? ZORIResult::NothingDone : ZORIResult::Success;
}

// The recipes that only prepare each body and put assemblies back unchanged.
ZORIResult eachPieceThenAppend(Ps_DocumentTag* document, const BodyStep& step) {
  ZORQDynamicArray<int> entities;
  const ZORIResult result = CollectEntitiesForPreprocess(document, entities);
  walk(entities, {[&](int b) {
                    forEachPiece(b, [&](Ps_BodyTag* piece) {
                      step(piece);
                      document->appendSolid(piece);
                    });
                  },
                  [&](int a) { document->appendAssembly(Ps_AsTag<Ps_AssemblyTag>(a)); }});
  return result;
}

// Every body's pieces prepared and put back among the solids; every assembly flattened into prepared copies.
ZORIResult prepareAndFlatten(Ps_DocumentTag* document, const BodyStep& prepare, Placing placing) {
  ZORQDynamicArray<int> entities;
  const ZORIResult collected = CollectEntitiesForPreprocess(document, entities);
  ZORIResult flattening = ZORIResult::Success;
  walk(entities, {[&](int b) {
                    forEachPiece(b, [&](Ps_BodyTag* piece) {
                      prepare(piece);
                      document->appendSolid(piece);
                    });
                  },
                  [&](int a) { flattening &= flatten(document, a, placing, prepare); }});
  return withLosses(collected, flattening);
}

}  // namespace

ZORIResult ZORQGenericPreprocessUtils::preProcessEntities(Ps_DocumentTag* document) {
  // The order sets the priority, as the search stops at the first option that is on: with both the
  // V4 and the STEP option set, V4 runs.
  const struct {
    ZORQOption* option;
    Recipe recipe;
  } recipes[] = {
      {Ps_OptionDoc::PreprocessBodyPreProcessV4, &preProcessEntitiesV4},
      {Ps_OptionDoc::PreprocessBodyPreProcessV5, &preProcessEntitiesV5},
      {Ps_OptionDoc::PreprocessBodyPreProcessStep, &preProcessEntitiesStep},
      {Ps_OptionDoc::PreprocessBodyPreProcessVda, &preProcessEntitiesVda},
      {Ps_OptionDoc::PreprocessBodyPreProcessIges, &preProcessEntitiesIges},
      {Ps_OptionDoc::PreprocessBodyPreProcessIdeas, &preProcessEntitiesIdeas},
      {Ps_OptionDoc::PreprocessBodyPreProcessTovu, &preProcessEntitiesTovu},
  };
  Recipe chosen = &PreProcessEntitiesDefault;
  for (const auto& entry : recipes)
    if (on(entry.option)) {
      chosen = entry.recipe;
      break;
    }
  const ZORIResult result = chosen(document);
  // The recipe may have replaced the document's contents, so the cache is filled afterwards,
  // whatever the result. The recipes accept a null document; this call needs a real one.
  if (document) document->FillCache();
  return result;
}

ZORIResult ZORQGenericPreprocessUtils::preProcessEntitiesV4(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::MissingInput;
  const BodyStep prepare = [](Ps_BodyTag* piece) {
    // The clean-up runs before the split, so it does not meet the edges the split adds.
    deleteRedundantTopology(piece);
    seamSplit(piece, true);
    piece->bspline(true, false, false);
  };
  return prepareAndFlatten(document, prepare, Placing::EachPiece);
}

ZORIResult ZORQGenericPreprocessUtils::preProcessEntitiesV5(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::MissingInput;
  const bool analytic = on(Ps_OptionDoc::UseAnalyticInPStoV5);
  const bool flattenAssemblies = internalOption(ZORQOptionName::JGeneric_Export_Mode_Assem_true_Flatten);
  // The analytic option reaches bspline as its third flag; where it is on, the callers also remove
  // redundant topology before splitting.
  auto convert = [analytic](Ps_BodyTag* piece) {
    piece->bspline(true, false, analytic);
    piece->SplitRingEdges();
  };
  // Captures by reference, so the step must not outlive this call; flatten uses it before
  // returning.
  const BodyStep placed = [&](Ps_BodyTag* piece) {
    if (analytic) deleteRedundantTopology(piece);
    seamSplit(piece, true);
    convert(piece);
  };
  ZORQDynamicArray<int> entities;
  const ZORIResult collected = CollectEntitiesForPreprocess(document, entities);
  ZORIResult flattening = ZORIResult::Success;
  auto eachBody = [&](int b) {
    forEachPiece(b, [&](Ps_BodyTag* piece) {
      if (analytic) deleteRedundantTopology(piece);
      seamSplit(piece, true);
      // An unbounded plane has nothing to convert and no ring edges.
      if (!isUnboundedPlane(piece)) convert(piece);
      document->appendSolid(piece);
    });
  };
  auto eachAssembly = [&](int a) {
    if (flattenAssemblies) {
      flattening &= flatten(document, a, Placing::EachPiece, placed);
      return;
    }
    for (Ps_BodyTag* b : placedBodies(a)) {
      if (analytic) deleteRedundantTopology(b);
      seamSplit(b, false);
      convert(b);
    }
    document->appendAssembly(Ps_AsTag<Ps_AssemblyTag>(a));
  };
  walk(entities, {eachBody, eachAssembly});
  return withLosses(collected, flattening);
}

ZORIResult ZORQGenericPreprocessUtils::preProcessEntitiesStep(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::MissingInput;
  // Only loose pieces pass through regionConverter; assemblies go back with their bodies as they
  // were.
  return eachPieceThenAppend(document, [](Ps_BodyTag* piece) {
    if (piece) piece->regionConverter();
  });
}

ZORIResult ZORQGenericPreprocessUtils::preProcessEntitiesVda(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::MissingInput;
  const BodyStep prepare = [](Ps_BodyTag* piece) {
    seamSplit(piece, true);
    piece->bspline(true, true, false);
  };
  return prepareAndFlatten(document, prepare, Placing::WholeCopy);
}

ZORIResult ZORQGenericPreprocessUtils::preProcessEntitiesIges(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::MissingInput;
  const bool regions = on(Ps_OptionDoc::UseNativeRegion);
  auto convert = [regions](Ps_BodyTag* b) {
    // Without the native region option the bodies pass unconverted, though loose ones are still
    // taken apart into manifold pieces.
    if (!regions) return;
    seamSplit(b, false);
    b->regionConverter();
  };
  ZORQDynamicArray<int> entities;
  const ZORIResult result = CollectEntitiesForPreprocess(document, entities);
  walk(entities, {[&](int b) {
                    forEachPiece(b, [&](Ps_BodyTag* piece) {
                      convert(piece);
                      document->appendSolid(piece);
                    });
                  },
                  [&](int a) {
                    for (Ps_BodyTag* b : placedBodies(a)) convert(b);
                    document->appendAssembly(Ps_AsTag<Ps_AssemblyTag>(a));
                  }});
  // Comes after the walk, when the document's lists are filled again.
  document->prepareForExport();
  return result;
}

ZORIResult ZORQGenericPreprocessUtils::preProcessEntitiesIdeas(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::MissingInput;
  auto convert = [](Ps_BodyTag* b) { b->bspline(true, false, false); };
  ZORQDynamicArray<int> entities;
  const ZORIResult result = CollectEntitiesForPreprocess(document, entities);
  walk(entities, {[&](int b) {
                    // The body is converted whole, not per manifold piece, and the same tag goes
                    // back.
                    convert(body(b));
                    document->appendSolid(body(b));
                  },
                  [&](int a) {
                    for (Ps_BodyTag* b : placedBodies(a)) convert(b);
                    document->appendAssembly(Ps_AsTag<Ps_AssemblyTag>(a));
                  }});
  document->prepareForExport();
  return result;
}

ZORIResult ZORQGenericPreprocessUtils::preProcessEntitiesTovu(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::MissingInput;
  if (on(Ps_OptionDoc::CheckBody)) document->Validate(true);
  if (on(Ps_OptionDoc::AttachFaceId)) document->attachFaceIDs(false);
  // Here preparation comes before the collection and so meets the bodies before they are taken
  // apart.
  document->prepareForExport();
  // The step is empty, but the call still divides bodies into manifold pieces and drops point
  // bodies when free points are off. Its result is unused; the counts below decide the answer.
  eachPieceThenAppend(document, [](Ps_BodyTag*) {});
  const bool empty = document->GetNumberOfSolids() == 0 && document->GetNumberOfAssemblies() == 0;
  return empty ? ZORIResult::NothingDone : ZORIResult::Success;
}

ZORIResult ZORQGenericPreprocessUtils::PreProcessEntitiesDefault(Ps_DocumentTag* document) {
  if (!document) return ZORIResult::MissingInput;
  // Returning before the collection leaves the document's lists as they are, point bodies
  // included, and an empty document also answers Success.
  if (!on(Ps_OptionDoc::ConvertToSpline)) return ZORIResult::Success;
  ZORQDynamicArray<int> entities;
  const ZORIResult result = CollectEntitiesForPreprocess(document, entities);
  walk(entities, {[&](int b) {
                    seamSplit(body(b), true);
                    body(b)->bspline(true, false, false);
                    document->appendSolid(body(b));
                  },
                  [&](int a) { document->appendAssembly(Ps_AsTag<Ps_AssemblyTag>(a)); }});
  return result;
}

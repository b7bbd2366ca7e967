/*
 * Takes each entity's bounding box from the kernel and turns the boxes into one verdict, which the
 * first entity that fails decides. The two IsBoxValid forms gather tags and pass them to
 * sizeOfAll, which compares the raw box with limits divided by the unit factor.
 * CheckForBoxValidity and CheckInsideOfBox instead multiply the box by the factor and compare it
 * with the caller's boxes. GetNativeEntities stands apart and hands a document's tags out in
 * kernel memory. Nothing is kept between calls.
 */
#include "processing/ps_boxvalidity.h"

#include <array>
#include <cmath>

#include "document/ps_documenttag.h"
#include "jmil/measure.h"
#include "jmil/memory.h"
#include "jmil/topology.h"
#include "session/ps_rollback.h"
#include "topology/ps_entitytag.h"

namespace {

constexpr double HalfSize = 500.0;
// Slack on the 500 limit: a coordinate of 500.0000005 still passes at factor 1.
constexpr double Tolerance = 1e-6;
constexpr double SmallLimit = 5e-9;

enum class Bounds { Known, Skipped, TooLarge };

struct EntityBox {
  // Starts as Skipped so that every early exit from boundsOf gives no verdict.
  Bounds bounds = Bounds::Skipped;
  ZORQMILBox box;
};

// The kernel's answer that the entity reaches beyond the size box counts as a verdict only where asked.
EntityBox boundsOf(int tag, bool tooLargeIsVerdict) {
  EntityBox entity;
  ZORQMILResult result = ZORQMIL_OK;
  if (!Ps_Rollback::protect([&] { result = ZORQMILBounds(tag, &entity.box); })) return entity;
  // When the caller does not ask for the verdict, a too-large answer stays Skipped, the same as a
  // box that could not be had.
  if (result == ZORQMIL_ERR_TOO_LARGE && tooLargeIsVerdict)
    entity.bounds = Bounds::TooLarge;
  else if (result == ZORQMIL_OK)
    entity.bounds = Bounds::Known;
  return entity;
}

std::array<double, 6> coordinates(const ZORQMILBox& box) {
  return {box.lowX, box.lowY, box.lowZ, box.highX, box.highY, box.highZ};
}

// The factor must be positive, or the low and high corners would change places; both callers
// reject other factors first.
ZORQMILBox scaled(const ZORQMILBox& box, double factor) {
  return {box.lowX * factor,  box.lowY * factor,  box.lowZ * factor,
          box.highX * factor, box.highY * factor, box.highZ * factor};
}

// The bounds are inclusive, so a box that touches the outer faces is still within.
bool within(const ZORQMILBox& box, const ZORQMILBox& outer) {
  auto between = [](double low, double high, double lowBound, double highBound) {
    return low >= lowBound && low <= highBound && high >= lowBound && high <= highBound;
  };
  return between(box.lowX, box.highX, outer.lowX, outer.highX) &&
         between(box.lowY, box.highY, outer.lowY, outer.highY) && between(box.lowZ, box.highZ, outer.lowZ, outer.highZ);
}

bool isPointBody(int tag) {
  if (Ps_ClassOf(tag) != ZORQMIL_CLASS_BODY) return false;
  ZORQMILBodyTypeEnm type = ZORQMIL_BODY_SOLID;
  ZORQMILBodyGetType(tag, &type);
  return type == ZORQMIL_BODY_POINT || type == ZORQMIL_BODY_ACORN;
}

// Dividing the limits spares scaling the box. With factor 0.001 the half size becomes 500000, the
// tolerance 0.001 and the small limit 5e-6, all in the entity's own unit.
ZORIResult sizeOf(int tag, double factor) {
  const EntityBox entity = boundsOf(tag, true);
  if (entity.bounds == Bounds::TooLarge) return ZORIResult::ModelTooLarge;
  if (entity.bounds == Bounds::Skipped) return ZORIResult::Success;
  const double scale = factor == 0.0 ? 1.0 : factor;
  const double half = HalfSize / scale, tolerance = Tolerance / scale, small = SmallLimit / scale;
  bool allSmall = true;
  for (double c : coordinates(entity.box)) {
    if (std::fabs(c) - tolerance > half) return ZORIResult::ModelTooLarge;
    allSmall = allSmall && std::fabs(c) < small;
  }
  // One coordinate at or above the small limit is enough to pass. The body type is asked only when
  // all six are below it.
  return allSmall && !isPointBody(tag) ? ZORIResult::ModelTooSmall : ZORIResult::Success;
}

// Stops at the first failure, so an entity that is too small hides a later one that is too large.
ZORIResult sizeOfAll(const ZORQDynamicArray<int>& tags, double factor) {
  if (tags.isEmpty()) return ZORIResult::NothingDone;
  for (int tag : tags)
    if (const ZORIResult result = sizeOf(tag, factor); result != ZORIResult::Success) return result;
  return ZORIResult::Success;
}

ZORQDynamicArray<int> listOf(int count, const int* tags) {
  ZORQDynamicArray<int> list;
  for (int i = 0; i < count; ++i) list.add(tags[i]);
  return list;
}

}  // namespace

ZORIResult IsBoxValid(int count, const int* tags, double factor) {
  if (count < 1 || !tags) return ZORIResult::NothingDone;
  return sizeOfAll(listOf(count, tags), factor);
}

ZORIResult IsBoxValid(ZORQDynamicArray<Ps_BodyTag*> bodies, ZORQDynamicArray<Ps_AssemblyTag*> assemblies,
                      double factor) {
  ZORQDynamicArray<int> tags;
  for (Ps_BodyTag* body : bodies) tags.add(Ps_TagOf(body));
  for (Ps_AssemblyTag* assembly : assemblies) tags.add(Ps_TagOf(assembly));
  return sizeOfAll(tags, factor);
}

ZORIResult CheckForBoxValidity(int count, const int* tags, const ZORQMILBox& outer, const ZORQMILBox& inner,
                               double factor) {
  if (count < 1 || !tags) return ZORIResult::NothingDone;
  // Written as a negation so that NaN is refused along with zero and negative factors.
  if (!(factor > 0.0)) return ZORIResult::WrongNativeType;
  for (int i = 0; i < count; ++i) {
    const EntityBox entity = boundsOf(tags[i], true);
    if (entity.bounds == Bounds::TooLarge) return ZORIResult::ModelTooLarge;
    if (entity.bounds == Bounds::Skipped) continue;
    const ZORQMILBox box = scaled(entity.box, factor);
    if (!within(box, outer)) return ZORIResult::ModelTooLarge;
    // Reached only when the box is within outer, so too large wins over too small.
    if (!isPointBody(tags[i]) && within(box, inner)) return ZORIResult::ModelTooSmall;
  }
  return ZORIResult::Success;
}

ZORIResult CheckInsideOfBox(int count, const int* tags, const ZORQMILBox& box, double factor) {
  if (count < 1 || !tags) return ZORIResult::NothingDone;
  if (!(factor > 0.0)) return ZORIResult::WrongNativeType;
  for (int i = 0; i < count; ++i) {
    if (isPointBody(tags[i])) continue;
    // An entity too large for the kernel cannot lie inside the box, so that answer is passed over
    // here.
    const EntityBox entity = boundsOf(tags[i], false);
    if (entity.bounds == Bounds::Known && within(scaled(entity.box, factor), box)) return ZORIResult::ModelTooSmall;
  }
  return ZORIResult::Success;
}

ZORIResult GetNativeEntities(ZORQDocument* document, int* count, int** tags) {
  ZORQDynamicArray<int> entities;
  ZORIResult result = ZORIResult::MissingInput;
  if (document) {
    void* native = &entities;
    result = document->GetNativeDocument(native, Ps_DocumentTag::NativeEntities);
  }
  if (result != ZORIResult::Success) return result;
  *count = entities.count();
  // No tags is still a success: count is 0 and the caller's pointer stays unwritten.
  if (entities.isEmpty()) return result;
  int* block = nullptr;
  if (ZORQMILMemoryAllocate(sizeof(int) * static_cast<std::size_t>(entities.count()), &block) != ZORQMIL_OK || !block) {
    *count = 0;
    return ZORIResult::MissingInput;
  }
  for (int i = 0; i < entities.count(); ++i) block[i] = entities[i];
  *tags = block;
  return result;
}

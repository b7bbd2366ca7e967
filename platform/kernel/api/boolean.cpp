// Booleans between bodies: the interface over the kernel's combine, with every result checked.
#include <jmil/boolean.h>
#include <jmil/check.h>
#include <jmil/measure.h>

#include <algorithm>
#include <optional>

#include "algorithms/boolean/boolean.h"
#include "algorithms/boolean/relation.h"
#include "api/call.h"
#include "api/geometry_entities.h"
#include "api/output.h"
#include "api/track.h"
#include "check/checker.h"

using namespace kernel;

namespace {

BooleanKind kindOf(int operation) {
  switch (operation) {
    case ZORQMIL_BOOLEAN_UNITE: return BooleanKind::Unite;
    case ZORQMIL_BOOLEAN_SUBTRACT: return BooleanKind::Subtract;
    case ZORQMIL_BOOLEAN_INTERSECT: return BooleanKind::Intersect;
  }
  refuse(ZORQMIL_ERR_BAD_VALUE);
}

std::vector<Body> needTools(const Store& store, int count, const ZORQMILTag* tools) {
  if (count < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
  if (count > 0) needPointer(tools);
  std::vector<Body> out;
  for (int i = 0; i < count; ++i) {
    Body b = need<Body>(store, tools[i]);
    if (std::find(out.begin(), out.end(), b) != out.end()) refuse(ZORQMIL_ERR_BAD_VALUE);
    out.push_back(b);
  }
  return out;
}

// A result that the body check finds fault with is no result: the change is undone. Every
// result is checked; asked for, the check also seeks faces of the result that clash, which
// costs most.
void checkResults(Session& s, const std::vector<int>& bodies, bool full) {
  const ZORQMILBodyCheckOpt defaults;
  CheckSwitches on{defaults.maxFaults, defaults.geometry, true, true, true, true, true, true, true, full};
  for (int b : bodies) {
    Checker checker(s.store, s.boundaries, on);
    checker.checkBody(Body(s.store, b));
    if (!checker.faults().empty()) refuse(ZORQMIL_ERR_COMPUTATION_FAILED);
  }
}

// The bodies that the boolean makes, checked; a case the kernel cannot do is refused as such.
std::vector<int> runBoolean(Session& s, ZORQMILTag target, int nTools, const ZORQMILTag* tools,
                            const BooleanOptions& options, bool fullCheck, ChangeTrack& track) {
  Body t = need<Body>(s.store, target);
  const std::vector<Body> toolBodies = needTools(s.store, nTools, tools);
  for (const Body& b : toolBodies)
    if (b == t) refuse(ZORQMIL_ERR_BAD_VALUE);
  Result<std::vector<int>> made = combine(s.store, s.boundaries, t, toolBodies, options, track);
  if (!made) refuse(made.error);
  checkResults(s, made.value, fullCheck);
  return made.value;
}

// The placement of a body in a clash query: transform tag 0, or no array, is none.
const Matrix4* placementOf(const Store& store, const ZORQMILTag* transforms, int i) {
  if (!transforms || !transforms[i]) return nullptr;
  return &needData<TransformData>(store, transforms[i]).matrix;
}

std::optional<ZORQMILClashKindEnm> clashKind(Relation r, const ZORQMILTplgyClashOpt& o) {
  switch (r) {
    case Relation::Apart: return std::nullopt;
    case Relation::FirstInside: return o.reportContainment ? std::optional(ZORQMIL_CLASH_FIRST_INSIDE) : std::nullopt;
    case Relation::SecondInside: return o.reportContainment ? std::optional(ZORQMIL_CLASH_SECOND_INSIDE) : std::nullopt;
    case Relation::Touch: return o.reportTouching ? std::optional(ZORQMIL_CLASH_TOUCH) : std::nullopt;
    case Relation::Interfere: return ZORQMIL_CLASH_INTERFERE;
  }
  return std::nullopt;
}

}  // namespace

ZORQMILResult ZORQMILFindTplgyClash(int nFirst, const ZORQMILTag* first, const ZORQMILTag* firstTransforms, int nSecond,
                                    const ZORQMILTag* second, const ZORQMILTag* secondTransforms,
                                    const ZORQMILTplgyClashOpt* options, int* count, ZORQMILTplgyClash** clashes) {
  return query("ZORQMILFindTplgyClash", [&](Session& s) {
    needPointer(count);
    if (nFirst < 0 || nSecond < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    if (nFirst > 0) needPointer(first);
    if (nSecond > 0) needPointer(second);
    const ZORQMILTplgyClashOpt o = options ? *options : ZORQMILTplgyClashOpt{};
    // The relation of two bodies names one place where they meet, not all of them.
    if (o.allPerPair) refuse(ZORQMIL_ERR_NOT_SUPPORTED);
    std::vector<ZORQMILTplgyClash> found;
    for (int i = 0; i < nFirst; ++i)
      for (int j = 0; j < nSecond; ++j) {
        const Body a = need<Body>(s.store, first[i]), b = need<Body>(s.store, second[j]);
        const BodyRelation r = take(relate(s.store, s.boundaries, a, placementOf(s.store, firstTransforms, i), b,
                                           placementOf(s.store, secondTransforms, j), o.tolerance));
        const std::optional<ZORQMILClashKindEnm> kind = clashKind(r.kind, o);
        if (!kind) continue;
        ZORQMILTplgyClash c;
        c.first = a.tag(), c.second = b.tag(), c.kind = *kind;
        if (r.kind == Relation::Touch || r.kind == Relation::Interfere) {
          c.point = toVector(r.point);
          c.firstEntity = r.firstEntity, c.secondEntity = r.secondEntity;
        }
        found.push_back(c);
      }
    handOut(found, count, clashes);
  });
}

ZORQMILResult ZORQMILBodyDoBoolean2(ZORQMILTag target, int nTools, const ZORQMILTag* tools,
                                    const ZORQMILBodyBooleanOpt* options, ZORQMILTplgyTrack* track,
                                    ZORQMILBooleanResult* result) {
  return change("ZORQMILBodyDoBoolean2", [&](Session& s) {
    needPointer(result);
    const ZORQMILBodyBooleanOpt o = options ? *options : ZORQMILBodyBooleanOpt{};
    BooleanOptions how{kindOf(o.operation)};
    how.onePiece = byteIsOne(o.allowDisjoint);
    if (o.config) how.mergeFaces = byteIsOne(o.config->mergeFaces), how.mergeEdges = byteIsOne(o.config->mergeEdges);
    ChangeTrack changes;
    const std::vector<int> bodies = runBoolean(s, target, nTools, tools, how, byteIsOne(o.checkResult), changes);
    ZORQMILBooleanResult r;
    handOut(bodies, &r.count, &r.bodies, Block::BooleanBodies);
    r.status = ZORQMIL_OK;
    try {
      handOutTrack(changes, track);
    } catch (...) {
      release(r.bodies);
      throw;
    }
    *result = r;
  });
}

ZORQMILResult ZORQMILBooleanMemoryFree(ZORQMILBooleanResult* result) {
  if (!result) return ZORQMIL_ERR_NULL_ARGUMENT;
  // Some callers release the body array with ZORQMILArrayDelete first and some leave it to this
  // call: it is freed only while it is still the live array a boolean handed out.
  releaseIf(result->bodies, Block::BooleanBodies);
  *result = ZORQMILBooleanResult{};
  return ZORQMIL_OK;
}

ZORQMILResult ZORQMILBodySubtractBodies(ZORQMILTag target, int nTools, const ZORQMILTag* tools, int* count,
                                        ZORQMILTag** bodies) {
  return change("ZORQMILBodySubtractBodies", [&](Session& s) {
    needPointer(count);
    ChangeTrack ignored;
    handOut(runBoolean(s, target, nTools, tools, {BooleanKind::Subtract}, false, ignored), count, bodies);
  });
}

ZORQMILResult ZORQMILBodyIntersectBodies(ZORQMILTag target, int nTools, const ZORQMILTag* tools, int* count,
                                         ZORQMILTag** bodies) {
  return change("ZORQMILBodyIntersectBodies", [&](Session& s) {
    needPointer(count);
    ChangeTrack ignored;
    handOut(runBoolean(s, target, nTools, tools, {BooleanKind::Intersect}, false, ignored), count, bodies);
  });
}

// The face and loop queries answered from a face's boundary in its surface's parameters.
#include <vector>

#include "algorithms/face_queries.h"
#include "api/boundaries.h"
#include "api/call.h"
#include "jmil/measure.h"
#include "jmil/topology.h"

using namespace kernel;

ZORQMILResult ZORQMILFaceGetSpan(ZORQMILTag face, ZORQMILSpan* span) {
  return query("ZORQMILFaceGetSpan", [&](Session& s) {
    needPointer(span);
    const FaceBoundaryRef b = needBoundary(s, need<Face>(s.store, face));
    ZORQMILSpan out;
    out.umin = b->span.u.low, out.vmin = b->span.v.low, out.umax = b->span.u.high, out.vmax = b->span.v.high;
    *span = out;
  });
}

// The cheap answer comes first: an isolated vertex is settled from topology alone, and only other
// loops pay for tracing the whole face.
ZORQMILResult ZORQMILLoopGetType(ZORQMILTag loop, ZORQMILLoopTypeEnm* type) {
  return query("ZORQMILLoopGetType", [&](Session& s) {
    needPointer(type);
    Loop l = need<Loop>(s.store, loop);
    // A loop with nothing but a vertex needs no geometry to be told.
    if (l.isolatedVertex()) {
      *type = ZORQMIL_LOOP_VERTEX;
      return;
    }
    const FaceBoundaryRef b = needBoundary(s, l.face());
    // The trace covers all of the face, so the loop is looked up in it by tag; one the trace does
    // not hold is refused instead of being given a type.
    const LoopBoundary* traced = findLoop(*b, loop);
    if (!traced) refuse(ZORQMIL_ERR_BAD_TOPOLOGY);
    *type = loopType(*b, *traced);
  });
}

ZORQMILResult ZORQMILFaceContainsVector(ZORQMILTag face, const ZORQMILFaceContainsVectorOpt* options, int* answers) {
  return query("ZORQMILFaceContainsVector", [&](Session& s) {
    needPointer(options);
    const FaceBoundaryRef b = needBoundary(s, need<Face>(s.store, face));
    if (options->count < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    // An empty batch succeeds before the points and answers pointers are looked at, so both may be
    // null then; the face and the options are still required.
    if (options->count == 0) return;
    needPointer(options->points), needPointer(answers);
    // Answers gather here first, so a refusal midway leaves the caller's array unwritten.
    std::vector<int> out;
    for (int i = 0; i < options->count; ++i)
      out.push_back(static_cast<int>(contains(*b, {options->points[i].u, options->points[i].v})));
    std::copy(out.begin(), out.end(), answers);
  });
}

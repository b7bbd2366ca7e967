// The body, face, edge and geometry checks: the options' switches mapped onto the checker, the
// faults handed out in one block that ZORQMILArrayDelete frees.
#include <jmil/check.h>

#include "api/call.h"
#include "api/output.h"
#include "check/checker.h"
#include "store/geometry.h"

using namespace kernel;

namespace {

// The switches an edge check takes; a face check adds its own to these, and a body check its own to a face's.
template <class Options>
CheckSwitches edgeSwitches(const Options& o) {
  CheckSwitches on;
  on.maxFaults = o.maxFaults;
  on.geometryDepth = o.geometry;
  on.topologyGeometry = o.topologyGeometry == 1;
  on.sizeBox = o.sizeBox == 1;
  on.localStructure = o.localStructure == 1;
  return on;
}

template <class Options>
CheckSwitches faceSwitches(const Options& o) {
  CheckSwitches on = edgeSwitches(o);
  on.loops = o.loops == 1;
  on.boundarySelfX = o.faceSelfIntersection == 1;
  return on;
}

CheckSwitches switchesOf(const ZORQMILBodyCheckOpt& o) {
  CheckSwitches on = faceSwitches(o);
  on.shells = o.shellsAndRegions == 1;
  on.wireEdges = o.wireEdges == 1;
  on.faceClash = o.faceClash == 1;
  return on;
}

CheckSwitches switchesOf(const ZORQMILFaceCheckOpt& o) { return faceSwitches(o); }

CheckSwitches switchesOf(const ZORQMILEdgeCheckOpt& o) { return edgeSwitches(o); }

CheckSwitches switchesOf(const ZORQMILGeomCheckOpt& o) {
  CheckSwitches on;
  on.maxFaults = o.maxFaults;
  on.geometryDepth = o.geometry;
  on.sizeBox = true;  // a lone curve or surface is judged whole
  return on;
}

// Runs one check with the caller's options (defaults when null) and hands out its faults.
template <class Options, class Run>
ZORQMILResult runCheck(const char* function, const Options* options, int* count, ZORQMILCheckError** faults,
                       Run&& run) {
  return query(function, [&](Session& s) {
    needPointer(count);
    const Options o = options ? *options : Options{};
    Checker checker(s.store, s.boundaries, switchesOf(o));
    run(s, checker);
    handOut(checker.faults(), count, faults);
  });
}

}  // namespace

ZORQMILResult ZORQMILCheckBody(ZORQMILTag body, const ZORQMILBodyCheckOpt* options, int* count,
                               ZORQMILCheckError** faults) {
  return query("ZORQMILCheckBody", [&](Session& s) {
    needPointer(count);
    const Body b = need<Body>(s.store, body);
    const CheckSwitches on = switchesOf(options ? *options : ZORQMILBodyCheckOpt{});
    if (const std::vector<ZORQMILCheckError>* kept = s.checks.find(s.store, body, on))
      return handOut(*kept, count, faults);
    Checker checker(s.store, s.boundaries, on);
    checker.checkBody(b);
    std::vector<ZORQMILCheckError> found = checker.faults();
    handOut(found, count, faults);
    s.checks.keep(s.store, body, on, std::move(found));
  });
}

ZORQMILResult ZORQMILFaceCheck(ZORQMILTag face, const ZORQMILFaceCheckOpt* options, int* count,
                               ZORQMILCheckError** faults) {
  return runCheck("ZORQMILFaceCheck", options, count, faults,
                  [&](Session& s, Checker& c) { c.checkFace(need<Face>(s.store, face)); });
}

ZORQMILResult ZORQMILEdgeCheck(ZORQMILTag edge, const ZORQMILEdgeCheckOpt* options, int* count,
                               ZORQMILCheckError** faults) {
  return runCheck("ZORQMILEdgeCheck", options, count, faults,
                  [&](Session& s, Checker& c) { c.checkEdge(need<Edge>(s.store, edge)); });
}

ZORQMILResult ZORQMILGeometryCheck(ZORQMILTag geometry, const ZORQMILGeomCheckOpt* options, int* count,
                                   ZORQMILCheckError** faults) {
  return runCheck("ZORQMILGeometryCheck", options, count, faults, [&](Session& s, Checker& c) {
    if (!curveOf(s.store, geometry) && !surfaceOf(s.store, geometry))
      needEntity(s.store, geometry), refuse(ZORQMIL_ERR_WRONG_CLASS);
    c.checkGeometry(geometry);
  });
}

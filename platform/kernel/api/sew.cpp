// Sewing bodies along their free edges: the options mapped onto the sewing's settings, the
// inputs refused before anything changes, and the results handed out.
#include <jmil/sew.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "algorithms/sewing/sewing.h"
#include "api/call.h"
#include "api/output.h"

using namespace kernel;

namespace {

// The rungs of the ladder up to the largest tolerance, ascending; the largest alone without one.
std::vector<double> ladderOf(double maxTolerance, const ZORQMILSewBodiesOpt& o) {
  if (!std::isfinite(maxTolerance) || maxTolerance <= 0) refuse(ZORQMIL_ERR_BAD_VALUE);
  std::vector<double> ladder;
  if (o.nTolerances > 0 && !o.tolerances) refuse(ZORQMIL_ERR_NULL_ARGUMENT);
  for (int i = 0; i < std::max(o.nTolerances, 0); ++i) {
    if (!std::isfinite(o.tolerances[i]) || o.tolerances[i] <= 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    ladder.push_back(std::min(o.tolerances[i], maxTolerance));
  }
  if (ladder.empty()) ladder.push_back(maxTolerance);
  std::sort(ladder.begin(), ladder.end());
  ladder.erase(std::unique(ladder.begin(), ladder.end()), ladder.end());
  return ladder;
}

// Bodies of faces only, each once, all in one partition.
std::vector<Body> inputsOf(const Store& store, int count, const ZORQMILTag* bodies) {
  if (count <= 0) refuse(ZORQMIL_ERR_BAD_VALUE);
  needPointer(bodies);
  std::vector<Body> out;
  std::set<int> seen;
  for (int i = 0; i < count; ++i) {
    Body b = need<Body>(store, bodies[i]);
    if (!seen.insert(b.tag()).second || b.faces().empty()) refuse(ZORQMIL_ERR_BAD_VALUE);
    for (Shell s : b.shells())
      if (!s.data().wireEdges.empty() || s.data().acornVertex) refuse(ZORQMIL_ERR_NOT_SUPPORTED);
    if (!out.empty() && b.entity().partition != out.front().entity().partition) refuse(ZORQMIL_ERR_NOT_SUPPORTED);
    out.push_back(b);
  }
  return out;
}

// The problem groups in one block, each group's entities in a block of its own.
void handOutProblems(const std::vector<SewProblem>& problems, int* count, ZORQMILBodyProblemGroup** groups) {
  std::vector<ZORQMILBodyProblemGroup> out;
  try {
    for (const SewProblem& p : problems) {
      ZORQMILBodyProblemGroup g;
      g.kind = p.kind;
      g.tolerance = p.tolerance;
      int n = 0;
      handOut(p.entities, &n, &g.entities);
      g.count = n;
      out.push_back(g);
    }
    handOut(out, count, groups);
  } catch (...) {
    for (const ZORQMILBodyProblemGroup& g : out) release(g.entities);
    throw;
  }
}

}  // namespace

ZORQMILResult ZORQMILStitchBodies(int count, const ZORQMILTag* bodies, double maxTolerance,
                                  const ZORQMILSewBodiesOpt* options, int* nSewn, ZORQMILTag** sewn, int* nUnsewn,
                                  ZORQMILTag** unsewn, int* nProblems, ZORQMILBodyProblemGroup** problems) {
  return change("ZORQMILStitchBodies", [&](Session& s) {
    needPointer(nSewn);
    const ZORQMILSewBodiesOpt o = options ? *options : ZORQMILSewBodiesOpt{};
    SewSettings settings;
    settings.ladder = ladderOf(maxTolerance, o);
    settings.makeSolids = o.makeSolids;
    settings.orientSheets = o.orientSheets;
    settings.onePerPiece = o.splitResult == 1;
    const std::vector<Body> inputs = inputsOf(s.store, count, bodies);
    const SewOutcome outcome = sewBodies(s.store, s.boundaries, inputs, settings);
    int ignored = 0;
    if (nProblems) handOutProblems(outcome.problems, nProblems, problems);
    handOut(outcome.unsewn, nUnsewn ? nUnsewn : &ignored, unsewn);
    handOut(outcome.sewn, nSewn, sewn);
  });
}

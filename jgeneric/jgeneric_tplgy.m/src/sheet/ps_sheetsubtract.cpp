// A face of several loops whose trimmed sheet crosses itself, made again as the sheet of its first loop
// minus the sheets of the others.
#include <vector>

#include "jmil/boolean.h"
#include "jmil/jmil.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "sheet/ps_sheetbody.h"
#include "sheet/ps_sheetkernel.h"
#include "topology/ps_entitytag.h"
#include "zorqbrepexporter.h"

namespace {

constexpr int PieceCheckFaults = 100;
// A single piece must keep at least this share of the face's loops.
constexpr int LoopShareDivisor = 9;

void deleteAll(const std::vector<int>& bodies) {
  for (int b : bodies)
    if (Ps_SheetKernel::exists(b)) Ps_SheetKernel::deleteEntity(b);
}

int loopsOf(int body) {
  Ps_KernelArray<int> loops;
  ZORQMILBodyGetLoops(body, loops.count(), loops.data());
  return loops.size();
}

// Lets booleans make general bodies for one scope.
class GeneralTopology {
 public:
  GeneralTopology() { ZORQMILSessionSetGeneralTplgyFlag(true); }
  ~GeneralTopology() { ZORQMILSessionSetGeneralTplgyFlag(false); }
  GeneralTopology(const GeneralTopology&) = delete;
  GeneralTopology& operator=(const GeneralTopology&) = delete;
};

}  // namespace

bool Ps_SheetBody::seedBySubtraction(const ZORQIdentifier& face, ZORQBRepExporter* source) {
  if (!source || Ps_SheetKernel::noHealing() || loopCount < 2) return false;
  const Ps_SheetKernel::Faults first = seedCheck();
  if (!first.has(ZORQMIL_FAULT_BOUNDARY_SELF_X)) return false;

  Ps_BodyTag* const earlier = body;
  const auto restore = [&](const std::vector<int>& made) {
    deleteAll(made);
    body = earlier;
    return false;
  };
  cleanPCurs();
  int outer = 0;
  std::vector<int> inners;
  int loops = 0;
  source->GetNumberOfLoopsFromFace(face, loops);
  loopCount = 0;
  for (int i = 0; i < loops; ++i) {
    ++loopCount;
    ZORQIdentifier loop;
    source->GetLoopFromFaceAt(face, i, loop);
    if (!seedWithLoop(loop, source)) break;
    body = nullptr;
    if (createSheetBody() && body) {
      if (i == 0)
        outer = Ps_TagOf(body);
      else
        inners.push_back(Ps_TagOf(body));
    }
    cleanPCurs();
  }
  if (!outer || inners.empty()) {
    inners.push_back(outer);
    return restore(inners);
  }

  Ps_KernelArray<int> results;
  ZORQMILResult result = ZORQMIL_ERR_NOTHING_DONE;
  {
    const GeneralTopology general;
    Ps_Rollback::protect([&] {
      result = ZORQMILBodySubtractBodies(outer, static_cast<int>(inners.size()), inners.data(), results.count(),
                                         results.data());
    });
  }
  std::vector<int> made(results.begin(), results.end());
  made.push_back(outer);
  made.insert(made.end(), inners.begin(), inners.end());
  if (result != ZORQMIL_OK || results.size() != 1) return restore(made);
  const int subtracted = results[0];

  Ps_KernelArray<int> pieces;
  result = ZORQMIL_ERR_NOTHING_DONE;
  Ps_Rollback::protect([&] { result = ZORQMILBodyExtractManifoldBodies(subtracted, pieces.count(), pieces.data()); });
  const std::vector<int> found(pieces.begin(), pieces.end());
  deleteAll(made);  // the pieces are copies; the sheets they came from are handed to no one
  if (result != ZORQMIL_OK || found.empty()) return restore(found);

  int faultCount = 0;
  bool corrupt = false, anyFaults = false;
  for (int piece : found) {
    const Ps_SheetKernel::Faults faults =
        Ps_SheetKernel::checkBody(piece, Ps_SheetKernel::seedCheckOptions(PieceCheckFaults));
    if (faults.list.empty()) continue;
    anyFaults = true;
    faultCount = static_cast<int>(faults.list.size());
    corrupt = faults.first() == ZORQMIL_FAULT_CORRUPT;
    break;
  }
  if (found.size() == 1) {
    const bool better = faultCount <= static_cast<int>(first.list.size()) && !corrupt &&
                        loopsOf(found[0]) >= loopCount / LoopShareDivisor;
    if (!better) return restore(found);
    Ps_SheetKernel::deleteEntity(Ps_TagOf(earlier));
    body = Ps_AsTag<Ps_BodyTag>(found[0]);
    return true;
  }
  if (anyFaults) return restore(found);
  for (int piece : found) bodies.add(Ps_AsTag<Ps_BodyTag>(piece));
  // The pieces stand for the face now.
  Ps_SheetKernel::deleteEntity(Ps_TagOf(earlier));
  body = nullptr;
  return true;
}

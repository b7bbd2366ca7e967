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

constexpr int SubtractionCheckFaults = 100;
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

// The manifold pieces of the outer loop's sheet less the inner loops' sheets. The pieces are copies: every sheet
// given, and what the subtraction made, is deleted. Empty when either kernel call fails.
std::vector<int> subtractedPieces(int outer, const std::vector<int>& inners) {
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
  if (result != ZORQMIL_OK || results.size() != 1) {
    deleteAll(made);
    return {};
  }
  const int subtracted = results[0];
  Ps_KernelArray<int> pieces;
  result = ZORQMIL_ERR_NOTHING_DONE;
  Ps_Rollback::protect([&] { result = ZORQMILBodyExtractManifoldBodies(subtracted, pieces.count(), pieces.data()); });
  const std::vector<int> found(pieces.begin(), pieces.end());
  deleteAll(made);
  if (result != ZORQMIL_OK || found.empty()) {
    deleteAll(found);
    return {};
  }
  return found;
}

// The check's verdict on the first piece with faults.
struct FirstFaultyPiece {
  bool any = false;
  int faultCount = 0;
  bool corrupt = false;
};

ZORQMILBodyCheckOpt subtractionCheck() {
  ZORQMILBodyCheckOpt options;
  options.maxFaults = SubtractionCheckFaults;
  return options;
}

FirstFaultyPiece firstFaultyPiece(const std::vector<int>& pieces) {
  for (int piece : pieces) {
    const Ps_SheetKernel::Faults faults = Ps_SheetKernel::checkBody(piece, subtractionCheck());
    if (!faults.list.empty())
      return {true, static_cast<int>(faults.list.size()), faults.first() == ZORQMIL_FAULT_CORRUPT};
  }
  return {};
}

}  // namespace

bool Ps_SheetBody::seedBySubtraction(const ZORQIdentifier& face, ZORQBRepExporter* source) {
  if (!source || Ps_SheetKernel::noHealing() || loopCount < 2) return false;
  const Ps_SheetKernel::Faults first = Ps_SheetKernel::checkBody(Ps_TagOf(body), subtractionCheck());
  if (!first.has(ZORQMIL_FAULT_BOUNDARY_SELF_X)) return false;

  Ps_BodyTag* const earlier = body;
  const auto restore = [&](const std::vector<int>& made) {
    deleteAll(made);
    body = earlier;
    return false;
  };
  int outer = 0;
  std::vector<int> inners;
  sheetOfEachLoop(face, source, outer, inners);
  if (!outer || inners.empty()) {
    inners.push_back(outer);
    return restore(inners);
  }
  const std::vector<int> found = subtractedPieces(outer, inners);
  if (found.empty()) return restore(found);

  const FirstFaultyPiece faulty = firstFaultyPiece(found);
  if (found.size() == 1) {
    const bool better = faulty.faultCount <= static_cast<int>(first.list.size()) && !faulty.corrupt &&
                        loopsOf(found[0]) >= loopCount / LoopShareDivisor;
    if (!better) return restore(found);
    Ps_SheetKernel::deleteEntity(Ps_TagOf(earlier));
    body = Ps_AsTag<Ps_BodyTag>(found[0]);
    return true;
  }
  if (faulty.any) return restore(found);
  for (int piece : found) bodies.add(Ps_AsTag<Ps_BodyTag>(piece));
  // The pieces stand for the face now.
  Ps_SheetKernel::deleteEntity(Ps_TagOf(earlier));
  body = nullptr;
  return true;
}

void Ps_SheetBody::sheetOfEachLoop(const ZORQIdentifier& face, ZORQBRepExporter* source, int& outer,
                                   std::vector<int>& inners) {
  cleanPCurs();
  int loops = 0;
  source->GetNumberOfLoopsFromFace(face, loops);
  loopCount = 0;
  for (int i = 0; i < loops; ++i) {
    ++loopCount;
    ZORQIdentifier loop;
    source->GetLoopFromFaceAt(face, i, loop);
    const bool seeded = seedWithLoop(loop, source);
    if (seeded) {
      body = nullptr;
      if (createSheetBody() && body) {
        if (i == 0)
          outer = Ps_TagOf(body);
        else
          inners.push_back(Ps_TagOf(body));
      }
    }
    cleanPCurs();  // also the part of a loop that could not be seeded
    if (!seeded) break;
  }
}

// Edits of bodies as wholes: material of regions, moving contents between bodies, taking faces
// out, splitting into pieces, and turning a body inside out.
#include <algorithm>

#include "api/call.h"
#include "api/faces_by_body.h"
#include "api/handout.h"
#include "jmil/edit.h"
#include "topology/restructure.h"

using namespace kernel;

namespace {

// Faces with material on one side only, with material on neither, and the rest of a piece.
struct Kinds {
  Piece solid, sheet, wires;
  // Vertex tags; each of them later becomes a body of its own.
  std::vector<int> acorns;
};

// A side without a shell counts as not solid, so the region is only looked up once the shell is
// known to exist.
bool solidSide(const Face& f, Side side) {
  Shell s = f.shell(side);
  return s && s.region().solid();
}

// Sorts the faces of one connected piece by material: one solid side is enough for solid, and a
// face with none goes to sheet. Wire edges and acorns are carried over unsorted.
Kinds kindsOf(const Store& store, const Piece& piece) {
  Kinds k;
  for (int tag : piece.faces) {
    Face f(store, tag);
    (solidSide(f, Side::Front) || solidSide(f, Side::Back) ? k.solid : k.sheet).faces.push_back(tag);
  }
  k.wires.wireEdges = piece.wireEdges;
  k.acorns = piece.acorns;
  return k;
}

// Copies each connected piece into up to one solid, one sheet and one wire body, in that order,
// followed by one body per acorn. A piece with solid faces, sheet faces and a wire edge thus gives
// three bodies. The source body is only read from.
std::vector<int> manifoldBodies(Store& store, const Body& body) {
  std::vector<int> out;
  auto add = [&](const Piece& p, bool sheet) {
    // A group with nothing in it gives no body, so the callers below need not test for it.
    if (p.empty()) return;
    Body copy = take(copyPiece(store, body, p));
    if (sheet) rebuildAsSheet(store, copy);
    out.push_back(copy.tag());
  };
  for (const Piece& piece : connectedPieces(body)) {
    Kinds k = kindsOf(store, piece);
    add(k.solid, false);
    add(k.sheet, true);
    add(k.wires, false);
    for (int v : k.acorns) add(Piece{{}, {}, {v}}, false);
  }
  return out;
}

}  // namespace

ZORQMILResult ZORQMILRegionMakeSolid(ZORQMILTag region) {
  return change("ZORQMILRegionMakeSolid", [&](Session& s) {
    Region r = need<Region>(s.store, region);
    // The outside region is refused before the editor touches anything.
    if (r.isOutside()) refuse(ZORQMIL_ERR_BAD_VALUE);
    check(TopologyEditor(s.store).setSolid(r, true));
  });
}

ZORQMILResult ZORQMILRegionMakeVoid(ZORQMILTag region) {
  return change("ZORQMILRegionMakeVoid",
                [&](Session& s) { check(TopologyEditor(s.store).setSolid(need<Region>(s.store, region), false)); });
}

ZORQMILResult ZORQMILRegionCombineBodies(ZORQMILTag region, ZORQMILTag body) {
  return change("ZORQMILRegionCombineBodies", [&](Session& s) {
    Region r = need<Region>(s.store, region);
    Body b = need<Body>(s.store, body);
    if (r.body() == b) refuse(ZORQMIL_ERR_BAD_VALUE);
    // The source body comes first and the receiving region second, the reverse of the interface's
    // argument order.
    check(moveContents(s.store, b, r));
  });
}

ZORQMILResult ZORQMILBodyUnhookFaces(int count, const ZORQMILTag* faces, int remainingRepair, int unhookedRepair,
                                     bool localCheck, int* nRemaining, ZORQMILTag** remaining,
                                     ZORQMILLocalCheckEnm** remainingChecks, int* nUnhooked, ZORQMILTag** unhooked,
                                     ZORQMILLocalCheckEnm** unhookedChecks) {
  return change("ZORQMILBodyUnhookFaces", [&](Session& s) {
    if (count <= 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    needPointer(faces), needPointer(nRemaining), needPointer(nUnhooked);
    // Only openings left open: growing, shrinking and capping need the geometric algorithms.
    if (remainingRepair != ZORQMIL_UNHOOK_LEAVE_OPEN || unhookedRepair != ZORQMIL_UNHOOK_LEAVE_OPEN)
      refuse(ZORQMIL_ERR_NOT_SUPPORTED);
    // Faces are grouped by owner first, so that each source body is handled once, however its
    // faces are spread over the input.
    const std::vector<std::pair<Body, Piece>> sources = facesByBody(s.store, count, faces);
    std::vector<int> kept, taken;
    for (const auto& [body, piece] : sources) {
      // The copy has to be made before the loop below opens the originals, because it is taken
      // from those same faces while they are still in the body.
      Body copy = take(copyPiece(s.store, body, piece));
      rebuildAsSheet(s.store, copy);
      taken.push_back(copy.tag());
      for (int f : piece.faces) check(openFace(s.store, Face(s.store, f)));
      pruneEmpty(s.store, body);
      // The remaining body is the source itself under its old tag, while the unhooked one is new.
      // Both lists grow once per source, so entry i of each belongs to the same source body.
      kept.push_back(body.tag());
    }
    // The check arrays have no count of their own in the interface; their lengths equal the counts
    // handed out below.
    int ignored = 0;
    if (localCheck) {
      handOut(std::vector<ZORQMILLocalCheckEnm>(kept.size(), ZORQMIL_LOCAL_OK), &ignored, remainingChecks);
      handOut(std::vector<ZORQMILLocalCheckEnm>(taken.size(), ZORQMIL_LOCAL_OK), &ignored, unhookedChecks);
    }
    handOut(kept, nRemaining, remaining);
    handOut(taken, nUnhooked, unhooked);
  });
}

// Each connected piece is copied into a new body, and no step here removes the source. A body that
// hangs together gives one copy.
ZORQMILResult ZORQMILBodyDisjoin(ZORQMILTag body, int* count, ZORQMILTag** bodies) {
  return change("ZORQMILBodyDisjoin", [&](Session& s) {
    Body b = need<Body>(s.store, body);
    needPointer(count);
    std::vector<int> pieces;
    for (const Piece& p : connectedPieces(b)) pieces.push_back(take(copyPiece(s.store, b, p)).tag());
    handOut(pieces, count, bodies);
  });
}

ZORQMILResult ZORQMILBodyExtractManifoldBodies(ZORQMILTag body, int* count, ZORQMILTag** bodies) {
  return change("ZORQMILBodyExtractManifoldBodies", [&](Session& s) {
    Body b = need<Body>(s.store, body);
    needPointer(count);
    handOut(manifoldBodies(s.store, b), count, bodies);
  });
}

ZORQMILResult ZORQMILReverseBodyOrientation(ZORQMILTag body) {
  return change("ZORQMILReverseBodyOrientation", [&](Session& s) {
    Body b = need<Body>(s.store, body);
    TopologyEditor edit(s.store);
    // The faces are listed in full before the first reversal, so the loop does not walk topology
    // that it is editing.
    for (Face f : b.faces().toVector()) check(edit.reverseFace(f));
  });
}

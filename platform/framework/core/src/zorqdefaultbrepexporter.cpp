#include "zorqdefaultbrepexporter.h"

#include <algorithm>
#include <functional>

namespace {

// Low and high corners grown to take in another box.
struct Box {
  double low[3], high[3];
  bool empty = true;

  void extend(const double* otherLow, const double* otherHigh) {
    for (int i = 0; i < 3; ++i) {
      low[i] = empty ? otherLow[i] : std::min(low[i], otherLow[i]);
      high[i] = empty ? otherHigh[i] : std::max(high[i], otherHigh[i]);
    }
    empty = false;
  }
  ZORIResult writeTo(double* toLow, double* toHigh) const {
    if (empty) return ZORIResult::Failure;
    std::copy(low, low + 3, toLow);
    std::copy(high, high + 3, toHigh);
    return ZORIResult::Success;
  }
};

using Children = std::function<ZORIResult(int&)>;
using Child = std::function<ZORIResult(int, ZORQIdentifier&)>;

void forEachChild(const Children& count, const Child& at, const std::function<void(const ZORQIdentifier&)>& visit) {
  int n = 0;
  if (count(n) != ZORIResult::Success) return;
  for (int i = 0; i < n; ++i) {
    ZORQIdentifier child;
    if (at(i, child) == ZORIResult::Success && child.IsValid()) visit(child);
  }
}

}  // namespace

ZORIResult ZORQDefaultBRepExporter::GetNumberOfFreeSurfaces(int& count) {
  count = 0;
  return ZORIResult::Success;
}

ZORIResult ZORQDefaultBRepExporter::GetNumberOfFreeCurves(int& count) {
  count = 0;
  return ZORIResult::Success;
}

ZORIResult ZORQDefaultBRepExporter::GetNumberOfFreePoints(int& count) {
  count = 0;
  return ZORIResult::Success;
}

ZORIResult ZORQDefaultBRepExporter::IsShellOpen(const ZORQIdentifier& shell, bool& open) {
  if (!shell.IsValid()) return ZORIResult::Failure;
  bool boundary = false;
  auto visitCoedge = [&](const ZORQIdentifier& coedge) {
    ZORQIdentifier partner;
    GetCoedgePartner(coedge, partner);
    if (!partner.IsValid() || partner == coedge) boundary = true;
  };
  auto visitLoop = [&](const ZORQIdentifier& loop) {
    forEachChild([&](int& n) { return GetNumberOfCoedgesFromLoop(loop, n); },
                 [&](int i, ZORQIdentifier& c) { return GetCoedgeFromLoopAt(loop, i, c); }, visitCoedge);
  };
  auto visitFace = [&](const ZORQIdentifier& face) {
    forEachChild([&](int& n) { return GetNumberOfLoopsFromFace(face, n); },
                 [&](int i, ZORQIdentifier& l) { return GetLoopFromFaceAt(face, i, l); }, visitLoop);
  };
  forEachChild([&](int& n) { return GetNumberOfFacesFromShell(shell, n); },
               [&](int i, ZORQIdentifier& f) { return GetFaceFromShellAt(shell, i, f); }, visitFace);
  open = boundary;
  return ZORIResult::Success;
}

ZORIResult ZORQDefaultBRepExporter::GetBoundingBoxFromShell(const ZORQIdentifier& shell, double* low, double* high) {
  if (!shell.IsValid() || !low || !high) return ZORIResult::Failure;
  Box box;
  forEachChild([&](int& n) { return GetNumberOfFacesFromShell(shell, n); },
               [&](int i, ZORQIdentifier& f) { return GetFaceFromShellAt(shell, i, f); },
               [&](const ZORQIdentifier& face) {
                 double faceLow[3], faceHigh[3];
                 if (GetBoundingBox(face, faceLow, faceHigh) == ZORIResult::Success) box.extend(faceLow, faceHigh);
               });
  return box.writeTo(low, high);
}

ZORIResult ZORQDefaultBRepExporter::GetBoundingBoxFromBody(const ZORQIdentifier& body, double* low, double* high) {
  if (!body.IsValid() || !low || !high) return ZORIResult::Failure;
  Box box;
  auto addShell = [&](const ZORQIdentifier& shell) {
    double shellLow[3], shellHigh[3];
    if (GetBoundingBoxFromShell(shell, shellLow, shellHigh) == ZORIResult::Success) box.extend(shellLow, shellHigh);
  };
  auto addVolume = [&](const ZORQIdentifier& volume) {
    forEachChild([&](int& n) { return GetNumberOfShellsFromVolume(volume, n); },
                 [&](int i, ZORQIdentifier& s) { return GetShellFromVolumeAt(volume, i, s); }, addShell);
  };
  auto addLump = [&](const ZORQIdentifier& lump) {
    forEachChild([&](int& n) { return GetNumberOfVolumesFromLump(lump, n); },
                 [&](int i, ZORQIdentifier& v) { return GetVolumeFromLumpAt(lump, i, v); }, addVolume);
  };
  forEachChild([&](int& n) { return GetNumberOfLumpsFromBody(body, n); },
               [&](int i, ZORQIdentifier& l) { return GetLumpFromBodyAt(body, i, l); }, addLump);
  forEachChild([&](int& n) { return GetNumberOfShellsFromBody(body, n); },
               [&](int i, ZORQIdentifier& s) { return GetShellFromBodyAt(body, i, s); }, addShell);
  return box.writeTo(low, high);
}

ZORIResult ZORQDefaultBRepExporter::Copy(const ZORQIdentifiers& bodies, ZORQIdentifiers& copies) {
  ZORQIdentifiers made;
  for (const ZORQIdentifier& body : bodies) {
    ZORQIdentifier copy;
    const ZORIResult result = Copy(body, copy);
    if (result != ZORIResult::Success) return result;
    made.add(copy);
  }
  copies = made;
  return ZORIResult::Success;
}

#include "postprocessing/ps_surfrecreateutil.h"

#include "gk_def.h"
#include "jmil/entity.h"
#include "jmil/surface.h"
#include "ps_surface.h"
#include "writing/ps_splineutil.h"
#include "zorqbsplinediscutil.h"
#include "zorqbsplinenetdef3d.h"
#include "zorqmorph.h"

namespace {

constexpr double NetTolerance = 1e-4;

}  // namespace

Ps_SurfRecreateUtil::Ps_SurfRecreateUtil(Ps_SurfaceTag* surface, bool fixDegeneracy, bool makeG1)
    : surface(surface), fixDegeneracy(fixDegeneracy), makeG1(makeG1) {
  ZORQMILSpan kernelSpan;
  ZORQMILSurfaceGetSpan(Ps_TagOf(surface), &kernelSpan);
  const Gk_Span span(Gk_Domain(kernelSpan.umin, kernelSpan.umax, Gk_Def::FuzzKnot),
                     Gk_Domain(kernelSpan.vmin, kernelSpan.vmax, Gk_Def::FuzzKnot));
  ZORQBSplineNetDef3D net = Ps_BaseSurface(surface, span).bspline(span);
  if (makeG1) {
    Gk_BSplNetDiscUtil(NetTolerance, net).makeG1();
    net.setPoles(true, NetTolerance);
    rebuild(net);
  }
  if (fixDegeneracy) {
    net.setPoles(true, NetTolerance);
    if (net.uPole() == 0 && net.vPole() == 0) {
      rebuild(ZORQBSplineNetDef3D());
      return;
    }
    rebuild(net);
  }
}

// Replaces an earlier rebuild, which nobody holds yet; an empty net makes nothing.
void Ps_SurfRecreateUtil::rebuild(const ZORQBSplineNetDef3D& net) {
  if (recreatedSurface) ZORQMILDeleteEntity(1, &recreatedSurface);
  recreatedSurface = net.uDegree() > 0 ? Ps_SplineUtil::createSplineSurface(net, ZORQMorph3D()) : 0;
  recreated = recreatedSurface != 0;
}

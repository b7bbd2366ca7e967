// The surface tag's B-spline nets: a B-spline surface's own, and the kernel's conversion of any other surface
// over a span, retried over a ladder of tolerances.
#include <functional>

#include "conversion/ps_domain.h"
#include "geometry/ps_surfacetag.h"
#include "gk_def.h"
#include "gk_errmgr.h"
#include "gk_partition.h"
#include "jmil/entity.h"
#include "jmil/surface.h"
#include "options/ps_optiondoc.h"
#include "records/ps_bsurfrecord.h"
#include "session/ps_guardedcall.h"

namespace {

constexpr int kPlainDimension = 3;
constexpr int kRationalDimension = 4;
// The later ladders reach one decade beyond the largest tolerance asked for.
constexpr double kLaterLadderReach = 10.0;

void failAssertion() {
  Gk_ErrMgr::checkAbort();
  Gk_ErrMgr::doAssert(__FILE__, __LINE__);
}

ZORQBSplineNetDef3D bsplineSurfaceDefFromKernel(ZORQMILTag surface) {
  Ps_KernelBSurfRecord record;
  PS_CALL(ZORQMILGetBSplineSurface, surface, record.get());
  const Gk_Partition uKnots(record->uDegree, record->uKnots, record->nuKnots, record->uMultiplicities, record->nuKnots,
                            true, Gk_Def::FuzzKnot);
  const Gk_Partition vKnots(record->vDegree, record->vKnots, record->nvKnots, record->vMultiplicities, record->nvKnots,
                            true, Gk_Def::FuzzKnot);
  const int nu = record->nuVertices, nv = record->nvVertices, dimension = record->dimension;
  ZORQPolygonNetWeight3D points(nu, nv);
  // A weight needs a fourth value; anything else cannot be read as vertices.
  const bool readable = dimension == kRationalDimension || (dimension == kPlainDimension && !record->rational);
  if (!readable) {
    failAssertion();
    return {};
  }
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j) {
      const double* vertex = record->vertices + static_cast<std::ptrdiff_t>(i * nv + j) * dimension;
      ZORQWeightPoint3D& point = points[i][j];
      point.SetWeightedCoords(ZORQPoint3D(vertex[0], vertex[1], vertex[2]));
      point.SetWeight(record->rational ? vertex[3] : 1.0);
    }
  return {uKnots,
          vKnots,
          points,
          record->uPeriodic,
          record->vPeriodic,
          ZORQBSplineNetDef3D::PoleUnknown,
          ZORQBSplineNetDef3D::PoleUnknown,
          false};
}

// Each low end above the limit's and each high end below it moves out to the limit's.
void widenTo(ZORQMILSpan& span, const ZORQMILSpan& limit) {
  if (span.umin > limit.umin) span.umin = limit.umin;
  if (span.vmin > limit.vmin) span.vmin = limit.vmin;
  if (span.umax < limit.umax) span.umax = limit.umax;
  if (span.vmax < limit.vmax) span.vmax = limit.vmax;
}

// Each low end below the limit's and each high end above it moves in to the limit's.
void cutTo(ZORQMILSpan& span, const ZORQMILSpan& limit) {
  if (span.umin < limit.umin) span.umin = limit.umin;
  if (span.vmin < limit.vmin) span.vmin = limit.vmin;
  if (span.umax > limit.umax) span.umax = limit.umax;
  if (span.vmax > limit.vmax) span.vmax = limit.vmax;
}

// The kernel's conversion of one surface over a span that the ladders adjust between tries.
class Conversion {
 public:
  Conversion(ZORQMILTag surface, const ZORQMILSpan& requested) : surface_(surface), span_(requested) {
    ZORQMILSurfaceGetSpan(surface_, &own_);
    minimum_ = ZORQOptionUtils::GetDoubleValue(Ps_OptionDoc::ApproxSurfTolMin);
    maximum_ = ZORQOptionUtils::GetDoubleValue(Ps_OptionDoc::ApproxSurfTolMax);
    increment_ = ZORQOptionUtils::GetDoubleValue(Ps_OptionDoc::ApproxSurfTolIncr);
    nonRational_ = !ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::SplineAsRational);
    if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::_SupportSurfaceSharing)) cutTo(span_, own_);
  }

  ZORQMILTag run() {
    ladder(maximum_, [this] { cutTo(span_, own_); });
    if (result_ == ZORQMIL_ERR_CONVERSION_FAILED) {
      nonRational_ = !nonRational_;
      ladder(kLaterLadderReach * maximum_, [this] {
        if (result_ == ZORQMIL_ERR_SPAN_OUTSIDE) return cutTo(span_, own_);
        ZORQMILSpan again;
        PS_CALL(ZORQMILSurfaceGetSpan, surface_, &again);
        cutTo(span_, again);
      });
      if (result_ == ZORQMIL_ERR_CONVERSION_FAILED) {
        nonRational_ = !nonRational_;
        widenTo(span_, own_);
        ladder(kLaterLadderReach * maximum_, [] {});
      }
    }
    if (result_ == ZORQMIL_ERR_SPAN_OUTSIDE) {
      widenTo(span_, own_);
      ladder(kLaterLadderReach * maximum_, [] {});
    }
    Gk_ErrMgr::checkAbort();
    if (result_ != ZORQMIL_OK) Gk_ErrMgr::doAssert(__FILE__, __LINE__);
    return converted_;
  }

 private:
  // Tries from the smallest tolerance up to the limit, growing by the increment, until one succeeds; a ladder
  // whose tolerance does not grow ends after its first try.
  void ladder(double limit, const std::function<void()>& afterFailure) {
    for (double t = minimum_; t <= limit;) {
      bool exact = true;
      converted_ = ZORQMIL_NO_TAG;
      result_ = ZORQMILSurfaceConvertToBSpline(surface_, &span_, false, nonRational_, t, &converted_, &exact);
      if (result_ == ZORQMIL_OK) return;
      afterFailure();
      const double next = t * increment_;
      if (!(next > t)) return;
      t = next;
    }
  }

  ZORQMILTag surface_;
  ZORQMILSpan span_;
  ZORQMILSpan own_;
  double minimum_ = 0.0, maximum_ = 0.0, increment_ = 0.0;
  bool nonRational_ = true;
  ZORQMILResult result_ = ZORQMIL_OK;
  ZORQMILTag converted_ = ZORQMIL_NO_TAG;
};

}  // namespace

ZORQBSplineNetDef3D Ps_SurfaceTag::getSplineSurface() const {
  if (typeId() != Gk_SurfaceType3::BSpline) return {};
  return bsplineSurfaceDefFromKernel(getDef());
}

ZORQBSplineNetDef3D Ps_SurfaceTag::bspline(Gk_Span span) const {
  if (typeId() == Gk_SurfaceType3::BSpline) return bsplineSurfaceDefFromKernel(getDef());
  ZORQMILTag converted = Conversion(getDef(), Ps_Span(span)).run();
  if (!converted) return {};
  ZORQBSplineNetDef3D net = bsplineSurfaceDefFromKernel(converted);
  PS_CALL(ZORQMILDeleteEntity, 1, &converted);
  return net;
}

ZORQBSplineNetDef3D Ps_SurfaceTag::getApproxSurface(Gk_Span span) const { return bspline(span); }

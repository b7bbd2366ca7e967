/*
 * Computes boxes and text dumps of trimmed bodies through the virtual lists that components
 * supply. The envelope's box walks regions, contours and jordons, and each jordon adds its own
 * points. Empty handles are skipped at every level.
 */
#include "gk_envelope.h"

#include "gk_surface3.h"
#include "zorqcurve2d.h"
#include "zorqcurve3d.h"
#include "zorqstreamformatter.h"

namespace {
// Points taken along a trimming curve for its box: enough for the bulge of an arc to show.
constexpr int samplesPerCurve = 16;
}  // namespace

Gk_Jordon::Gk_Jordon(const ZORQCurve3DHandle& curve, const Gk_Domain& domain, const ZORQPoint3D& start,
                     const ZORQPoint3D& end, const Gk_Surface3Handle& surface, const ZORQCurve2DHandle& pcurve,
                     void* payload)
    : curve_(curve), domain_(domain), start_(start), end_(end), surface_(surface), pcurve_(pcurve), payload_(payload) {}

Gk_Jordon::~Gk_Jordon() = default;

// Grows the box and never resets it, so one box can gather many jordons. The end points count even
// when there is no 3D curve.
void Gk_Jordon::extendBox(ZORQBox3D& box) const {
  box.ExtendTo(start_);
  box.ExtendTo(end_);
  if (!curve_.IsValid()) return;
  // The bound is inclusive: 17 points, at fractions 0, 1/16 and so on up to 1 of the domain.
  for (int i = 0; i <= samplesPerCurve; ++i)
    box.ExtendTo(curve_->eval(domain_.locate(static_cast<double>(i) / samplesPerCurve)));
}

void Gk_Contour::dump(ZORQStreamFormatter& out) const {
  out << (isOuter() ? "outer contour" : "inner contour") << ZORQStreamFormatter::endl;
  for (const Gk_JordonHandle& jordon : getJordons()) {
    if (!jordon.IsValid()) continue;
    const ZORQPoint3D& a = jordon->getStart();
    const ZORQPoint3D& b = jordon->getEnd();
    out << "  [" << jordon->getDomain().low() << ", " << jordon->getDomain().high() << "] (" << a[0] << ", " << a[1]
        << ", " << a[2] << ") to (" << b[0] << ", " << b[1] << ", " << b[2] << ")" << ZORQStreamFormatter::endl;
  }
}

// Goes through the virtual getSurface, so a component that overrides only that one gets the same
// surface here.
Gk_Surface3Handle Gk_Region::getSurface2() const { return getSurface(); }

bool Gk_Envelope::GetBoundingBox(ZORQBox3D& box) const {
  // Collected apart from `box`, so a success replaces the caller's box instead of growing it.
  ZORQBox3D found;
  bool any = false;
  for (const Gk_RegionHandle& region : getRegions()) {
    if (!region.IsValid()) continue;
    for (const Gk_ContourHandle& contour : region->getContours()) {
      if (!contour.IsValid()) continue;
      for (const Gk_JordonHandle& jordon : contour->getJordons()) {
        if (!jordon.IsValid()) continue;
        jordon->extendBox(found);
        any = true;
      }
    }
  }
  if (any) box = found;
  return any;
}

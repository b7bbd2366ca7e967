/*
 * Builds a small closed topology, one region with one contour of two edges, and checks the
 * bounding box an envelope computes from it. The stub classes each hand out a stored array, so the
 * path runs from envelope to regions, contours and edges. A second envelope with no regions must
 * report that it has no box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "gk_envelope.h"
#include "zorqcurve3d.h"

namespace {

// The unit circle in the xy plane, t in radians.
class Circle : public ZORQBaseCurve3D {
 public:
  ZORQBaseCurve3DHandle clone() const override { return ZORQBaseCurve3DHandle(new Circle()); }
  // The derivatives argument is left untouched, so a caller can rely on the returned position
  // alone.
  ZORQPoint3D eval(double t, ZORQCurveDerivatives3D*) const override {
    return ZORQPoint3D(std::cos(t), std::sin(t), 0.0);
  }
  Gk_Domain getDomain() const override { return Gk_Domain(0.0, 2 * std::numbers::pi); }
  // Morphs are ignored: the curve stays the unit circle, which is why clone has no state to copy.
  void apply(const ZORQMorph3D&) override {}
  void traverse(ZORQCurveCallback3D*) const override {}
};

class OneContour : public Gk_Contour {
 public:
  explicit OneContour(ZORQDynamicArray<Gk_JordonHandle> jordons) : jordons_(std::move(jordons)) {}
  ZORQDynamicArray<Gk_JordonHandle> getJordons() const override { return jordons_; }
  bool isOuter() const override { return true; }

 private:
  ZORQDynamicArray<Gk_JordonHandle> jordons_;
};

class OneRegion : public Gk_Region {
 public:
  explicit OneRegion(Gk_ContourHandle contour) { contours_.add(contour); }
  ZORQDynamicArray<Gk_ContourHandle> getContours() const override { return contours_; }
  Gk_Span getSpan() const override { return Gk_Span(); }
  Gk_Surface3Handle getSurface() const override { return Gk_Surface3Handle(); }

 private:
  ZORQDynamicArray<Gk_ContourHandle> contours_;
};

class OneRegionEnvelope : public Gk_Envelope {
 public:
  explicit OneRegionEnvelope(Gk_RegionHandle region) { regions_.add(region); }
  ZORQDynamicArray<Gk_RegionHandle> getRegions() const override { return regions_; }

 private:
  ZORQDynamicArray<Gk_RegionHandle> regions_;
};

// A half circle from (1, 0) to (-1, 0) and the straight edge back, which has no curve: the box must reach
// the arc's top at y = 1, which neither end point shows.
TEST(Envelope, BoxesTheTrimmingEdgesAlongTheirCurves) {
  const ZORQPoint3D right(1, 0, 0), left(-1, 0, 0);
  ZORQDynamicArray<Gk_JordonHandle> loop;
  // The edge uses the upper half of the circle's full domain. The payload 7 is an opaque mark that
  // is compared at the end and never dereferenced.
  loop.add(Gk_JordonHandle(new Gk_Jordon(ZORQCurve3D::Create(ZORQBaseCurve3DHandle(new Circle())),
                                         Gk_Domain(0.0, std::numbers::pi), right, left, Gk_Surface3Handle(),
                                         ZORQCurve2DHandle(), reinterpret_cast<void*>(7))));
  // With a null curve, the two end points describe this edge. Its domain length of 2 equals their
  // distance.
  loop.add(Gk_JordonHandle(new Gk_Jordon(ZORQCurve3DHandle(), Gk_Domain(0.0, 2.0), left, right, Gk_Surface3Handle(),
                                         ZORQCurve2DHandle(), nullptr)));
  const Gk_EnvelopeHandle envelope(
      new OneRegionEnvelope(Gk_RegionHandle(new OneRegion(Gk_ContourHandle(new OneContour(loop))))));

  ZORQBox3D box;
  ASSERT_TRUE(envelope->GetBoundingBox(box));
  EXPECT_NEAR(box.low()[0], -1.0, 1e-12);
  EXPECT_NEAR(box.high()[0], 1.0, 1e-12);
  // Boxing the circle's whole domain instead of the edge's 0 to pi would give -1 here.
  EXPECT_NEAR(box.low()[1], 0.0, 1e-12);
  EXPECT_NEAR(box.high()[1], 1.0, 1e-12);
  EXPECT_EQ(loop[0]->getPayload(), reinterpret_cast<void*>(7));
}

TEST(Envelope, WithoutRegionsHasNoBox) {
  class Empty : public Gk_Envelope {
    ZORQDynamicArray<Gk_RegionHandle> getRegions() const override { return {}; }
  };
  const Gk_EnvelopeHandle envelope(new Empty());
  ZORQBox3D box;
  // The return value tells an empty envelope apart, so it has to be checked before the box is
  // used.
  EXPECT_FALSE(envelope->GetBoundingBox(box));
}

}  // namespace

// The trimmed-face view of a kernel body: the body as an envelope of regions, each region the trimmed
// surface of one face as the kernel's subset-surface call gives it, each contour one of its loops, each
// jordon one trimming curve. Building the view never changes the body; the subset surfaces and their 3D
// curves stay in the partition, and each region's 2D curves go with the jordons that hold them.
#pragma once

#include "gk_envelope.h"

class Ps_BodyTag;
class Ps_FaceTag;

using Ps_JordonLoop = ZORQDynamicArray<Gk_JordonHandle>;

class Ps_NativeEnvelope : public Gk_Envelope {
 public:
  explicit Ps_NativeEnvelope(Ps_BodyTag* body) : body_(body) {}

  // The regions of every face in the body's face order, built anew on every call.
  ZORQDynamicArray<Gk_RegionHandle> getRegions() const override;

 private:
  Ps_BodyTag* body_;
};

class Ps_NativeRegion : public Gk_Region {
 public:
  Ps_NativeRegion(Ps_FaceTag* face, Gk_Surface3Handle surface, ZORQDynamicArray<Ps_JordonLoop> loops, Gk_Span span)
      : face_(face), surface_(std::move(surface)), loops_(std::move(loops)), uDomain_(span.u()), vDomain_(span.v()) {}

  Ps_FaceTag* getFace() const { return face_; }
  // New contours on every call, the first outer, sharing this region's jordons.
  ZORQDynamicArray<Gk_ContourHandle> getContours() const override;
  Gk_Span getSpan() const override { return Gk_Span(uDomain_, vDomain_); }
  Gk_Surface3Handle getSurface() const override;

 private:
  Ps_FaceTag* face_;
  Gk_Surface3Handle surface_;
  ZORQDynamicArray<Ps_JordonLoop> loops_;
  Gk_Domain uDomain_, vDomain_;
};

class Ps_NativeContour : public Gk_Contour {
 public:
  Ps_NativeContour(Ps_JordonLoop jordons, bool outer) : jordons_(std::move(jordons)), outer_(outer) {}

  ZORQDynamicArray<Gk_JordonHandle> getJordons() const override { return jordons_; }
  bool isOuter() const override { return outer_; }

 private:
  Ps_JordonLoop jordons_;
  bool outer_;
};

// The regions of one face: one from the face's own loops when the kernel's trim data holds no curve, else
// one per run of equal region numbers in the trim data; none when the kernel gives no subset surface.
ZORQDynamicArray<Gk_RegionHandle> buildRegionsForFace(Ps_FaceTag* face);

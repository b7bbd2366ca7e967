// Writes framework surfaces into the kernel. Ps_SurfaceTranslator is the surface callback that a framework
// surface's traverse calls: planes, spheres, cylinders, cones, tori, swept, spun, offset and B-spline surfaces
// become kernel surfaces under the translator's morph, the framework's parameter map and sense carried along,
// and B-spline surfaces are mended on the way (poles, tangent-plane breaks). Ps_SurfaceCreator also attaches
// each created surface to a face.
//
// After traverse, getSurface() is the new kernel surface (0 when none; it is the caller's) and getSense() the
// sense the surface takes on a face.
#pragma once

#include "gk_surface3.h"
#include "gk_surfacecallback3.h"
#include "jmil/types.h"
#include "zorqmorph.h"

class Ps_SurfaceTranslator : public Gk_SurfaceCallback3 {
 public:
  explicit Ps_SurfaceTranslator(const ZORQMorph3D& morph);
  Ps_SurfaceTranslator(const Ps_SurfaceTranslator&) = default;
  Ps_SurfaceTranslator& operator=(const Ps_SurfaceTranslator&) = default;

  // A blend creates nothing.
  using Gk_SurfaceCallback3::doCallback;
  void doCallback(const Gk_OffsetSurface3Def& def, bool sense) override;
  void doCallback(const Gk_SweptSurface3Def& def, bool sense) override;
  void doCallback(const Gk_SpunSurface3Def& def, bool sense) override;
  void doCallback(const Gk_Torus3Def& def, bool sense) override;
  void doCallback(const Gk_Cone3Def& def, bool sense) override;
  void doCallback(const Gk_Ellipsoid3Def& def, bool sense) override;
  void doCallback(const Gk_BSSurface3Def& def, bool sense) override;
  void doCallback(const Gk_Plane3Def& def, bool sense) override;

  int getSurface() const { return surface_; }
  // A wrapper of the created surface with an empty span; the kernel surface stays the caller's.
  Gk_BaseSurface3Handle getData() const;

  // A copy of the B-surface whose full-multiplicity interior knots are split so that the kernel finds no
  // tangent-plane break, when that copy is also free of check faults; otherwise the surface itself.
  static int makeG1Continuous(int surface);

 protected:
  int surface_ = ZORQMIL_NO_TAG;

 private:
  // The sense flips where the map's orientation and the definition's sense disagree.
  void takeSense(bool sense);
  // Swept and B-spline surfaces keep their side when the morph mirrors them.
  void keepSideUnderMirror();
  void repairPoles(ZORQBSplineNetDef3D& net);
  void repairTangentBreaks(ZORQBSplineNetDef3D& net);
};

class Ps_SurfaceCreator : public Ps_SurfaceTranslator {
 public:
  Ps_SurfaceCreator(int face, const ZORQMorph3D& morph) : Ps_SurfaceTranslator(morph), face_(face) {}
  Ps_SurfaceCreator(const Ps_SurfaceCreator&) = default;
  Ps_SurfaceCreator& operator=(const Ps_SurfaceCreator&) = default;

  using Ps_SurfaceTranslator::doCallback;
  void doCallback(const Gk_OffsetSurface3Def& def, bool sense) override;
  void doCallback(const Gk_SweptSurface3Def& def, bool sense) override;
  void doCallback(const Gk_SpunSurface3Def& def, bool sense) override;
  void doCallback(const Gk_Torus3Def& def, bool sense) override;
  void doCallback(const Gk_Cone3Def& def, bool sense) override;
  void doCallback(const Gk_Ellipsoid3Def& def, bool sense) override;
  void doCallback(const Gk_BSSurface3Def& def, bool sense) override;
  void doCallback(const Gk_Plane3Def& def, bool sense) override;

  // Whether the last attachment succeeded.
  bool SrfAttached() const { return attached_; }

 private:
  template <class Def>
  void createAndAttach(const Def& def, bool sense) {
    Ps_SurfaceTranslator::doCallback(def, sense);
    setPsSurface(surface_);
  }
  // Attaches the surface to the face with the callback's sense, the session's checks off meanwhile.
  void setPsSurface(int surface);

  int face_;
  bool attached_ = false;
};

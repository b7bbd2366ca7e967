// The bodies of one trimmed-face import while they are made, and their sewing when asked. The trim
// creator is a stitch controller: it adds each face's sheet to the controller's container and sews them
// at the end. The callback registered with a controller is kept for its owner; the controller never calls it.
#pragma once

#include "gk_envelope.h"
#include "ps_cocoontag.h"
#include "zoriresult.h"

class Gk_ImportContext;
class ZORQBRepExporter;

// What a stitch controller hands regions to.
class Ps_CallbackSupport {
 public:
  Ps_CallbackSupport() = default;
  Ps_CallbackSupport(const Ps_CallbackSupport&) = default;
  Ps_CallbackSupport& operator=(const Ps_CallbackSupport&) = default;
  virtual ~Ps_CallbackSupport() = default;
  virtual void callback(Gk_RegionHandle region) = 0;
};

class Ps_BaseStitchCntl {
 public:
  // With a container, the controller starts a container of its own holding that one's non-null bodies, in
  // order; without one it holds none, and is not to be sewn. Context and source are not owned.
  Ps_BaseStitchCntl(Ps_CocoonTag* cocoon, Gk_ImportContext* context, ZORQBRepExporter* source);
  // A copy shares the container.
  Ps_BaseStitchCntl(const Ps_BaseStitchCntl&) = default;
  Ps_BaseStitchCntl& operator=(const Ps_BaseStitchCntl&) = default;
  ~Ps_BaseStitchCntl() = default;

  bool registerCallback(Ps_CallbackSupport* callback) {
    callback_ = callback;
    return true;
  }
  // Takes nothing from the envelope; 0.
  ZORIResult seed(Gk_EnvelopeHandle, bool) { return ZORIResult::Success; }
  Ps_CocoonTag* getCocoon() const { return cocoon_.get(); }

 protected:
  // Sews the container's bodies; on success the container lists exactly the sewn bodies, on failure the
  // bodies that still exist, in their order, and the sewing's result comes back.
  ZORIResult sewBodies();

  Ps_CocoonTagHandle cocoon_;
  Ps_CallbackSupport* callback_ = nullptr;
  Gk_ImportContext* context_;
  ZORQBRepExporter* source_;
};

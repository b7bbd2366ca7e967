// A kernel face.
#pragma once

#include "gk_span.h"
#include "topology/ps_entitytag.h"
#include "zorqgeometryhandles.h"

class Ps_LoopTag;

class Ps_FaceTag : public Ps_EntityTag {
 public:
  // Loops in kernel order, the outer one first where there is one; a face may have none.
  int getNumberOfLoops() const;
  Ps_LoopTag* getLoopAt(int index) const;
  ZORQDynamicArray<Ps_LoopTag*> getLoops() const;
  // Whether the face's normal runs with its surface's natural normal; the sense the writer recorded on the
  // face comes first.
  bool isForward() const;
  // The part of the surface's parameter space that the face uses; the span the writer recorded comes first.
  Gk_Span getSpan() const;
  // The face's surface as a framework surface over the face's span; empty when the face has no surface.
  Gk_Surface3Handle GetSurface() const;
  // The kernel's oriented face surface as a framework surface; may be empty.
  Gk_Surface3Handle GetSurfaceAnalytic() const;

 protected:
  Ps_FaceTag() = default;
};

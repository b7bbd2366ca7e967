// A kernel loop: one boundary of a face, a ring of coedges or a lone vertex; and user data kept for the
// loop and its coedges under named marks.
#pragma once

#include "topology/ps_entitytag.h"

class Ps_CoedgeTag;
class Ps_FaceTag;
class Ps_VertexTag;

class Ps_LoopTag : public Ps_EntityTag {
 public:
  // Coedges in loop order; none for a lone vertex.
  int getNumberOfCoedges() const;
  Ps_CoedgeTag* getCoedgeAt(int index) const;
  ZORQDynamicArray<Ps_CoedgeTag*> getCoedges() const;
  // A loop that is a lone vertex.
  bool isDegenerate() const;
  // The kernel classes the loop as bounding its face from outside: plainly, round a periodic direction,
  // round a pole, or likely so.
  bool isOuterLoop() const;
  Ps_FaceTag* getFace() const;
  // The vertex of a lone-vertex loop; null for any other loop.
  Ps_VertexTag* getVertex() const;

  // A pointer for the loop and one per coedge under each mark; reading where nothing was stored gives
  // null and stores nothing. A mark used here must not carry other objects on the same loop.
  void setPtr(const Gk_Marker& mark, void* object);
  void* getPtr(const Gk_Marker& mark) const;
  void setVDCPtr(const Gk_Marker& mark, const Ps_CoedgeTag* coedge, void* object);
  void* getVDCPtr(const Gk_Marker& mark, const Ps_CoedgeTag* coedge) const;

 protected:
  Ps_LoopTag() = default;
  ~Ps_LoopTag() = default;
};

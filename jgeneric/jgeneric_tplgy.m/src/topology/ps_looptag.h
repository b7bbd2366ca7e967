// A kernel loop: one boundary of a face, a ring of coedges or a lone vertex.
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
  // The kernel classes the loop as the plain outer boundary of its face.
  bool isOuterLoop() const;
  Ps_FaceTag* getFace() const;
  // The vertex of a lone-vertex loop; null for any other loop.
  Ps_VertexTag* getVertex() const;

 protected:
  Ps_LoopTag() = default;
  ~Ps_LoopTag() = default;
};

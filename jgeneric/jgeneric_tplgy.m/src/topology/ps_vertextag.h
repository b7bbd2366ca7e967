// A kernel vertex.
#pragma once

#include "topology/ps_entitytag.h"
#include "zorqpoint.h"

class Ps_EdgeTag;

class Ps_VertexTag : public Ps_EntityTag {
 public:
  // The vertex's position in metres; the origin when the kernel gives none (the failed query reaches the
  // framework's assertion).
  ZORQPoint3D getPoint() const;
  // The edges at the vertex, each once, in kernel order.
  int getNumberOfEdges() const;
  Ps_EdgeTag* getEdgeAt(int index) const;
  ZORQDynamicArray<Ps_EdgeTag*> getEdges() const;

 protected:
  Ps_VertexTag() = default;
};

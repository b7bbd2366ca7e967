// A kernel vertex: its point, the edges and faces that meet there, and the widening of its tolerance to
// the gap between its point and them.
#pragma once

#include "topology/ps_entitytag.h"
#include "zorqpoint.h"

class Ps_CoedgeTag;
class Ps_EdgeTag;
class Ps_FaceTag;

class Ps_VertexTag : public Ps_EntityTag {
 public:
  // The vertex's position in metres; the origin when the kernel gives none (the failed query reaches the
  // framework's assertion).
  ZORQPoint3D getPoint() const;
  // The edges at the vertex, each once, in kernel order.
  int getNumberOfEdges() const;
  Ps_EdgeTag* getEdgeAt(int index) const;
  ZORQDynamicArray<Ps_EdgeTag*> getEdges() const;
  ZORQDynamicArray<Ps_FaceTag*> getFaces() const;
  // The first coedge of each edge of getEdges, in its order; null for a wire edge.
  ZORQDynamicArray<Ps_CoedgeTag*> getReferals() const;
  // Adds the largest gap between the point and the vertex's edges and faces to its tolerance. False when
  // there is no gap or the kernel refused (the kernel is then rolled back).
  bool setTolerance();

 protected:
  Ps_VertexTag() = default;
};

// A kernel edge.
#pragma once

#include "topology/ps_entitytag.h"

class Ps_VertexTag;

class Ps_EdgeTag : public Ps_EntityTag {
 public:
  // A wire edge bounds no face.
  bool isWire() const;
  // The vertices at the start and the end of the edge in its own direction; both null for a ring edge,
  // the same vertex for a closed one.
  Ps_VertexTag* getStartVertex() const;
  Ps_VertexTag* getEndVertex() const;

 protected:
  Ps_EdgeTag() = default;
  ~Ps_EdgeTag() = default;
};

// One touch of a face's boundary with itself at a point, as the body check reports it, classified by the
// boundary edges through the point and removed: a spike (five distinct end vertices) by collapsing two of
// its edges, an omega (six) by splitting the face at a surface parameter of the point. The object keeps the
// kernel's face approximation on for its face while it lives.
#pragma once

#include "jmil/values.h"
#include "zorqhashlist.h"

class Ps_HealerRemoveFaceSelfIntersection {
 public:
  enum Kind : int { Unclassified = 0, Spike = 1, Omega = 2 };

  Ps_HealerRemoveFaceSelfIntersection(int face, ZORQMILVector point);
  Ps_HealerRemoveFaceSelfIntersection(const Ps_HealerRemoveFaceSelfIntersection&) = default;
  Ps_HealerRemoveFaceSelfIntersection& operator=(const Ps_HealerRemoveFaceSelfIntersection&) = default;
  ~Ps_HealerRemoveFaceSelfIntersection();

  ZORQMILResult ClassifyIntersection(int face, ZORQMILVector point);
  // The spike's vertex and the two edges that meet there.
  ZORQMILResult GetSpikeVertexEdges(int& vertex, ZORQHashList<int>& edges);
  ZORQMILResult RemoveSpike();
  ZORQMILResult RemoveOmega();
  // Only asks the kernel about the touch; it changes nothing.
  ZORQMILResult FixComplexSelfIntersection();
  // Removes a classified touch; always 0.
  ZORQMILResult RemoveIntersection();
  // The vertex the two edges share, left unchanged when they share none.
  ZORQMILResult CommonVertexBtwTwoEdges(int edge1, int edge2, int& vertex);

  // The divisor of the probe steps towards the face's far parameter bounds: smaller for a larger parameter
  // box, never below 1.
  static int stepDivisor(const ZORQMILSpan& span);

  int kind() const { return intersectionKind; }
  const ZORQHashList<int>& edgesAtFirstVertex() const { return firstVertexEdges; }
  const ZORQHashList<int>& edgesAtOtherVertices() const { return otherEdges; }

 private:
  void fileEdgesAt(int vertex, bool newVertex, int& lastFiled);
  ZORQMILResult fileEdgesAtPoint(int edge, const ZORQMILVector& point, int& lastFiled);
  // Whether the omega is split at the point's u (else at its v), from the loops through it and two probes.
  bool splitAtU(const ZORQMILUVPoint& at);

  int face;
  ZORQMILVector faultPoint;
  ZORQHashList<int> firstVertexEdges;
  ZORQHashList<int> otherEdges;
  ZORQHashList<int> touchVertices;
  int intersectionKind = Unclassified;
};

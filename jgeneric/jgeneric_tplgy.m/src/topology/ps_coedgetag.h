// A kernel coedge (fin): one use of an edge by a loop, running with or against the edge. Navigates to its
// neighbours, keeps user data through its loop, and gives its parameter-space curve on the face's surface:
// the native one recorded on the fin by the native-region conversion (the attribute
// "ATTRIB_JGENERIC_ENTITY": [sense, piece 1 .. piece n] and one interval per piece) when there is one, else
// one the kernel projects afresh from the edge's curve.
#pragma once

#include "gk_domain.h"
#include "topology/ps_entitytag.h"
#include "zorqgeometryhandles.h"

class Ps_EdgeTag;
class Ps_FaceTag;
class Ps_LoopTag;
class Ps_PCurveTag;
class Ps_VertexTag;
class ZORQStreamFormatter;

class Ps_CoedgeTag : public Ps_EntityTag {
 public:
  Ps_EdgeTag* getEdge() const;
  Ps_LoopTag* getLoop() const;
  Ps_FaceTag* getFace() const;
  Ps_CoedgeTag* getNext() const;
  Ps_CoedgeTag* getPrevious() const;
  // The other coedge of the edge going round it either way; null on an edge used once.
  Ps_CoedgeTag* outPartner() const;
  Ps_CoedgeTag* inPartner() const;
  // The out-partner of a coedge running with its edge, else the in-partner.
  Ps_CoedgeTag* getPartner() const;
  // Whether the coedge runs with its edge.
  bool isForward() const;
  // The edge's ends in the coedge's direction.
  Ps_VertexTag* startVertex() const;
  Ps_VertexTag* endVertex() const;
  // The edge's domain in the coedge's direction: negated for a coedge against its edge.
  Gk_Domain getDomain() const;

  // User data kept in the coedge's loop under the mark.
  void setPtr(const Gk_Marker& mark, void* object);
  void* getPtr(const Gk_Marker& mark) const;

  // The native curve when there is one, else the projected one over a kernel curve that the handle
  // owns; empty when neither results.
  ZORQCurve2DHandle GetPCurve() const;
  ZORQCurve2DHandle wrappedPCurve() const { return GetPCurve(); }
  // The native curve over the coedge's domain; found tells whether one resulted.
  ZORQCurve2DHandle getNatvPCurve(bool& found) const;
  // The edge's curve projected on the face's surface as a new kernel B-spline over the coedge's domain,
  // owned by the caller; null on analytic surfaces (unless JGeneric_PCurvesForAnalyticSurf), on
  // approximated ones, and where the projection does not give one clear piece.
  Ps_PCurveTag* getPCurve() const;
  // One native piece projected afresh on the face's recorded surface, its interval put in intervals.
  ZORQDynamicArray<Ps_PCurveTag*> getAlternateNatvPCur(ZORQDynamicArray<double>& intervals, bool& found) const;
  // The fin's record: the pieces' 2D curves, the pieces themselves, the sense and the intervals.
  ZORQDynamicArray<Ps_PCurveTag*> extractAttributePCurv(bool& found) const;
  ZORQDynamicArray<int> extractAttributeSPCurv(bool& found) const;
  bool extractAttributeSense(bool& found) const;
  ZORQDynamicArray<double> extractAttributeInterval(bool& found) const;
  // The native curve only; otherwise an empty handle, after reporting a surface-parameter curve of the
  // kernel's and trying to make its edge exact again (which changes the edge in the kernel).
  ZORQCurve2DHandle GetPCurve2() const;
  // Removes the fin's record and gives the pieces it named, for the caller to delete.
  static ZORQDynamicArray<int> clearFinAttribs(Ps_CoedgeTag* coedge);
  bool dump(ZORQStreamFormatter&) const { return false; }

 protected:
  Ps_CoedgeTag() = default;
  ~Ps_CoedgeTag() = default;
};

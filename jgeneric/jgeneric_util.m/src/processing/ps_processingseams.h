// What the repair dispatch and the post-processing recipes need of parts of the component that are not in
// this library yet: the older healer and its face-face and curve repairs, the sliver, curve and vertex
// utilities of a body, the face trimming before healing and the removal of parts shared between root
// assemblies. Until they arrive each answers honestly that it did nothing, in the form its caller reads as
// "nothing done": no result bodies, no removal, the body itself kept, nothing trimmed, nothing replaced.
// When a part arrives, its seam here becomes the call into it.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"
#include "zorqdynamicarray.h"
#include "zorqhashmap.h"

class Ps_AssemblyTag;
class Ps_BodyTag;

namespace Ps_ProcessingSeams {

// The older healer on one body.
class OlderHealer {
 public:
  explicit OlderHealer(int body);
  // False: nothing was healed.
  bool healBody();
  // The bodies that replace the body; empty when the body itself stays.
  ZORQDynamicArray<int> getCocoon() const { return {}; }
  bool shdRemoveBody() const { return false; }
  ZORQMILBodyTypeEnm getBodyType() const { return type_; }

 private:
  ZORQMILBodyTypeEnm type_ = ZORQMIL_BODY_SOLID;
};

// The older healer's repairs of whole bodies: the bodies that stand for the body after its curve fixes (the
// body itself when nothing was done), and the bodies that replace it after splitting by region or at face-face
// inconsistencies (empty when nothing was done).
ZORQDynamicArray<Ps_BodyTag*> fixCurveGeomErrors(Ps_BodyTag* body);
ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistencyAcrossRegions(Ps_BodyTag* body);
ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistency(Ps_BodyTag* body);

// The repairs of one body by the post-processing utility. Each fixer that cannot mend the body appends the
// body itself, so that the caller never loses it.
class BodyUtility {
 public:
  explicit BodyUtility(int body) : body_(body) {}
  int getBody() const { return body_; }

  // True for a sliver sheet; code receives the kernel's result of the test when it ran.
  bool isSliverSheet(ZORQMILResult& code);
  // True when the body reaches outside the unscaled box of -500 to 500.
  bool isTopolOutsideBox();
  // True when sliver faces were removed and the remaining bodies appended.
  bool fixSliverFacesFromBody(ZORQDynamicArray<Ps_BodyTag*>& result);
  // True when body_ now holds a new replacement body.
  bool fixCoincidentVertErrors();
  void fixBadEdgeEdge(ZORQDynamicArray<Ps_BodyTag*>& result);
  bool fixCurveBadEdgeVertex(ZORQDynamicArray<Ps_BodyTag*>& result);
  bool fixCurveSelfIntersection(ZORQMILVector& point, ZORQDynamicArray<Ps_BodyTag*>& result);
  bool fixCurveDiscontinuity(int edge, ZORQDynamicArray<Ps_BodyTag*>& result, double tolerance);
  ZORQDynamicArray<Ps_BodyTag*> fixWireCurveSelfIntersection(ZORQMILVector& point);

 private:
  int body_;
};

// Trims the faces of the body to the useful range of their surfaces, in place.
void trimFaces(Ps_BodyTag* body);

// Separates parts shared between the root assemblies; each replaced root goes into replaced with its
// replacement.
void removeDuplicateParts(const ZORQDynamicArray<Ps_AssemblyTag*>& roots,
                          ZORQHashMap<Ps_AssemblyTag*, Ps_AssemblyTag*>& replaced);

}  // namespace Ps_ProcessingSeams

// What the repair dispatch needs of the older healer, which is not in this library yet: the healer of one
// body and its face-face repairs of whole bodies. Until it arrives each answers honestly that it did
// nothing, in the form its caller reads as "nothing done": no result bodies, no removal, the body itself
// kept. When the healer arrives, each seam here becomes the call into it. (Its curve fixes are reached
// through Ps_CurveFixSeam, which the wire splitting shares.)
#pragma once

#include "jmil/types.h"
#include "zorqdynamicarray.h"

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

// The bodies that replace the body after splitting by region or at face-face inconsistencies; empty when
// nothing was done.
ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistencyAcrossRegions(Ps_BodyTag* body);
ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistency(Ps_BodyTag* body);

}  // namespace Ps_ProcessingSeams

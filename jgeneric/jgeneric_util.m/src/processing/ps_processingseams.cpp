/*
 * Reads the body type from the kernel; the repairs answer false or an empty list and leave the
 * body untouched.
 */
#include "processing/ps_processingseams.h"

#include "jmil/topology.h"

namespace Ps_ProcessingSeams {

OlderHealer::OlderHealer(int body) { ZORQMILBodyGetType(body, &type_); }

bool OlderHealer::healBody() { return false; }

ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistencyAcrossRegions(Ps_BodyTag*) { return {}; }

ZORQDynamicArray<Ps_BodyTag*> fixFaFaInconsistency(Ps_BodyTag*) { return {}; }

}  // namespace Ps_ProcessingSeams

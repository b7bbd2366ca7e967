#include "document/ps_documentattributes.h"
#include "document/ps_documenttag.h"
#include "document/ps_pendingkernel.h"
#include "options/ps_optiondoc.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_entitytag.h"
#include "zorqtranslationevents.h"

namespace attributes = Ps_DocumentAttributes;

namespace {

// A body is valid when the kernel's check runs and finds nothing; a check that cannot run proves nothing.
bool isValidBody(int body) {
  if (body == 0) return false;
  const ZORQMILBodyCheckOpt checkOptions;
  Ps_KernelArray<ZORQMILCheckError, Ps_KernelRelease::Records> faults;
  return PS_PENDING(ZORQMILCheckBody, body, &checkOptions, faults.count(), faults.data()) == ZORQMIL_OK &&
         faults.size() == 0;
}

}  // namespace

ZORIResult Ps_DocumentTag::DoPostProcess() {
  if (!writer_) return ZORIResult::Success;
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::CheckBody)) Validate();
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferLayer)) {
    const bool keep = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferAttribute);
    const int definition = keep ? 0 : attributes::definition(attributes::Layer);
    CreateLayersForBodies(definition);
    CreateLayersForAssemblies(definition);
  }
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::Validate(bool) {
  int valid = 0;
  for (Ps_BodyTag* solid : solids_)
    if (isValidBody(Ps_TagOf(solid))) ++valid;
  ZORQConversionSummaryEvent::Fire(solids_.count(), valid, "JGeneric");
  return ZORIResult::Success;
}

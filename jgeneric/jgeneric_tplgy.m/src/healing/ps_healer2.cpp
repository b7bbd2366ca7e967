// The default healer as an object: construction, copying, the accessors and the deletion of a dropped body.
#include "healing/ps_healer2.h"

#include <memory>

#include "healing/ps_healerinstances.h"
#include "jmil/assembly.h"
#include "jmil/entity.h"
#include "jmil/file.h"
#include "jmil/topology.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "zorqstring.h"

const double Ps_Healer2::maxVertexTol = 0.1;
const double Ps_Healer2::maxEdgeTol = 0.1;
const double Ps_Healer2::minEdgeTol = 1e-6;

namespace {

// The first part of a transmit file, 0 when it gives none.
int firstPartOf(const char* path) {
  const ZORQString text(path);
  const int size = text.getConvertToUTF16Size();
  const auto path16 = std::make_unique<char16_t[]>(size);
  if (!text.convertToUTF16(path16.get(), size)) return 0;
  ZORQMILFileReadOpt options;
  options.format = ZORQMIL_FORMAT_TEXT;
  options.strictVersion = false;
  Ps_KernelArray<int> parts;
  ZORQMILRead(path16.get(), &options, parts.count(), parts.data());
  // The result of the read is not tested; an empty part list is what stands for failure, and 0
  // then means no body.
  return parts.empty() ? 0 : parts[0];
}

}  // namespace

Ps_Healer2::Ps_Healer2(int body) : body(body) { PS_CALL(ZORQMILBodyGetType, body, &bodyType); }

Ps_Healer2::Ps_Healer2(const char* path) : body(firstPartOf(path)) {
  // Without a body the type query is skipped and bodyType keeps its default, solid, so getBodyType
  // cannot tell that the healer is empty.
  if (body != 0) PS_CALL(ZORQMILBodyGetType, body, &bodyType);
}

// Copies tags, not bodies: afterwards both healers name the same kernel bodies. The copy
// constructor is defaulted but this list is written out, so a new field has to be added here too.
Ps_Healer2& Ps_Healer2::operator=(const Ps_Healer2& other) {
  if (this == &other) return *this;
  body = other.body;
  replacementBody = other.replacementBody;
  removeBody = other.removeBody;
  cleanModel = other.cleanModel;
  bodyType = other.bodyType;
  faultUV = other.faultUV;
  cocoon = other.cocoon;
  badFaces = other.badFaces;
  orgUIsoParamCurves = other.orgUIsoParamCurves;
  orgVIsoParamCurves = other.orgVIsoParamCurves;
  splitOffFaces = other.splitOffFaces;
  restSheet = other.restSheet;
  return *this;
}

// The member keeps the old tag after a successful deletion, so no repair that reads body may
// follow.
bool Ps_Healer2::delBody() { return Ps_DeleteBodyFromInstances(body); }

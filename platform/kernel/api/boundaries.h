// A face's traced boundary for an interface function, refused with the interface's codes: 41
// for a face without surface, 161 when a coedge has no image in the surface's parameters.
#pragma once

#include "algorithms/face_boundary.h"
#include "api/call.h"

namespace kernel {

inline FaceBoundaryRef needBoundary(Session& session, Face face) {
  Result<FaceBoundaryRef> b = session.boundaries.of(session.store, face);
  if (b) return b.value;
  refuse(b.error == Error::BadValue ? ZORQMIL_ERR_NOT_EVALUABLE : ZORQMIL_ERR_COMPUTATION_FAILED);
}

}  // namespace kernel

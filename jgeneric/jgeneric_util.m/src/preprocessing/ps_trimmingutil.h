// Cutting the surfaces of a body's faces down to what the faces use, so that a receiving format does not
// inherit the parts of B-spline, offset, swept and spun surfaces beyond their faces, and putting a given
// surface on a given face.
#pragma once

#include "jmil/types.h"

class Ps_BodyTag;

class Ps_TrimmingUtil {
 public:
  // Every face whose surface can be cut gets the cut copy; a face whose swap fails keeps its surface.
  // The topology is not changed.
  void trimFaces(Ps_BodyTag* body);

  // Puts the surface on the face, the parameter curves of its tolerant coedges made again on it. sense 1
  // keeps the face's orientation relative to its surface, any other value turns it over; tolerant makes a
  // self-intersecting surface unacceptable too. 0 on success, ZORQMIL_ERR_CHECKS_OFF_ONLY when the surface
  // went on only with the session's checks off, ZORQMIL_ERR_NOTHING_DONE when nothing could be done, else
  // the kernel's refusal, with the face possibly half changed (see Ps_SwapFaceSurface).
  static ZORQMILResult psFaceReplaceSurf(int face, int surface, unsigned char sense, bool tolerant);

  // psFaceReplaceSurf(face, surface, 1, false) as a rollback-protected step: unless its answer is 0 or
  // ZORQMIL_ERR_CHECKS_OFF_ONLY the face is left exactly as it was. The surface stays the caller's.
  static ZORQMILResult replaceSurfOrKeepFace(int face, int surface);
};

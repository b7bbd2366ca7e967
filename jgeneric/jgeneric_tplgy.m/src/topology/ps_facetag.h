// A kernel face.
#pragma once

#include "topology/ps_entitytag.h"

class Ps_FaceTag : public Ps_EntityTag {
 protected:
  Ps_FaceTag() = default;
};

// The faces an interface function was handed, grouped by the body that holds them.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "api/call.h"
#include "topology/restructure.h"

namespace kernel {

// Each face's body with the faces of it, bodies in the order first met and each face once; refuses a tag that is
// not a live face.
inline std::vector<std::pair<Body, Piece>> facesByBody(const Store& store, int count, const ZORQMILTag* faces) {
  std::vector<std::pair<Body, Piece>> sources;
  for (int i = 0; i < count; ++i) {
    Face f = need<Face>(store, faces[i]);
    auto it = std::find_if(sources.begin(), sources.end(), [&](const auto& p) { return p.first == f.body(); });
    if (it == sources.end()) it = sources.insert(sources.end(), {f.body(), Piece{}});
    if (std::find(it->second.faces.begin(), it->second.faces.end(), f.tag()) == it->second.faces.end())
      it->second.faces.push_back(f.tag());
  }
  return sources;
}

}  // namespace kernel

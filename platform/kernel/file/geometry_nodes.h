// Curve and surface payloads as the part file's geometry nodes, and back. Writing walks the
// payload graph once, so a payload shared by several entities or procedural geometries is
// written once. Reading makes each node with its class's own maker, which refuses what it would
// refuse from any caller.
#pragma once

#include <unordered_map>
#include <vector>

#include "file/image.h"
#include "geometry/curve.h"
#include "geometry/surface.h"

namespace kernel::partfile {

class NodeWriter {
 public:
  // The 1-based node of a payload, written with everything it is built on. Throws
  // NotWritable for a payload of a class the file has no layout for.
  int add(const CurveRef& curve);
  int add(const SurfaceRef& surface);

  std::vector<GeometryNode> nodes;

 private:
  int store(const void* payload, GeometryNode node);
  std::unordered_map<const void*, int> written_;
};

struct NotWritable {};

// A node made into its payload: exactly one of the two is set.
struct Payload {
  CurveRef curve;
  SurfaceRef surface;
};

// Makes every node in order; throws Malformed for a layout that does not fit its class, a child
// of the wrong kind, or values that the class's maker refuses.
std::vector<Payload> makePayloads(const std::vector<GeometryNode>& nodes);

}  // namespace kernel::partfile

// What a part file holds, between the store and the encodings: entity records exactly as the
// store keeps them, with tags replaced by ids (1-based positions in `entities`, 0 none),
// attribute definitions by 1-based positions in `definitions`, and the payload of each curve
// and surface by a 1-based position in `nodes`. Geometry payloads form a graph of their own,
// because a procedural curve or surface holds its basis whether or not that basis is an entity.
#pragma once

#include <cstdint>
#include <vector>

#include "store/attribute_definition.h"
#include "store/records.h"

namespace kernel::partfile {

// Schema versions. Version 1 did not record the interval and sense of a coedge's
// surface-parameter curve.
inline constexpr int kSchemaVersion = 2;
inline constexpr int kOldestSchemaVersion = 1;
inline constexpr int kSchemaWithPCurveIntervals = 2;

// One curve or surface payload: its class, the nodes it is built on (earlier in the list), and
// its integers and numbers in the class's layout (geometry_nodes.cpp).
struct GeometryNode {
  ClassCode cls = ZORQMIL_CLASS_NONE;
  std::vector<int> children;
  std::vector<int> integers;
  std::vector<double> numbers;
};

struct FileEntity {
  Entity entity;  // partition 0: the reader's current partition
  int node = 0;   // curves and surfaces: their payload
};

struct Image {
  int schema = kSchemaVersion;
  std::vector<AttributeDefinition> definitions;
  std::vector<GeometryNode> nodes;
  std::vector<FileEntity> entities;
  std::vector<int> tops;  // the parts saved, in the order given
};

}  // namespace kernel::partfile

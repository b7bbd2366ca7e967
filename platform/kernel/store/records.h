// The records the store keeps for each entity class. Records hold tags, never pointers, so
// that the journal can keep a record's earlier value as a plain copy and put it back under the
// same tag. Links are kept in both directions inside a body; references that may cross
// partitions (instance to part or transform, geometry use) have their reverse side derived by
// the store instead, so that undoing one partition never leaves another's records stale.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "store/classes.h"

namespace kernel {

class Curve;
class Surface;

// Three coordinates as stored: positions of points and vector fields of attributes.
using Coords3 = std::array<double, 3>;

// A 4 x 4 matrix row by row, translation in the fourth column.
using Matrix4 = std::array<double, 16>;

struct AssemblyData {
  std::vector<int> instances;  // in creation order
  std::vector<int> groups;     // groups this part owns
};

struct InstanceData {
  int assembly = 0;
  int part = 0;       // body or assembly
  int transform = 0;  // 0: identity
};

struct TransformData {
  Matrix4 matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

struct GroupData {
  int part = 0;                               // body or assembly that owns the group
  ClassCode memberClass = ZORQMIL_CLASS_ANY;  // class every member must have, or any
  std::vector<int> members;                   // in the order they were added
};

struct BodyData {
  std::vector<int> regions;  // the first is the outside void
  std::vector<int> groups;
};

struct RegionData {
  bool solid = false;
  std::vector<int> shells;
};

// Which side of a face a shell bounds: the front is the side the face's normal points to.
enum class Side { Front = 0, Back = 1 };

struct FaceUse {
  int face = 0;
  Side side = Side::Front;
  bool operator==(const FaceUse&) const = default;
};

struct ShellData {
  int region = 0;
  std::vector<FaceUse> faces;  // a face appears twice when the shell has it on both sides
  std::vector<int> wireEdges;  // edges without coedges that this shell holds
  int acornVertex = 0;         // the lone vertex of a vertex shell
};

struct FaceData {
  int surface = 0;
  bool sense = true;  // the face's normal runs with the surface's
  std::vector<int> loops;
  std::array<int, 2> shells{};  // by Side: the shell on the front, the shell on the back
};

struct LoopData {
  int face = 0;
  int first = 0;           // first coedge; the rest follow by next
  int isolatedVertex = 0;  // a loop without coedges: one vertex
};

struct CoedgeData {
  int loop = 0;
  int edge = 0;
  bool sense = true;  // runs along its edge
  int next = 0, previous = 0;
  int pcurve = 0;  // surface-parameter curve, or 0
  // The pcurve's interval in its own parameters, and whether the coedge runs with it.
  double pcurveLow = 0, pcurveHigh = 0;
  bool pcurveSense = true;
};

struct EdgeData {
  int curve = 0;                    // 0 for a tolerant edge whose coedges carry the curves
  double low = 0, high = 0;         // interval in the curve's parameters
  bool sense = true;                // the edge runs with its curve
  std::optional<double> tolerance;  // none: exact
  int start = 0, end = 0;           // both 0: a ring; equal: closed on one vertex
  std::vector<int> coedges;         // round the edge; empty for a wire edge
  int wireShell = 0;                // the shell holding it as a wire edge
};

struct VertexData {
  int point = 0;
  std::optional<double> tolerance;
  std::vector<int> edges;          // each edge ending here, once
  std::vector<int> isolatedLoops;  // loops made of this vertex alone
  int acornShell = 0;
};

struct PointData {
  Coords3 position{};
};

// Geometry is immutable and may be shared by many entities; `uses` lists the geometry
// entities a procedural one is built on (basis curve, base surface, profile), which are
// thereby in use.
struct CurveData {
  std::shared_ptr<const Curve> geometry;
  std::vector<int> uses;
};

struct SurfaceData {
  std::shared_ptr<const Surface> geometry;
  std::vector<int> uses;
};

struct Axis {
  Coords3 location{};
  Coords3 direction{};
  bool operator==(const Axis&) const = default;
};

// One field of an attribute. Vector, position and direction fields share one representation.
using FieldValue = std::variant<std::monostate,               // a field of unknown type
                                std::vector<int>,             // integers
                                std::vector<double>,          // doubles, kept bit for bit
                                std::string,                  // 8-bit text
                                std::vector<Coords3>,         // vectors, positions, directions
                                std::vector<Axis>,            // axes
                                std::vector<std::uintptr_t>,  // pointers
                                std::u16string>;              // UTF-16 text

struct AttributeData {
  int definition = 0;
  int owner = 0;
  std::vector<FieldValue> fields;
};

using EntityData =
    std::variant<AssemblyData, InstanceData, TransformData, GroupData, BodyData, RegionData, ShellData, FaceData,
                 LoopData, CoedgeData, EdgeData, VertexData, PointData, CurveData, SurfaceData, AttributeData>;

// What every entity of a partition has, and its class's record.
struct Entity {
  ClassCode cls = ZORQMIL_CLASS_NONE;  // the concrete class: a line is a line, not a curve
  int partition = 0;
  int body = 0;                 // for topology: the body it belongs to
  std::vector<int> attributes;  // in creation order
  std::vector<int> groups;      // the groups it is a member of
  EntityData data;
};

}  // namespace kernel

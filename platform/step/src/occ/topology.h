// Bodies as indexed tables of topology, for another format's exporter to walk. Ids are 1-based indices into the
// model's tables, stable for the model's life; 0 is none. A vertex or edge shared by two faces is one id, and a
// seam is one edge used by two coedges of the same loop, which are each other's partners.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "occ/geometry.h"

namespace step {

using Id = int;

struct Colour {
  double red = 0, green = 0, blue = 0;  // 0 to 1, as the file holds them
  double alpha = 1;                     // 1 opaque
  friend bool operator==(const Colour&, const Colour&) = default;
};

struct Vertex {
  Vec3 point;
  double tolerance = 1e-7;
  std::vector<Id> edges;  // that start or end here, filled by the reading layer
};

// The curve runs from start to end when curveSense is true; low < high always, in the edge's own direction: an edge
// against its curve over [a, b] has [-b, -a]. A closed edge names one vertex at both ends; a ring names none.
// Degenerate edges (a pole, an apex) never appear. The reading layer gives the edges of faces along their curves,
// and those of wires in the wire's direction; the writing layer builds a missing curve from parameter curves.
struct Edge {
  Id start = 0, end = 0;
  std::optional<Curve> curve;
  bool curveSense = true;
  double low = 0, high = 0;
  double tolerance = 1e-7;
  std::vector<Id> coedges;
};

// sense: the coedge runs from its edge's start to its end. Its domain is the edge's, negated when it runs against the
// edge, and its parameter curve runs over that domain. The reading layer gives parameter curves on spline surfaces
// (and offsets of them) that are not periodic, where their parameters are the net's. The writing layer takes them in
// the parameters of the surface it builds from the Surface, and projects the edge where one is missing: leave out any
// other.
struct Coedge {
  Id edge = 0;
  bool sense = true;
  Id partner = 0;  // the next coedge round the edge: the other one of a two-sided edge; none on a boundary
  Id loop = 0;
  std::optional<ParameterCurve> pcurve;
};

// Coedges head to tail, the face on their left seen from the face's normal (out of the material). A loop that is a
// pole alone has no coedges and names its vertex.
struct Loop {
  Id face = 0;
  std::vector<Id> coedges;
  Id vertex = 0;
};

// sense: the normal out of the material (for a sheet, the front) is the surface's natural normal. A whole closed
// surface may have no loops, and a cylinder's wall may come without its seam: the writing layer adds what is missing.
struct Face {
  Surface surface;
  bool sense = true;
  // The face's extent in the parameters of the surface as Open CASCADE builds it from the Surface: the net's own
  // for splines, angle and length for elementary surfaces.
  double uLow = 0, uHigh = 0, vLow = 0, vHigh = 0;
  std::vector<Id> loops;
  Id shell = 0;
  std::optional<Colour> colour;
};

struct Shell {
  std::vector<Id> faces;
  bool closed = false;
};

// One volume: its outer shell first, then its cavities.
struct Lump {
  std::vector<Id> shells;
};

enum class BodyKind { Solid, Sheet, Wire, Point };

// A wire's edges run in order, each starting where the last ended, in the edge's own direction.
struct Body {
  BodyKind kind = BodyKind::Solid;
  std::vector<Id> lumps;               // solid
  std::vector<Id> shells;              // sheet
  std::vector<std::vector<Id>> wires;  // wire: edges
  std::vector<Id> points;              // point: vertices
  Vec3 low, high;                      // the box about its geometry, filled by the reading layer
  std::string name;
  std::optional<Colour> colour;
  std::vector<std::string> layers;
};

}  // namespace step

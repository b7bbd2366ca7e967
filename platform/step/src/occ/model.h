// A STEP model as plain data: the assembly tree with shared definitions, and the topology tables of every body.
// Read by the reading layer, written by the writing layer; lengths are in the model's unit, never scaled on the way.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "occ/topology.h"

namespace step {

// p ↦ scale·R·p + translation, R's columns being the images of x, y and z. A mirroring placement has det R = -1;
// since no shape can be placed by one, the writing layer writes such an instance as a proper placement of a
// mirrored copy of its definition, which keeps the definition's name.
struct Placement {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  Vec3 translation;
  double scale = 1;
  bool mirrored() const;
};

struct Instance {
  Id definition = 0;
  Placement placement;
  std::string name;
  std::optional<Colour> colour;
};

// A part holds bodies; an assembly holds instances of other definitions. A definition placed twice is one
// definition named by two instances. Its colour shows on the bodies and faces that have none of their own, and an
// instance's colour over all of its definition.
struct Definition {
  std::string name;
  std::vector<Instance> components;
  std::vector<Id> bodies;
  std::optional<Colour> colour;
  std::vector<std::string> layers;
  bool isAssembly() const { return !components.empty(); }
};

struct LengthUnit {
  std::string name = "millimetre";
  double millimetres = 1;  // one unit in millimetres
};

struct Model {
  LengthUnit unit;
  // The file's header, in its order: name, time stamp, author, organisation, preprocessor, originating system,
  // authorisation, description, schema. Several values of one field are joined by "; ".
  std::vector<std::pair<std::string, std::string>> header;
  std::vector<Instance> roots;
  std::vector<Definition> definitions;
  std::vector<Body> bodies;
  std::vector<Lump> lumps;
  std::vector<Shell> shells;
  std::vector<Face> faces;
  std::vector<Loop> loops;
  std::vector<Coedge> coedges;
  std::vector<Edge> edges;
  std::vector<Vertex> vertices;

  Definition& definition(Id id) { return definitions.at(id - 1); }
  const Definition& definition(Id id) const { return definitions.at(id - 1); }
  const Body& body(Id id) const { return bodies.at(id - 1); }
  const Lump& lump(Id id) const { return lumps.at(id - 1); }
  const Shell& shell(Id id) const { return shells.at(id - 1); }
  const Face& face(Id id) const { return faces.at(id - 1); }
  const Loop& loop(Id id) const { return loops.at(id - 1); }
  const Coedge& coedge(Id id) const { return coedges.at(id - 1); }
  const Edge& edge(Id id) const { return edges.at(id - 1); }
  const Vertex& vertex(Id id) const { return vertices.at(id - 1); }

  // Appends and answers the new id.
  template <typename T>
  static Id add(std::vector<T>& table, T entity) {
    table.push_back(std::move(entity));
    return static_cast<Id>(table.size());
  }

  Id coedgeStart(Id coedge) const;  // the vertex it leaves
  Id coedgeEnd(Id coedge) const;
};

}  // namespace step

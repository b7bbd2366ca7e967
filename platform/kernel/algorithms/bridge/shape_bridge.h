// The one bridge between the kernel's bodies and Open CASCADE's shapes, for the operations that
// Open CASCADE does on whole shapes (booleans, distances between bodies).
//
// Out: a solid body becomes a solid per solid region (a compound when there are several), a
// sheet a shell per connected set of faces. Faces keep the kernel's orientation (the normal of
// a solid's face points out of its material), edges run as the kernel's edges do, and parameter
// curves are made by projection. Lengths cross through geometry/units.h.
//
// Back: new kernel topology and geometry for a result shape. Each face and edge made takes the
// attributes of the kernel entities it came from, as a provenance answers them.
#pragma once

// Before any Open CASCADE header: its Handle macro would rewrite the kernel's handles.
#include "topology/editor.h"

#include <TopoDS_Shape.hxx>
#include <functional>
#include <vector>

namespace kernel::bridge {

// A body's shape, and the kernel face, edge or vertex that each of its own stands for.
struct BodyShape {
  TopoDS_Shape shape;
  std::vector<std::pair<TopoDS_Shape, int>> origins;
};

// Fails with NotSupported for wire, vertex and general bodies, and for a face or edge without
// geometry that Open CASCADE can take.
Result<BodyShape> toShape(const Store& store, const Body& body);
// A solid whose material is the region (its void, for a void region; the outside one is then
// unbounded), for classifying points; and one face alone.
Result<BodyShape> regionShape(const Store& store, const Region& region);
Result<BodyShape> faceShape(const Store& store, const Face& face);
Result<BodyShape> edgeShape(const Store& store, const Edge& edge);

// The kernel entities a face or edge of a result comes from; none for a new one.
using Provenance = std::function<std::vector<int>(const TopoDS_Shape&)>;

// New bodies in the current partition for the solids of a shape, or for its faces as sheets
// when it has no solid. oneBody puts every solid in one body; otherwise each solid has a body
// of its own, in the shape's order.
// made, when given, receives each new face, edge and vertex with the kernel entities it came from.
using MadeEntities = std::vector<std::pair<int, std::vector<int>>>;
struct Made {
  MadeEntities faces, edges, vertices;
};
Result<std::vector<Body>> fromShape(Store& store, const TopoDS_Shape& shape, const Provenance& provenance, bool oneBody,
                                    Made* made = nullptr);

// Copies the attributes of the sources onto the entity; a definition that allows one per entity
// keeps the first source's.
void inheritAttributes(Store& store, int entity, const std::vector<int>& sources);

}  // namespace kernel::bridge

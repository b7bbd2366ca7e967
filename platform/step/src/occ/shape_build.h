// Builds Open CASCADE shapes from the bodies of a model. It adds what those shapes need and the model need not
// give: parameter curves, both curves of a seam, the degenerate edges of poles, same-parameter edges. It never
// sews, closes or otherwise changes the geometry it is given, beyond ending a tolerant edge where its vertices lie
// on its curve, as a reader of the file will.
#pragma once

#include <Geom_Surface.hxx>
#include <NCollection_DataMap.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <map>

#include "occ/model.h"

namespace step {

// The one shape, or a compound of several.
TopoDS_Shape single(const std::vector<TopoDS_Shape>& shapes);

class ShapeBuilder {
 public:
  explicit ShapeBuilder(const Model& model) : model_(model) {}

  TopoDS_Shape body(Id id);
  TopoDS_Shape face(Id id);  // once its body is built

 private:
  TopoDS_Shape solid(const Body& body);
  TopoDS_Shape sheet(const Body& body);
  TopoDS_Shape wires(const Body& body);
  TopoDS_Shape points(const Body& body);
  TopoDS_Shape shell(Id id);
  TopoDS_Face buildFace(Id id);
  void addMissingParameterCurves(const TopoDS_Face& face, const Surface& surface, const std::map<Id, int>& usesOf);
  TopoDS_Face withSeams(const TopoDS_Face& face);
  TopoDS_Face withNaturalBounds(const TopoDS_Face& face, const Handle(Geom_Surface) & surface);
  TopoDS_Face withWiresFitted(const TopoDS_Face& face, const Handle(Geom_Surface) & surface,
                              const std::vector<TopoDS_Wire>& wires, bool poles);
  TopoDS_Edge edge(Id id);  // in the edge's own direction
  TopoDS_Vertex vertex(Id id);

  const Model& model_;
  std::map<Id, TopoDS_Vertex> vertices_;
  std::map<Id, TopoDS_Edge> edges_;
  std::map<Id, TopoDS_Face> faces_;
  Handle(ShapeBuild_ReShape) replaced_ = new ShapeBuild_ReShape;
  bool edgesReplaced_ = false;  // since the shell began
};

}  // namespace step

// Turns the shape of one part into bodies in the model's tables: each solid one body, each loose shell or face a
// sheet, each loose wire or edge a wire, the loose vertices one body of points.
#pragma once

#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include "occ/model.h"

namespace step {

class ShapeIndex {
 public:
  explicit ShapeIndex(Model& model) : model_(model) {}

  // The bodies of a part's shape; the part's sub-shapes are then known to bodyOf and facesOf.
  std::vector<Id> addPart(const TopoDS_Shape& shape);

  Id bodyOf(const TopoDS_Shape& shape) const;
  std::vector<Id> facesOf(const TopoDS_Shape& shape) const;

 private:
  using ShapeIds = NCollection_DataMap<TopoDS_Shape, Id, TopTools_ShapeMapHasher>;

  Id addSolid(const TopoDS_Solid& solid);
  Id addSheet(const std::vector<TopoDS_Shape>& shells);
  Id addWire(const TopoDS_Wire& wire);
  Id addPoints(const std::vector<TopoDS_Vertex>& vertices);
  Id addShell(const TopoDS_Shape& shell, std::vector<Id>& touchedEdges);
  Id addFace(const TopoDS_Face& face, Id shell, std::vector<Id>& touchedEdges);
  void addLoop(const TopoDS_Wire& wire, const TopoDS_Face& face, Id faceId, bool withParameterCurves,
               std::vector<Id>& touchedEdges);
  Id edgeOf(const TopoDS_Edge& edge);
  Id vertexOf(const TopoDS_Vertex& vertex);
  void pairPartners(const std::vector<Id>& edges);
  void box(Id body, const std::vector<TopoDS_Shape>& shapes);

  Model& model_;
  ShapeIds vertices_, edges_, faces_, bodies_;
};

}  // namespace step

// A small source of another format for the wire route: points, straight or circular edges between them, wires
// and acorns of one body, and faces whose single loop lists edges, so that the faces-as-wires mode has something
// to walk. Geometry need not fit the faces; only their edges are read. Its documents are memory documents.
#pragma once

#include <array>
#include <set>
#include <vector>

#include "support/jgeneric/memorysource.h"
#include "zorqattributeexporter.h"
#include "zorqbrepexporter.h"
#include "zorqdocument.h"
#include "zorqgeometryexporter.h"

namespace jgeneric::testing {

using Vec3 = std::array<double, 3>;

struct WireModel {
  struct Edge {
    int start, end;  // point numbers; equal for a full circle
    // A circle about `centre` in the plane z = const through the start point; a line when radius is 0.
    double radius = 0.0;
    Vec3 centre{};
  };
  std::vector<Vec3> points;
  std::vector<Edge> edges;
  std::vector<std::vector<int>> wires;   // edge numbers in order
  std::vector<std::vector<int>> acorns;  // point numbers
  std::vector<std::vector<int>> faces;   // edge numbers of the one loop of each face
  bool lumps = true;                     // faces in one lump (volume, shell); else loose on the body
  std::set<int> unreadablePoints;        // their coordinates cannot be read
  std::set<int> curveless;               // edges without a curve
  ZORQAttributeExporter* attributes = nullptr;
};

class WireSource : public ZORQBRepExporter, public ZORQGeometryExporter {
 public:
  WireSource(WireModel model, ZORQDocument* document) : ZORQBRepExporter(document), model_(std::move(model)) {}

  ZORQIdentifier body() const;
  ZORQIdentifier edge(int i) const;

  ZORIResult GetGeometryExporter(ZORQGeometryExporter*& exporter) override;
  ZORIResult GetAttributeExporter(ZORQAttributeExporter*& exporter) override;
  ZORIResult GetNumberOfWiresFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetWireFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& wire) override;
  ZORIResult GetNumberOfAcornsFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetAcornFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& acorn) override;
  ZORIResult GetNumberOfVerticesFromAcorn(const ZORQIdentifier& acorn, int& count) override;
  ZORIResult GetVertexFromAcornAt(const ZORQIdentifier& acorn, int index, ZORQIdentifier& vertex) override;
  ZORIResult GetNumberOfEdgesFromWire(const ZORQIdentifier& wire, int& count) override;
  ZORIResult GetEdgeFromWireAt(const ZORQIdentifier& wire, int index, ZORQIdentifier& edge) override;
  ZORIResult GetNumberOfLumpsFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetLumpFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& lump) override;
  ZORIResult GetNumberOfVolumesFromLump(const ZORQIdentifier& lump, int& count) override;
  ZORIResult GetVolumeFromLumpAt(const ZORQIdentifier& lump, int index, ZORQIdentifier& volume) override;
  ZORIResult GetNumberOfShellsFromVolume(const ZORQIdentifier& volume, int& count) override;
  ZORIResult GetShellFromVolumeAt(const ZORQIdentifier& volume, int index, ZORQIdentifier& shell) override;
  ZORIResult GetNumberOfFacesFromShell(const ZORQIdentifier& shell, int& count) override;
  ZORIResult GetFaceFromShellAt(const ZORQIdentifier& shell, int index, ZORQIdentifier& face) override;
  ZORIResult GetNumberOfFacesFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetFaceFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& face) override;
  ZORIResult GetNumberOfLoopsFromFace(const ZORQIdentifier& face, int& count) override;
  ZORIResult GetLoopFromFaceAt(const ZORQIdentifier& face, int index, ZORQIdentifier& loop) override;
  ZORIResult GetNumberOfCoedgesFromLoop(const ZORQIdentifier& loop, int& count) override;
  ZORIResult GetCoedgeFromLoopAt(const ZORQIdentifier& loop, int index, ZORQIdentifier& coedge) override;
  ZORIResult GetEdgeFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& edge) override;
  ZORIResult GetEdgeStartVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) override;
  ZORIResult GetEdgeEndVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) override;
  ZORIResult GetEdgeDomain(const ZORQIdentifier& edge, double* domain) override;
  ZORIResult GetEdgeCurve(const ZORQIdentifier& edge, ZORQIdentifier& curve) override;
  ZORIResult GetEdgeCurveOrientation(const ZORQIdentifier& edge, bool& forward) override;
  ZORIResult GetVertexPoint(const ZORQIdentifier& vertex, ZORQIdentifier& point) override;
  ZORIResult ReleaseGeometryOfTopology(const ZORQIdentifier& entity, int kind) override;

  ZORIResult GetCurveType(const ZORQIdentifier& curve, ZORQ3DCurveType& type) override;
  ZORIResult GetCurveParameterization(const ZORQIdentifier& curve, double& scale, double& shift,
                                      bool& forward) override;
  ZORIResult GetLinearCurveData(const ZORQIdentifier& curve, double point[3], double direction[3]) override;
  ZORIResult GetCircularCurveData(const ZORQIdentifier& curve, double& radius, double centre[3], double xDirection[3],
                                  double normal[3]) override;
  ZORIResult GetCartesianPointData(const ZORQIdentifier& point, double coordinates[3]) override;

 private:
  enum Kind : int { Body = 1, Wire, Acorn, Lump, Volume, Shell, Face, Loop, Coedge, Edge, Vertex, Curve, Point };
  static ZORQIdentifier id(Kind kind, int index);
  static bool is(const ZORQIdentifier& id, Kind kind, int& index);
  static ZORIResult count(bool valid, int n, int& out);
  static ZORIResult at(bool valid, int index, int n, Kind kind, int number, ZORQIdentifier& out);

  WireModel model_;
};

}  // namespace jgeneric::testing

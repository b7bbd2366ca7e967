// A small source of another format, held in memory: polyhedral bodies given by their vertices and, per face,
// loops of vertex numbers running anticlockwise seen from outside. Edges, coedges, partners, planes and lines
// follow from that; every query of the B-rep and geometry exporters that the importers ask is answered.
// Its documents are of the translator type "JMemory", so that nothing it offers is merely copied.
//
// Broken topology is asked for explicitly: an edge may be told to lose its partners, as a source with an
// unstitched seam would report it.
#pragma once

#include <array>
#include <set>
#include <vector>

#include "zorqbrepexporter.h"
#include "zorqdocument.h"
#include "zorqgeometryexporter.h"

namespace jgeneric::testing {

struct MemoryModel {
  std::vector<std::array<double, 3>> points;
  // face -> loops -> vertex numbers
  std::vector<std::vector<std::vector<int>>> faces;
  // shell -> faces; empty: one shell of every face
  std::vector<std::vector<int>> shells;
  // lump -> shells (one volume each); empty with `looseFaces`: the body lists its faces only
  std::vector<std::vector<int>> lumps;
  bool looseFaces = false;
  // Vertices whose place the source cannot tell.
  std::set<int> unreadablePoints;
  // Surfaces of a kind that no importer knows.
  bool unknownSurfaces = false;
  // Edges, by their two vertex numbers, whose coedges answer no partner.
  std::set<std::pair<int, int>> unpartnered;
};

// An axis-aligned box from the low corner, edge lengths a, b, c, as one more shell of the model.
void addBox(MemoryModel& model, std::array<double, 3> low, double a, double b, double c);
MemoryModel boxModel(double a, double b, double c);
// The square a x a in the plane z = 0, one open face.
MemoryModel squareModel(double a);

class MemoryDocument : public ZORQDocument {
 public:
  MemoryDocument(const char* type, ZORQUnit unit) : type_(type), unit_(unit) {}
  ZORIResult GetType(ZORQString& type) const override;
  ZORIResult GetUnit(ZORQUnit& unit) const override;

 private:
  const char* type_;
  ZORQUnit unit_;
};

class MemorySource : public ZORQBRepExporter, public ZORQGeometryExporter {
 public:
  MemorySource(MemoryModel model, ZORQDocument* document);

  ZORQIdentifier body() const;
  // Identifiers of the model's entities, by number.
  ZORQIdentifier face(int i) const;

  ZORIResult GetGeometryExporter(ZORQGeometryExporter*& exporter) override;
  ZORIResult GetNumberOfBodies(int& count) override;
  ZORIResult GetBodyAt(int index, ZORQIdentifier& body) override;
  ZORIResult GetNumberOfLumpsFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetLumpFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& lump) override;
  ZORIResult GetNumberOfShellsFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetShellFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& shell) override;
  ZORIResult GetNumberOfFacesFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetFaceFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& face) override;
  ZORIResult GetNumberOfVolumesFromLump(const ZORQIdentifier& lump, int& count) override;
  ZORIResult GetVolumeFromLumpAt(const ZORQIdentifier& lump, int index, ZORQIdentifier& volume) override;
  ZORIResult GetNumberOfShellsFromVolume(const ZORQIdentifier& volume, int& count) override;
  ZORIResult GetShellFromVolumeAt(const ZORQIdentifier& volume, int index, ZORQIdentifier& shell) override;
  ZORIResult GetNumberOfFacesFromShell(const ZORQIdentifier& shell, int& count) override;
  ZORIResult GetFaceFromShellAt(const ZORQIdentifier& shell, int index, ZORQIdentifier& face) override;
  ZORIResult GetFaceSurfaceOrientation(const ZORQIdentifier& face, bool& forward) override;
  ZORIResult GetFaceSurface(const ZORQIdentifier& face, ZORQIdentifier& surface) override;
  ZORIResult GetNumberOfLoopsFromFace(const ZORQIdentifier& face, int& count) override;
  ZORIResult GetLoopFromFaceAt(const ZORQIdentifier& face, int index, ZORQIdentifier& loop) override;
  ZORIResult GetNumberOfCoedgesFromLoop(const ZORQIdentifier& loop, int& count) override;
  ZORIResult GetCoedgeFromLoopAt(const ZORQIdentifier& loop, int index, ZORQIdentifier& coedge) override;
  ZORIResult IsLoopDegenerate(const ZORQIdentifier& loop, bool& degenerate) override;
  ZORIResult GetFaceFromLoop(const ZORQIdentifier& loop, ZORQIdentifier& face) override;
  ZORIResult GetCoedgeEdgeOrientation(const ZORQIdentifier& coedge, bool& forward) override;
  // In the coedge's own parameter: [0, 1] along its edge's line, [-1, 0] against it.
  ZORIResult GetCoedgeDomain(const ZORQIdentifier& coedge, double* domain) override;
  ZORIResult GetEdgeFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& edge) override;
  ZORIResult GetLoopFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& loop) override;
  ZORIResult GetCoedgePartner(const ZORQIdentifier& coedge, ZORQIdentifier& partner) override;
  ZORIResult GetNumberOfCoedgesFromEdge(const ZORQIdentifier& edge, int& count) override;
  ZORIResult GetCoedgeFromEdgeAt(const ZORQIdentifier& edge, int index, ZORQIdentifier& coedge) override;
  ZORIResult GetEdgeStartVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) override;
  ZORIResult GetEdgeEndVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) override;
  ZORIResult GetEdgeCurve(const ZORQIdentifier& edge, ZORQIdentifier& curve) override;
  ZORIResult GetEdgeCurveOrientation(const ZORQIdentifier& edge, bool& forward) override;
  ZORIResult GetVertexPoint(const ZORQIdentifier& vertex, ZORQIdentifier& point) override;
  ZORIResult GetNumberOfEdgesFromVertex(const ZORQIdentifier& vertex, int& count) override;
  ZORIResult GetEdgeFromVertexAt(const ZORQIdentifier& vertex, int index, ZORQIdentifier& edge) override;
  ZORIResult ReleaseGeometryOfTopology(const ZORQIdentifier& entity, int kind) override;

  ZORIResult GetCurveType(const ZORQIdentifier& curve, ZORQ3DCurveType& type) override;
  ZORIResult GetCurveParameterization(const ZORQIdentifier& curve, double& scale, double& shift,
                                      bool& forward) override;
  ZORIResult GetLinearCurveData(const ZORQIdentifier& curve, double point[3], double direction[3]) override;
  ZORIResult GetSurfaceType(const ZORQIdentifier& surface, ZORQSurfaceType& type) override;
  ZORIResult GetPlanarSurfaceData(const ZORQIdentifier& surface, double location[3], double xDirection[3],
                                  double normal[3]) override;
  ZORIResult GetCartesianPointData(const ZORQIdentifier& point, double coordinates[3]) override;

 private:
  enum Kind : int { Body = 1, Lump, Volume, Shell, Face, Loop, Coedge, Edge, Vertex, Surface, Curve, Point };
  struct CoedgeData {
    int face, loop, edge;
    bool along;
  };
  struct EdgeData {
    int start, end;
    std::vector<int> coedges;
  };

  ZORQIdentifier id(Kind kind, int index) const;
  static bool is(const ZORQIdentifier& id, Kind kind, int& index);
  int loopNumber(int face, int loop) const;

  MemoryModel model_;
  std::vector<CoedgeData> coedges_;
  std::vector<EdgeData> edges_;
  std::vector<std::vector<int>> loopCoedges_;  // by loop number
  std::vector<std::pair<int, int>> loops_;     // loop number -> face, loop in face
};

}  // namespace jgeneric::testing

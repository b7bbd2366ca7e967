// The checker behind the body, face, edge and geometry checks. It runs over a scope (a body, a
// face with its loops, an edge with its vertices, or one curve or surface), each part switched by
// the caller's options, and collects faults into a FaultList. Tolerances are radii compared
// inclusively; an exact entity counts half the precision, so that two exact entities meet within
// the precision, and gaps below it are never faults.
#pragma once

#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "algorithms/face_boundary.h"
#include "check/fault_list.h"
#include "topology/handles.h"

namespace kernel {

class PolygonCrossings;
struct PolygonCrossing;

// One set of switches serving the four option records; what a record lacks stays off.
struct CheckSwitches {
  int maxFaults = 1000;
  int geometryDepth = 2;
  bool topologyGeometry = false;  // 5, 6, 7, 8, 17, 18
  bool sizeBox = false;
  bool localStructure = false;  // 9, 19, 20
  bool loops = false;           // 21
  bool boundarySelfX = false;   // 22
  bool shells = false;          // 3, 4, 28
  bool wireEdges = false;       // 11
  bool faceClash = false;       // 25
  bool operator==(const CheckSwitches&) const = default;
};

class Checker {
 public:
  Checker(const Store& store, BoundaryCache& boundaries, const CheckSwitches& on)
      : store_(store), boundaries_(boundaries), on_(on) {}

  void checkBody(Body b);
  void checkFace(Face f);
  void checkEdge(Edge e);
  void checkGeometry(int tag);
  std::vector<ZORQMILCheckError> faults() const { return faults_.ordered(on_.maxFaults); }

 private:
  // Structure (1) and missing geometry (34).
  bool bodyStructureSound(Body b);
  bool faceStructureSound(Face f);
  bool loopStructureSound(Loop l);
  void missingGeometry(Face f);
  void missingGeometry(Edge e);
  void missingGeometry(Vertex v);

  // Geometry of the entities (16, 27, 26, and 31 on the face or edge).
  void curveFaults(int curve, int owner);
  void surfaceFaults(int surface, int owner);

  // Edges against their vertices and coedge curves (5, 6, 7, 8, 9).
  void edgeAgainstVertices(Edge e);
  void coedgeCurvesApart(Edge e);
  void edgeVerticesClose(Edge e);

  // Faces against their surfaces and boundaries (17, 18, 19, 20, 21, 22).
  void verticesOnFace(Face f);
  void edgesOnFace(Face f);
  void singularPoints(Face f);
  void loopsBoundRegion(Face f);
  void boundaryCrossings(Face f);
  bool crossingExcused(Face f, const FaceBoundary& b, const PolygonCrossing& c);
  bool meetsAtVertices(Face f, const FaceBoundary& b, const Vec3& p);
  void vertexTouches(Face f);
  void tangentTouches(Face f, const FaceBoundary& b, const PolygonCrossings& polygons);
  void loopOrder(Face f);

  // Shells (3, 4, 28), wire edges (11) and faces against faces (25).
  struct ShellVolume {
    Shell shell;
    std::optional<double> volume;  // enclosed, positive when the shell's region lies inside
    Box box;
  };
  void shellFaults(Body b);
  void shellsNested(Body b, const std::vector<ShellVolume>& shells);
  void wireCrossings(Body b);
  void faceClashes(Body b);
  std::optional<Vec3> edgeThroughFace(Edge e, const FaceBoundary& face, const Surface& s);
  std::optional<Vec3> findPassage(Edge e, const FaceBoundary& face, const Surface& s);
  bool vertexOnBoundary(Edge e, const Vec3& end, const FaceBoundary& face);
  bool touchesFromOutside(Edge e, const Curve& c, double t, const FaceBoundary& face, const Surface& s, double zero);
  bool nearBoundary(const Vec3& p, const FaceBoundary& face, double own);

  // Helpers.
  const FaceBoundary* boundary(Face f);
  // The tight box of a face or shell, bulges of curved faces included; none without geometry.
  std::optional<Box> boxOf(int entity);
  // The tight box of an edge's curve over its interval, kept with the boundary of a face of the
  // edge when there is one.
  Box edgeBox(Edge e, const Curve& curve, const FaceBoundary* face);
  Vec3 position(Vertex v) const;
  bool hasPosition(Vertex v) const;
  double tolerance(const std::optional<double>& own) const;
  // Each distinct one once, in loop order; found once per face while the check runs, since it
  // changes nothing.
  const std::vector<Vertex>& faceVertices(Face f) const;
  const std::vector<Edge>& faceEdges(Face f) const;

  const Store& store_;
  BoundaryCache& boundaries_;
  CheckSwitches on_;
  FaultList faults_;
  std::set<int> geometryChecked_;
  mutable std::unordered_map<int, std::vector<Edge>> faceEdges_;
  mutable std::unordered_map<int, std::vector<Vertex>> faceVertices_;
};

}  // namespace kernel

// Building and editing topology, link by link, with geometry attached separately. Each edit
// keeps both sides of every link and goes through the store, so it is undone with the rest
// of its partition. Pieces of a body live in the body's partition. Refusals change nothing.
#pragma once

#include <optional>
#include <vector>

#include "topology/handles.h"

namespace kernel {

class TopologyEditor {
 public:
  explicit TopologyEditor(Store& store) : store_(store) {}

  // A body with its outside void region and nothing else; partition 0 means the current one.
  Body makeBody(int partition = 0);
  Region addRegion(Body body, bool solid);
  Shell addShell(Region region);
  // A face in no shell, without loops or surface.
  Face addFace(Body body);
  // The shell bounds the given side of the face; that side must be free.
  Error useFace(Shell shell, Face face, Side side);
  Loop addLoop(Face face);
  // A loop made of one vertex and no coedges.
  Result<Loop> addIsolatedLoop(Face face, Vertex vertex);
  Vertex addVertex(Body body);
  // Start and end both null make a ring; the same vertex twice a closed edge.
  Result<Edge> addEdge(Body body, Vertex start, Vertex end);
  // A coedge of the edge at the end of the loop; sense true runs along the edge.
  Result<Coedge> appendCoedge(Loop loop, Edge edge, bool sense);
  Error addWireEdge(Shell shell, Edge edge);
  Error setAcornVertex(Shell shell, Vertex vertex);
  // The outside region stays void.
  Error setSolid(Region region, bool solid);

  // Geometry; tag 0 detaches. Geometry may belong to any partition and be shared.
  Error attachSurface(Face face, int surface, bool sense);
  Error attachCurve(Edge edge, int curve, double low, double high, bool sense);
  Error attachPCurve(Coedge coedge, int curve);
  // The same over an interval of the curve's parameters, the coedge running with the curve or not.
  Error attachPCurve(Coedge coedge, int curve, double low, double high, bool sense);
  Error attachPoint(Vertex vertex, int point);
  // No tolerance: exact.
  Error setTolerance(Edge edge, std::optional<double> tolerance);
  Error setTolerance(Vertex vertex, std::optional<double> tolerance);

  // Removes the face with its loops and coedges, then the edges and vertices that nothing
  // holds any more. Shells and regions stay.
  Error removeFace(Face face);

  // Takes a wire edge out of its shell and deletes it with the vertices that nothing holds.
  Error removeWireEdge(Edge edge);
  // Deletes a shell's lone vertex.
  Error removeAcornVertex(Vertex vertex);
  // Moves the face uses, wire edges and lone vertex of `from` into `into` (same body), then
  // deletes `from`. A face held by both then has `into` on both sides.
  Error mergeShells(Shell into, Shell from);
  // Moves every use of the faces from their shells into `into` (same body), on the same sides.
  Error moveFaces(const std::vector<Face>& faces, Shell into);
  // Moves a shell into another region of its body.
  Error moveShell(Shell shell, Region into);
  // Deletes a shell that holds nothing, or a region other than the outside that holds no shell.
  Error removeShell(Shell shell);
  Error removeRegion(Region region);

  // Turns the edge round: its ends swap, and it and its coedges run the other way along
  // their curve and edge; the curve, interval and faces stay.
  Error reverseEdge(Edge edge);
  // Orders the coedges round an edge used as often along it as against it so that the two kinds
  // alternate, each keeping its order. Round an edge of four faces, where two pieces of material
  // touch, that is their order in space up to its direction, so that each coedge's neighbours
  // round the edge are uses the other way.
  Error alternateRoundEdge(Edge edge);
  // Turns the face over: its sense flips and each loop runs the other way round (coedges in
  // reverse order, each against its former sense), so that the loops keep the face on their left.
  Error reverseFace(Face face);
  // Removes an edge that the face's boundary meets twice in one loop (a slit), with the vertices
  // left on nothing; the loop falls into the parts on either side, one loop each.
  Error unslit(Face face, Edge edge);
  // Deletes a loop made of one vertex, with the vertex.
  Error removeIsolatedLoop(Loop loop);
  // Cuts the loop along a new edge from a to b (no geometry), vertices that the loop passes once
  // each: the loop keeps its run from b round to a and closes with the new edge's coedge a to b;
  // a new loop of `into` (a face of the same body) takes the run from a to b and closes with the
  // coedge b to a. Coedges keep their tags.
  Result<Edge> cutLoop(Loop loop, Vertex a, Vertex b, Face into);
  // Moves the loop, with its coedges, to another face of the same body.
  Error moveLoop(Loop loop, Face into);

  // Splits the edge at a new vertex (one on no edge) at the curve parameter given, which must
  // lie inside the edge's interval when it has a curve. The edge keeps its tag and the part
  // from its start to the vertex; the part beyond is the edge returned, with the same curve,
  // sense and tolerance, and a coedge beside each old one. A ring only gains the vertex, and
  // comes back itself.
  Result<Edge> splitEdge(Edge edge, Vertex vertex, double parameter);
  // Removes the edge and one of its two vertices; the edges that met there then meet at the
  // other vertex, which stays where it is. Refused for a ring, a closed edge, a vertex that is
  // no end of the edge (BadValue), or an edge that is the only one of a loop.
  Error collapseEdge(Edge edge, Vertex dying);
  // Removes a closed edge from the loops that pass it, which then meet at its vertex, and deletes
  // it (its curve stays). Refused for an edge that is not closed, or the only one of a loop.
  Error removeClosedEdge(Edge edge);
  // Ends every edge of `dying` at `into` instead, and deletes `dying`; `into` stays where it is.
  // Refused for a vertex with an isolated loop or a shell of its own.
  Error mergeVertices(Vertex into, Vertex dying);

 private:
  template <class H>
  H made(int tag) const {
    return H(store_, tag);
  }
  bool sameBody(int a, int b) const;
  void removeEdgeIfUnused(int edge);
  void insertCoedge(int coedge, int loop, int previous, int next);
  void unlinkCoedge(int coedge);
  void linkLoop(int loop, const std::vector<int>& coedges);
  void removeVertexIfUnused(int vertex);

  Store& store_;
};

}  // namespace kernel

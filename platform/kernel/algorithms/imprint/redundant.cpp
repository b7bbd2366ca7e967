#include "algorithms/imprint/redundant.h"

#include <algorithm>

#include "algorithms/imprint/loop_surgery.h"
#include "geometry/curve.h"
#include "store/deletion.h"
#include "store/geometry.h"

namespace kernel {

namespace {

class Cleaner {
 public:
  Cleaner(Store& store, const Body& body) : store_(store), cut_(store), body_(body) {}
  friend bool kernel::dropPointEdge(Store& store, const Edge& edge);

  void run() {
    // Each pass removes at least one entity, so the passes end.
    for (bool changed = true; changed;) {
      changed = false;
      for (Edge e : body_.edges().toVector())
        if (Edge::of(store_, e.tag()) && (joinFacesAcross(e) || dropPointEdge(e))) changed = true;
      for (Vertex v : body_.vertices().toVector())
        if (Vertex::of(store_, v.tag()) && (joinEdgesAt(v) || ringOf(v))) changed = true;
    }
  }

 private:
  bool sameGeometry(const Face& a, const Face& b) const {
    return a.surface() && a.surface() == b.surface() && a.sense() == b.sense() && a.data().shells == b.data().shells;
  }

  static bool plainCoedges(const Edge& e) {
    return std::none_of(e.coedges().begin(), e.coedges().end(), [](const Coedge& c) { return c.pcurve() != 0; });
  }

  // The loop's coedges after c, round to the one before it.
  std::vector<int> without(const Coedge& c) const {
    std::vector<int> rest = cut_.walk(c.next().tag(), c.tag());
    rest.pop_back();
    return rest;
  }

  // An edge between two faces on one surface, or two loops or the two sides of one loop of a
  // face (a seam, a slit, a spur): the edge goes, and what it parted becomes one.
  bool joinFacesAcross(const Edge& e) {
    if (e.coedges().size() != 2 || !plainCoedges(e)) return false;
    Coedge c1 = *e.coedges().begin(), c2 = c1.partner();
    // The older face, which an imprint left with the first piece, takes in the other.
    if (c2.face().tag() < c1.face().tag()) std::swap(c1, c2);
    const Face f1 = c1.face(), f2 = c2.face();
    if (c1.sense() == c2.sense() || !sameGeometry(f1, f2)) return false;
    const int l1 = c1.loop().tag(), l2 = c2.loop().tag();
    if (l1 == l2) return unslit(f1, e, c1, c2);
    for (Loop l : f2.loops().toVector()) cut_.moveLoop(l.tag(), f1.tag());
    std::vector<int> merged = without(c1);
    const std::vector<int> other = without(c2);
    merged.insert(merged.end(), other.begin(), other.end());
    cut_.dropCoedge(c1.tag());
    cut_.dropCoedge(c2.tag());
    cut_.dropLoop(l2);
    if (merged.empty()) {
      cut_.dropLoop(l1);
    } else {
      cut_.setCycle(l1, merged);
    }
    dropEdge(e.tag());
    if (f2 != f1) cut_.dropFace(f2.tag());
    return true;
  }

  // A closed edge without length, as collapsing another edge between its two vertices leaves it:
  // its coedges leave their loops, which still close on its vertex. The only edge of a loop stays,
  // since its loop would be left with nothing.
  bool dropPointEdge(const Edge& e) {
    if (!e.isClosed() || e.isWire() || !plainCoedges(e)) return false;
    const CurveRef curve = curveOf(store_, e.curve());
    if (!curve || std::abs(curve->length({e.low(), e.high()})) > store_.settings.precision) return false;
    std::vector<int> coedges;
    for (Coedge c : e.coedges()) coedges.push_back(c.tag());
    for (int tag : coedges) {
      const std::vector<int> cycle = cut_.cycle(Coedge(store_, tag).loop().tag());
      const bool othersInLoop = std::any_of(cycle.begin(), cycle.end(), [&](int c) {
        return std::find(coedges.begin(), coedges.end(), c) == coedges.end();
      });
      if (!othersInLoop) return false;
    }
    for (int tag : coedges) {
      const Coedge c(store_, tag);
      cut_.setCycle(c.loop().tag(), without(c));
      cut_.dropCoedge(tag);
    }
    dropEdge(e.tag());
    return true;
  }

  // The edge is met twice by one loop. A loop of nothing else (a slit from pole to pole of a
  // sphere, or left inside a face by joining the faces round it) bounds nothing and goes with it;
  // otherwise the loop falls into the parts on either side.
  bool unslit(const Face& f, const Edge& e, const Coedge& c1, const Coedge& c2) {
    const int loop = c1.loop().tag();
    if (cut_.cycle(loop).size() == 2) {
      cut_.dropCoedge(c1.tag());
      cut_.dropCoedge(c2.tag());
      cut_.dropLoop(loop);
      dropEdge(e.tag());
      return true;
    }
    return cut_.editor().unslit(f, e) == Error::None;
  }

  // Two edges on one curve through a vertex that nothing else holds, running on from one to the other.
  bool joinEdgesAt(const Vertex& v) {
    const VertexData& vd = v.data();
    if (vd.edges.size() != 2 || !vd.isolatedLoops.empty() || vd.acornShell) return false;
    Edge a(store_, vd.edges[0]), b(store_, vd.edges[1]);
    if (a.end() != v) std::swap(a, b);
    if (a.end() != v || b.start() != v || a.isClosed() || b.isClosed()) return false;
    if (!a.curve() || a.curve() != b.curve() || a.sense() != b.sense() || a.tolerance() != b.tolerance()) return false;
    if (a.isWire() != b.isWire() || a.wireShell() != b.wireShell() || !plainCoedges(a) || !plainCoedges(b))
      return false;
    const double reach = store_.settings.precision;
    if (a.sense() ? std::abs(a.high() - b.low()) > reach : std::abs(b.high() - a.low()) > reach) return false;
    // Every coedge of a runs on into one of b, in the same loop and sense.
    std::vector<int> gone;
    for (Coedge c : a.coedges()) {
      const Coedge after = c.sense() ? c.next() : c.previous();
      if (after.edge() != b || after.sense() != c.sense()) return false;
      gone.push_back(after.tag());
    }
    if (gone.size() != b.coedges().size()) return false;
    const EdgeData bd = b.data();
    // A wire's b is held by its shell only; a takes its place, and b's end, below.
    if (bd.wireShell)
      store_.modifyData<ShellData>(bd.wireShell, [&](ShellData& d) { std::erase(d.wireEdges, b.tag()); });
    for (int c : gone) {
      const Coedge gc(store_, c);
      const int loop = gc.loop().tag();
      cut_.setCycle(loop, without(gc));
      cut_.dropCoedge(c);
    }
    store_.modifyData<EdgeData>(a.tag(), [&](EdgeData& d) {
      d.end = bd.end;
      (d.sense ? d.high : d.low) = d.sense ? bd.high : bd.low;
    });
    // b's end passes to a before b goes, so that a wire's last vertex, which only b held, is kept.
    store_.modifyData<VertexData>(bd.end, [&](VertexData& d) {
      std::erase(d.edges, b.tag());
      if (std::find(d.edges.begin(), d.edges.end(), a.tag()) == d.edges.end()) d.edges.push_back(a.tag());
    });
    if (Edge::of(store_, b.tag())) {
      store_.modifyData<EdgeData>(b.tag(), [&](EdgeData& d) { d.coedges.clear(); });
      dropEdge(b.tag());
    }
    store_.modifyData<VertexData>(v.tag(), [&](VertexData& d) { d.edges.clear(); });
    discardEntity(store_, v.tag());
    return true;
  }

  // A closed edge once round its periodic curve, alone on its vertex: the vertex is needless.
  bool ringOf(const Vertex& v) {
    const VertexData& vd = v.data();
    if (vd.edges.size() != 1 || !vd.isolatedLoops.empty() || vd.acornShell) return false;
    const Edge e(store_, vd.edges[0]);
    CurveRef c = curveOf(store_, e.curve());
    if (!e.isClosed() || !c || !c->range().periodic) return false;
    if (std::abs(e.high() - e.low() - c->range().period()) > store_.settings.precision) return false;
    store_.modifyData<EdgeData>(e.tag(), [&](EdgeData& d) { d.start = d.end = 0; });
    store_.modifyData<VertexData>(v.tag(), [&](VertexData& d) { d.edges.clear(); });
    discardEntity(store_, v.tag());
    return true;
  }

  // Deletes an edge that no coedge uses any more, with the vertices left on nothing.
  void dropEdge(int edge) {
    const EdgeData d = *store_.get<EdgeData>(edge);
    for (int v : {d.start, d.end})
      if (v && store_.get<VertexData>(v))
        store_.modifyData<VertexData>(v, [&](VertexData& vd) { std::erase(vd.edges, edge); });
    discardEntity(store_, edge);
    for (int v : {d.start, d.end}) {
      const VertexData* vd = store_.get<VertexData>(v);
      if (vd && vd->edges.empty() && vd->isolatedLoops.empty() && !vd->acornShell) discardEntity(store_, v);
    }
  }

  Store& store_;
  LoopSurgery cut_;
  Body body_;
};

}  // namespace

Error deleteRedundantTopology(Store& store, const Body& body) {
  Cleaner(store, body).run();
  return Error::None;
}

bool dropPointEdge(Store& store, const Edge& edge) { return Cleaner(store, edge.body()).dropPointEdge(edge); }

}  // namespace kernel

/*
 * Builds a new body from a flat list of classes and the parent and child relations between them.
 * The relations are gathered into lists per parent, then checked against the rules for the kind of
 * body wanted; only after that is anything made in the store, so input refused by a check leaves
 * it untouched. Vertices are made first, then edges, then the shells, faces and loops that use
 * them. Items are known by their index in the list, and the outcome maps each index to the tag
 * made for it.
 */
#include "topology/relations.h"

#include <optional>

namespace kernel {

namespace {

struct Fin {
  int edge;
  bool along;
};

// The relations sorted by parent, in the order given.
struct Links {
  // Each list has a slot for every item whatever its class, so one index serves them all. The
  // parent starts at -1 because 0 is a valid index. The counters uses and along are sized later,
  // by link.
  explicit Links(std::size_t n) : faces(n), loops(n), fins(n), loopVertices(n), edgeVertices(n), up(n, -1), ups(n) {}
  std::vector<std::vector<int>> faces, loops;  // of a shell, of a face
  std::vector<std::vector<Fin>> fins;          // of a loop
  std::vector<std::vector<int>> loopVertices, edgeVertices;
  std::vector<int> up;     // the parent of a face or loop
  std::vector<int> ups;    // how many parents it has
  std::vector<int> uses;   // fins per edge, links per vertex
  std::vector<int> along;  // fins per edge that run with it
};

class Builder {
 public:
  Builder(Store& store, BuildKind kind, const Relations& r)
      : store_(store), kind_(kind), r_(r), links_(r.classes.size()) {}

  BuildOutcome run() {
    // The order matters: link relies on known classes, checkStructure reads the lists that link
    // fills, and make looks up vertices and parents without testing them again.
    if (checkClasses() && link() && checkStructure()) make();
    return std::move(out_);
  }

 private:
  int cls(int i) const { return r_.classes[i]; }
  std::size_t size() const { return r_.classes.size(); }

  // Returns false so that a check can leave with it in one statement. The index is that of a
  // relation for a bad index, otherwise that of an item, or -1 when no single item is to blame.
  bool fail(ZORQMILBodyFaultsEnm fault, int index) {
    out_.fault = fault;
    out_.faultIndex = index;
    return false;
  }

  bool checkClasses() {
    for (std::size_t i = 0; i < size(); ++i) {
      switch (cls(i)) {
        case ZORQMIL_CLASS_SHELL:
        case ZORQMIL_CLASS_FACE:
        case ZORQMIL_CLASS_LOOP:
        case ZORQMIL_CLASS_EDGE:
        case ZORQMIL_CLASS_VERTEX: break;
        case ZORQMIL_CLASS_BODY:
          if (i == 0) break;
          [[fallthrough]];
        default: return fail(ZORQMIL_BODYFAULT_BAD_CLASS, int(i));
      }
    }
    return true;
  }

  bool link() {
    const int n = int(size());
    links_.uses.assign(size(), 0);
    links_.along.assign(size(), 0);
    for (std::size_t k = 0; k < r_.parents.size(); ++k) {
      const int p = r_.parents[k], c = r_.children[k];
      if (p < 0 || p >= n || c < 0 || c >= n) return fail(ZORQMIL_BODYFAULT_BAD_INDEX, int(k));
      const int pc = cls(p), cc = cls(c);
      const bool directed = r_.senses[k] == ZORQMIL_SENSE_ALONG || r_.senses[k] == ZORQMIL_SENSE_AGAINST;
      if (pc == ZORQMIL_CLASS_LOOP && cc == ZORQMIL_CLASS_EDGE) {
        if (!directed) return fail(ZORQMIL_BODYFAULT_BAD_STRUCTURE, p);
        // The order of the relations becomes the order of the fins round the loop, so a loop's
        // edges must be given in the order they are passed.
        links_.fins[p].push_back({c, r_.senses[k] == ZORQMIL_SENSE_ALONG});
        ++links_.uses[c];
        links_.along[c] += r_.senses[k] == ZORQMIL_SENSE_ALONG;
      } else if (pc == ZORQMIL_CLASS_SHELL && cc == ZORQMIL_CLASS_FACE) {
        links_.faces[p].push_back(c);
        adopt(p, c);
      } else if (pc == ZORQMIL_CLASS_FACE && cc == ZORQMIL_CLASS_LOOP) {
        links_.loops[p].push_back(c);
        adopt(p, c);
      } else if (pc == ZORQMIL_CLASS_LOOP && cc == ZORQMIL_CLASS_VERTEX) {
        links_.loopVertices[p].push_back(c);
        ++links_.uses[c];
      } else if (pc == ZORQMIL_CLASS_EDGE && cc == ZORQMIL_CLASS_VERTEX) {
        links_.edgeVertices[p].push_back(c);
        ++links_.uses[c];
      } else if (!(pc == ZORQMIL_CLASS_BODY && cc == ZORQMIL_CLASS_SHELL)) {
        // The one pair let through without a record is body to shell: every shell goes into the
        // single body made, so that link adds nothing.
        return fail(ZORQMIL_BODYFAULT_BAD_CLASS, c);
      }
    }
    return true;
  }

  void adopt(int parent, int child) {
    links_.up[child] = parent;
    ++links_.ups[child];
  }

  std::optional<int> finStart(const Fin& f) const {
    // For an edge listed with vertices 4 and 6, a fin running against it starts at 6 and ends at
    // 4. An edge with one vertex gives that vertex for both ends, being closed; a ring gives none.
    const auto& v = links_.edgeVertices[f.edge];
    if (v.empty()) return std::nullopt;
    return f.along ? v.front() : v.back();
  }
  std::optional<int> finEnd(const Fin& f) const {
    const auto& v = links_.edgeVertices[f.edge];
    if (v.empty()) return std::nullopt;
    return f.along ? v.back() : v.front();
  }

  // Each fin ends where the next begins; a ring is alone in its loop.
  bool loopCloses(int loop) const {
    const auto& fins = links_.fins[loop];
    for (std::size_t k = 0; k < fins.size(); ++k) {
      const Fin& next = fins[(k + 1) % fins.size()];
      if (finEnd(fins[k]) != finStart(next)) return false;
      // Two rings in one loop would pass the test above, since two missing vertices compare equal;
      // this one refuses them.
      if (!finStart(next) && fins.size() != 1) return false;
    }
    return true;
  }

  // The fins of an edge of a closed shell come in pairs running opposite ways: two, or four where
  // two pieces of a solid's material touch along it.
  bool finsPaired(int edge) const {
    const int fins = links_.uses[edge];
    // Of 4 fins, 2 must run along the edge. Two fins that both run along it give 4 against 2 and
    // are refused.
    return fins >= 2 && fins % 2 == 0 && 2 * links_.along[edge] == fins;
  }

  // A sheet's closing faces may be partial: its loops need not close, an edge may have one fin
  // (a boundary left open), and a closing face may have no shell.
  bool checkStructure() {
    // For a wire only the edges and vertices are checked; its faces and loops serve merely to sort
    // the edges into shells.
    const bool faces = kind_ != BuildKind::Wire, solid = kind_ == BuildKind::Solid;
    bool anyShell = false;
    for (std::size_t i = 0; i < size(); ++i) {
      const int c = cls(i);
      const int index = int(i);
      if (c == ZORQMIL_CLASS_SHELL) {
        anyShell = true;
        if (faces && links_.faces[i].empty()) return fail(ZORQMIL_BODYFAULT_BAD_STRUCTURE, index);
      } else if (c == ZORQMIL_CLASS_FACE && faces) {
        if (links_.ups[i] > 1 || (solid && links_.ups[i] != 1)) return fail(ZORQMIL_BODYFAULT_BAD_STRUCTURE, index);
      } else if (c == ZORQMIL_CLASS_LOOP && faces) {
        const bool isolated = links_.fins[i].empty();
        if (links_.ups[i] != 1) return fail(ZORQMIL_BODYFAULT_BAD_STRUCTURE, index);
        if (isolated ? links_.loopVertices[i].size() != 1 : !links_.loopVertices[i].empty())
          return fail(ZORQMIL_BODYFAULT_BAD_STRUCTURE, index);
        if (solid && !isolated && !loopCloses(index)) return fail(ZORQMIL_BODYFAULT_BAD_STRUCTURE, index);
      } else if (c == ZORQMIL_CLASS_EDGE) {
        if (links_.edgeVertices[i].size() > 2) return fail(ZORQMIL_BODYFAULT_BAD_STRUCTURE, index);
        const int fins = links_.uses[i];
        // A sheet's edges bound at most two faces.
        const bool paired = finsPaired(index) && (solid || fins == 2);
        // On a sheet one fin passes, and so do two that run opposite ways; none, three, or two
        // running the same way fail. In a solid a single fin fails as well.
        if (faces && !paired && (solid || fins != 1)) return fail(ZORQMIL_BODYFAULT_BAD_STRUCTURE, index);
      } else if (c == ZORQMIL_CLASS_VERTEX && links_.uses[i] == 0) {
        return fail(ZORQMIL_BODYFAULT_BAD_STRUCTURE, index);
      }
    }
    if (!anyShell && faces) return fail(ZORQMIL_BODYFAULT_BAD_STRUCTURE, -1);
    return true;
  }

  // Every edge of the shell's faces has its two fins.
  bool shellCloses(int shell) const {
    // A face without loops, or with lone-vertex loops only, has no edge that could be open, so it
    // does not stop the shell from closing.
    for (int f : links_.faces[shell])
      for (int l : links_.loops[f])
        for (const Fin& fin : links_.fins[l])
          if (links_.uses[fin.edge] != 2) return false;
    return true;
  }

  void make() {
    TopologyEditor edit(store_);
    Body body = edit.makeBody();
    out_.body = body;
    out_.created.assign(size(), 0);
    if (size() && cls(0) == ZORQMIL_CLASS_BODY) out_.created[0] = body.tag();
    std::vector<Vertex> vertices(size());
    std::vector<Edge> edges(size());
    for (std::size_t i = 0; i < size(); ++i)
      if (cls(i) == ZORQMIL_CLASS_VERTEX) vertices[i] = edit.addVertex(body), out_.created[i] = vertices[i].tag();
    for (std::size_t i = 0; i < size(); ++i) {
      if (cls(i) != ZORQMIL_CLASS_EDGE) continue;
      const auto& v = links_.edgeVertices[i];
      // No vertex gives two null ends, which makes a ring; a single vertex is both front and back,
      // which makes a closed edge.
      Vertex start = v.empty() ? Vertex() : vertices[v.front()];
      Vertex end = v.empty() ? Vertex() : vertices[v.back()];
      edges[i] = edit.addEdge(body, start, end).value;
      out_.created[i] = edges[i].tag();
    }
    if (kind_ == BuildKind::Wire) return makeWireShells(edit, body, edges);
    Region solid = kind_ == BuildKind::Solid ? edit.addRegion(body, true) : Region();
    bool outer = true;
    for (std::size_t i = 0; i < size(); ++i) {
      if (cls(i) != ZORQMIL_CLASS_SHELL) continue;
      // A solid's shell bounds the material behind its faces; a sheet's exported shell is the
      // one on the front, in the outside region.
      Shell material, voidSide;
      if (solid) {
        material = edit.addShell(solid);
        // The first shell listed is taken as the outer one, with its void side in the outside
        // region; each later one gets a void region of its own. Three shells thus put three
        // material shells in the one solid region and add two void regions.
        voidSide = edit.addShell(outer ? body.outside() : edit.addRegion(body, false));
        out_.created[i] = material.tag();
      } else {
        voidSide = edit.addShell(body.outside());
        // A closed sheet shuts off a space, so its back bounds a void region of its own. On an
        // open one both sides lie in the outside region and share one shell.
        material = shellCloses(int(i)) ? edit.addShell(edit.addRegion(body, false)) : voidSide;
        out_.created[i] = voidSide.tag();
      }
      outer = false;
      for (int f : links_.faces[i]) {
        Face face = edit.addFace(body);
        out_.created[f] = face.tag();
        edit.useFace(voidSide, face, Side::Front);
        edit.useFace(material, face, Side::Back);
        for (int l : links_.loops[f]) makeLoop(edit, face, l, vertices, edges);
      }
    }
    for (std::size_t i = 0; i < size(); ++i)
      if (cls(i) == ZORQMIL_CLASS_FACE && links_.ups[i] == 0) {
        Face face = edit.addFace(body);
        out_.created[i] = face.tag();
        for (int l : links_.loops[i]) makeLoop(edit, face, l, vertices, edges);
      }
    // Comes last because ordering the coedges round an edge needs all of them in place. Only a
    // solid can have more than two here, as checkStructure refuses them on a sheet.
    for (std::size_t i = 0; i < size(); ++i)
      if (cls(i) == ZORQMIL_CLASS_EDGE && links_.uses[i] > 2) edit.alternateRoundEdge(edges[i]);
  }

  void makeLoop(TopologyEditor& edit, Face face, int l, const std::vector<Vertex>& vertices,
                const std::vector<Edge>& edges) {
    if (links_.fins[l].empty()) {
      out_.created[l] = edit.addIsolatedLoop(face, vertices[links_.loopVertices[l].front()]).value.tag();
      return;
    }
    Loop loop = edit.addLoop(face);
    out_.created[l] = loop.tag();
    for (const Fin& f : links_.fins[l]) edit.appendCoedge(loop, edges[f.edge], f.along);
  }

  // One shell of the outside region per shell given; an edge goes to the shell of the face of
  // its first loop, else to the first shell.
  void makeWireShells(TopologyEditor& edit, Body body, const std::vector<Edge>& edges) {
    std::vector<Shell> shells(size());
    Shell first;
    for (std::size_t i = 0; i < size(); ++i)
      if (cls(i) == ZORQMIL_CLASS_SHELL) {
        shells[i] = edit.addShell(body.outside());
        out_.created[i] = shells[i].tag();
        if (!first) first = shells[i];
      }
    if (!first) first = edit.addShell(body.outside());
    std::vector<Shell> home(size());
    for (std::size_t l = 0; l < size(); ++l) {
      if (links_.fins[l].empty()) continue;
      int face = links_.up[l], shell = face >= 0 ? links_.up[face] : -1;
      for (const Fin& f : links_.fins[l])
        if (!home[f.edge]) home[f.edge] = shell >= 0 ? shells[shell] : first;
    }
    for (std::size_t i = 0; i < size(); ++i)
      if (cls(i) == ZORQMIL_CLASS_EDGE) edit.addWireEdge(home[i] ? home[i] : first, edges[i]);
    // Runs after the edges are made, as it asks the store which vertices have none. Such a vertex
    // passed checkStructure because a loop names it, and becomes the lone vertex of a new shell.
    for (std::size_t i = 0; i < size(); ++i)
      if (cls(i) == ZORQMIL_CLASS_VERTEX && Vertex(store_, out_.created[i]).data().edges.empty())
        edit.setAcornVertex(edit.addShell(body.outside()), Vertex(store_, out_.created[i]));
  }

  Store& store_;
  BuildKind kind_;
  const Relations& r_;
  Links links_;
  BuildOutcome out_;
};

}  // namespace

BuildOutcome buildFromRelations(Store& store, BuildKind kind, const Relations& relations) {
  return Builder(store, kind, relations).run();
}

}  // namespace kernel

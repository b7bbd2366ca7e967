// Light typed handles on the store's topology, with navigators, so that topology code reads
// like the mathematics: `for (Coedge c : loop.coedges())`, `coedge.partner()`.
//
// A handle is a store and a tag; it is cheap to copy and never owns anything. `of` gives a null
// handle (tag 0, false) for a dead tag or another class, so that a stale tag is found out by
// testing the handle. Navigating from a null handle is not allowed. Ranges read the store as
// it is: copy them (`toVector`) before editing what they run over.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

#include "store/store.h"

namespace kernel {

// Declared ahead because the navigators refer to each other in a circle: a face gives its loops
// and a loop its face. Functions that need a later class complete are defined at the end.
class Body;
class Region;
class Shell;
class Face;
class Loop;
class Coedge;
class Edge;
class Vertex;

// Keeps only the store's address and the tag, and looks the entity up afresh at each query, so a
// handle sees edits made after it was created. D is the data the entity must hold, C its class
// code.
template <class D, ClassCode C>
class Handle {
 public:
  Handle() = default;
  // Takes the tag unchecked, which suits tags just read from the store's own links. A tag of
  // unknown age or class goes through the derived class's own check.
  Handle(const Store& store, int tag) : store_(&store), tag_(tag) {}

  int tag() const { return tag_; }
  // Tests the tag alone without asking the store. A handle kept across an edit that deletes its
  // entity still tests true, so look it up again before using it.
  explicit operator bool() const { return tag_ != 0; }
  // Stores are not compared, so equality and order mean something only between handles on the same
  // store.
  bool operator==(const Handle& o) const { return tag_ == o.tag_; }
  auto operator<=>(const Handle& o) const { return tag_ <=> o.tag_; }
  const Store& store() const { return *store_; }
  // The result of the lookup is dereferenced at once: the tag must be live, and a null handle has
  // no store to ask.
  const Entity& entity() const { return *store_->find(tag_); }
  const D& data() const { return std::get<D>(entity().data); }
  static constexpr ClassCode kClass = C;

 protected:
  template <class H>
  H make(int tag) const {
    // In stored links tag 0 means that nothing is there, and it becomes a default handle that
    // tests false. Other tags are wrapped without a check, relying on stored links to name live
    // entities of the right class.
    return tag ? H(*store_, tag) : H();
  }
  const Store* store_ = nullptr;
  int tag_ = 0;
};

// Handles of type H over a list of tags.
template <class H, class Tags>
class TagRange {
 public:
  // Keeps pointers to the store and to the tag list, not copies, so both must outlive the range
  // and its iterators.
  TagRange(const Store& store, const Tags& tags) : store_(&store), tags_(&tags) {}
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = H;
    using difference_type = std::ptrdiff_t;
    using reference = H;
    using pointer = void;
    iterator() = default;
    iterator(const Store* s, typename Tags::const_iterator it) : store_(s), it_(it) {}
    H operator*() const { return H(*store_, *it_); }
    iterator& operator++() {
      ++it_;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++it_;
      return old;
    }
    bool operator==(const iterator& o) const { return it_ == o.it_; }

   private:
    const Store* store_ = nullptr;
    typename Tags::const_iterator it_{};
  };
  iterator begin() const { return {store_, tags_->begin()}; }
  iterator end() const { return {store_, tags_->end()}; }
  std::size_t size() const { return tags_->size(); }
  bool empty() const { return tags_->empty(); }
  std::vector<H> toVector() const { return {begin(), end()}; }

 private:
  const Store* store_;
  const Tags* tags_;
};

template <class H>
using ListRange = TagRange<H, std::vector<int>>;
// A std::set runs in ascending tag order, so these ranges say nothing about order round a loop or
// in space; a list range keeps the order stored in its parent.
template <class H>
using SetRange = TagRange<H, std::set<int>>;

// The coedges of a loop, in loop order.
class CoedgeCycle {
 public:
  CoedgeCycle(const Store& store, int first) : store_(&store), first_(first) {}
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Coedge;
    using difference_type = std::ptrdiff_t;
    using reference = Coedge;
    using pointer = void;
    iterator() = default;
    iterator(const Store* s, int first, int at) : store_(s), first_(first), at_(at) {}
    Coedge operator*() const;
    iterator& operator++();
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const iterator& o) const { return at_ == o.at_; }

   private:
    const Store* store_ = nullptr;
    int first_ = 0, at_ = 0;
  };
  iterator begin() const { return {store_, first_, first_}; }
  // Tag 0 names no entity, so it can stand for the position past the last coedge. When first is 0
  // too, begin equals end and nothing is visited.
  iterator end() const { return {store_, first_, 0}; }
  bool empty() const { return first_ == 0; }
  std::size_t size() const;
  std::vector<Coedge> toVector() const;

 private:
  const Store* store_;
  int first_;
};

// Body type: derived from the body's contents at each asking.
using BodyType = ZORQMILBodyTypeEnm;
using ShellSign = ZORQMILShellSignEnm;
using ShellType = ZORQMILShellTypeEnm;

class Body : public Handle<BodyData, ZORQMIL_CLASS_BODY> {
 public:
  using Handle::Handle;
  static Body of(const Store& s, int tag) { return s.get<BodyData>(tag) ? Body(s, tag) : Body(); }
  ListRange<Region> regions() const { return {*store_, data().regions}; }
  Region outside() const;  // the first region: the outside void
  // This range and those below ask the store for the body's members of one class, rather than
  // walking down through regions, shells and faces.
  SetRange<Shell> shells() const { return {*store_, store_->members(tag_, ZORQMIL_CLASS_SHELL)}; }
  SetRange<Face> faces() const { return {*store_, store_->members(tag_, ZORQMIL_CLASS_FACE)}; }
  SetRange<Loop> loops() const { return {*store_, store_->members(tag_, ZORQMIL_CLASS_LOOP)}; }
  SetRange<Coedge> coedges() const { return {*store_, store_->members(tag_, ZORQMIL_CLASS_COEDGE)}; }
  SetRange<Edge> edges() const { return {*store_, store_->members(tag_, ZORQMIL_CLASS_EDGE)}; }
  SetRange<Vertex> vertices() const { return {*store_, store_->members(tag_, ZORQMIL_CLASS_VERTEX)}; }
  const std::vector<int>& groups() const { return data().groups; }
  BodyType type() const;
};

class Region : public Handle<RegionData, ZORQMIL_CLASS_REGION> {
 public:
  using Handle::Handle;
  static Region of(const Store& s, int tag) { return s.get<RegionData>(tag) ? Region(s, tag) : Region(); }
  Body body() const { return make<Body>(entity().body); }
  bool solid() const { return data().solid; }
  ListRange<Shell> shells() const { return {*store_, data().shells}; }
  bool isOutside() const;  // the body's first region
};

class Shell : public Handle<ShellData, ZORQMIL_CLASS_SHELL> {
 public:
  using Handle::Handle;
  static Shell of(const Store& s, int tag) { return s.get<ShellData>(tag) ? Shell(s, tag) : Shell(); }
  Body body() const { return make<Body>(entity().body); }
  Region region() const { return make<Region>(data().region); }
  const std::vector<FaceUse>& faceUses() const { return data().faces; }
  std::vector<Face> faces() const;  // one per use: twice for a face used on both sides
  ListRange<Edge> wireEdges() const { return {*store_, data().wireEdges}; }
  Vertex acornVertex() const;
  ShellSign sign() const;
  ShellType type() const;
};

class Face : public Handle<FaceData, ZORQMIL_CLASS_FACE> {
 public:
  using Handle::Handle;
  static Face of(const Store& s, int tag) { return s.get<FaceData>(tag) ? Face(s, tag) : Face(); }
  Body body() const { return make<Body>(entity().body); }
  ListRange<Loop> loops() const { return {*store_, data().loops}; }
  int surface() const { return data().surface; }
  bool sense() const { return data().sense; }
  // The numeric value of the side is the index into the stored shells. Null while nothing bounds
  // that side.
  Shell shell(Side side) const { return make<Shell>(data().shells[static_cast<int>(side)]); }
  std::vector<Edge> edges() const;  // in loop order, an edge met twice listed twice
};

class Loop : public Handle<LoopData, ZORQMIL_CLASS_LOOP> {
 public:
  using Handle::Handle;
  static Loop of(const Store& s, int tag) { return s.get<LoopData>(tag) ? Loop(s, tag) : Loop(); }
  Body body() const { return make<Body>(entity().body); }
  Face face() const { return make<Face>(data().face); }
  CoedgeCycle coedges() const { return {*store_, data().first}; }
  Vertex isolatedVertex() const;  // null unless the loop is a lone vertex
};

class Coedge : public Handle<CoedgeData, ZORQMIL_CLASS_COEDGE> {
 public:
  using Handle::Handle;
  static Coedge of(const Store& s, int tag) { return s.get<CoedgeData>(tag) ? Coedge(s, tag) : Coedge(); }
  Body body() const { return make<Body>(entity().body); }
  Loop loop() const { return make<Loop>(data().loop); }
  Face face() const { return loop().face(); }
  Edge edge() const;
  bool sense() const { return data().sense; }  // runs along its edge
  Coedge next() const { return make<Coedge>(data().next); }
  Coedge previous() const { return make<Coedge>(data().previous); }
  // The next coedge round the edge: the other one of a manifold edge, itself on a free edge.
  Coedge partner() const;
  int pcurve() const { return data().pcurve; }
  Vertex start() const;  // in the coedge's direction
  Vertex end() const;
};

class Edge : public Handle<EdgeData, ZORQMIL_CLASS_EDGE> {
 public:
  using Handle::Handle;
  static Edge of(const Store& s, int tag) { return s.get<EdgeData>(tag) ? Edge(s, tag) : Edge(); }
  Body body() const { return make<Body>(entity().body); }
  ListRange<Coedge> coedges() const { return {*store_, data().coedges}; }
  Vertex start() const;  // in the edge's direction
  Vertex end() const;
  bool isRing() const { return data().start == 0; }
  // The first test keeps rings out, since their two ends are equal as well, both being 0.
  bool isClosed() const { return data().start != 0 && data().start == data().end; }
  // Says only that no coedge runs along the edge. Which shell holds it, if one does, is told by
  // wireShell.
  bool isWire() const { return data().coedges.empty(); }
  Shell wireShell() const { return make<Shell>(data().wireShell); }
  int curve() const { return data().curve; }
  double low() const { return data().low; }
  double high() const { return data().high; }
  bool sense() const { return data().sense; }
  std::optional<double> tolerance() const { return data().tolerance; }
  std::vector<Face> faces() const;  // one per coedge
};

class Vertex : public Handle<VertexData, ZORQMIL_CLASS_VERTEX> {
 public:
  using Handle::Handle;
  static Vertex of(const Store& s, int tag) { return s.get<VertexData>(tag) ? Vertex(s, tag) : Vertex(); }
  Body body() const { return make<Body>(entity().body); }
  ListRange<Edge> edges() const { return {*store_, data().edges}; }
  ListRange<Loop> isolatedLoops() const { return {*store_, data().isolatedLoops}; }
  Shell acornShell() const { return make<Shell>(data().acornShell); }
  int point() const { return data().point; }
  std::optional<double> tolerance() const { return data().tolerance; }
};

// ---- Inline navigators that need the classes above.

inline Region Body::outside() const { return data().regions.empty() ? Region() : Region(*store_, data().regions[0]); }
// The order of the body's region list carries meaning: whichever region stands first counts as the
// outside.
inline bool Region::isOutside() const { return body().outside() == *this; }
inline Vertex Shell::acornVertex() const { return make<Vertex>(data().acornVertex); }
inline Vertex Loop::isolatedVertex() const { return make<Vertex>(data().isolatedVertex); }
inline Edge Coedge::edge() const { return make<Edge>(data().edge); }
// The step wraps at the end of the edge's list: with coedges 5, 8, 9, 12 the partner of 5 is 8 and
// that of 12 is 5. With 5 alone the remainder brings back 5. Following partners thus visits each
// coedge once before returning.
inline Coedge Coedge::partner() const {
  const std::vector<int>& round = edge().data().coedges;
  for (std::size_t i = 0; i < round.size(); ++i)
    if (round[i] == tag_) return Coedge(*store_, round[(i + 1) % round.size()]);
  return *this;
}
// For an edge from vertex 3 to vertex 7, a coedge with sense false starts at 7 and ends at 3. On a
// ring both ends are null.
inline Vertex Coedge::start() const { return sense() ? edge().start() : edge().end(); }
inline Vertex Coedge::end() const { return sense() ? edge().end() : edge().start(); }
inline Vertex Edge::start() const { return make<Vertex>(data().start); }
inline Vertex Edge::end() const { return make<Vertex>(data().end); }

inline Coedge CoedgeCycle::iterator::operator*() const { return Coedge(*store_, at_); }
// In a loop of coedges 11, 12, 13 the position goes through 11, 12 and 13; the next of 13 is 11,
// the first, so the position becomes 0, the end. A lone coedge that is its own next ends after one
// step. The walk relies on the chain coming back to the first coedge, and reads each link at the
// time of the step, so relinking coedges during it changes where it goes.
inline CoedgeCycle::iterator& CoedgeCycle::iterator::operator++() {
  at_ = store_->get<CoedgeData>(at_)->next;
  if (at_ == first_) at_ = 0;
  return *this;
}
// Walks the whole loop, as no count is kept; empty answers its question without a walk.
inline std::size_t CoedgeCycle::size() const {
  std::size_t n = 0;
  for (auto it = begin(); it != end(); ++it) ++n;
  return n;
}
inline std::vector<Coedge> CoedgeCycle::toVector() const { return {begin(), end()}; }

}  // namespace kernel

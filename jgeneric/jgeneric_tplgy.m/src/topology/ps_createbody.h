// Builds one kernel body from topology given as plain arrays. A derived creator registers the entities of
// a source body as kernel class codes (an entity's index in `classes` is its identity), records every
// parent-child link as a relation with a sense, sets the cocoon, and calls cnsrtctBody; the kernel tag made
// for each registered entity is then in `tags`, under the same index.
//
// Relations: shell -> face, face -> loop, loop -> vertex (a degenerate loop) and edge -> vertex (start,
// then end when it differs) carry ZORQMIL_SENSE_NONE; each loop -> edge relation is a coedge and says
// whether it runs along its edge. An edge with two coedges is manifold; with one, open.
#pragma once

#include "jmil/types.h"
#include "ps_cocoontag.h"
#include "zorqdynamicarray.h"

class Ps_BodyTag;
class ZORQStreamFormatter;

class Ps_CreateBody {
 public:
  Ps_CreateBody(const Ps_CreateBody& other) = default;
  Ps_CreateBody& operator=(const Ps_CreateBody& other) = default;

  Ps_CocoonTagHandle getCocoon() const { return cocoon; }
  // Solids nested in one another become single bodies: each outermost solid less the solids directly
  // inside it, plus those inside them, and so on. The outermost solids come first, in list order, then
  // any solid the kernel could not combine, then every other body in list order.
  static ZORQDynamicArray<Ps_BodyTag*> resolveContainment(ZORQDynamicArray<Ps_BodyTag*>& bodies);
  // The class list and the relations, as text.
  void dump(ZORQStreamFormatter& out) const;

 protected:
  Ps_CreateBody() = default;
  ~Ps_CreateBody() = default;

  // Whether the registered topology is an open sheet rather than a solid.
  virtual bool isSheet() = 0;
  // For a sheet: may register closing faces (with their loops and relations) so that the kernel can build
  // the sheet closed; answers the class indexes of the faces to delete again after creation.
  virtual ZORQDynamicArray<int> getFacesToDelete() = 0;

  // Builds the body and puts it into the cocoon. A refused creation raises the framework's assertion;
  // the answer is then still whether the kernel gave a body.
  bool cnsrtctBody();
  // Repairs the arrays of a body whose one duplicated edge was registered twice: the duplicate goes, its
  // coedge moves to the other, and every open edge that is left gets a closing face and loop, whose class
  // indexes are appended to `faces`. 1 when it changed the arrays; 0, nothing changed, unless exactly one
  // pair of edges shares its two vertices.
  int rectifyTopology(ZORQDynamicArray<int>& faces);
  // Whether the two class entries are edges with the same two vertices.
  bool are_edges_open_equal(const int& first, const int& second) const;

  ZORQDynamicArray<int> classes;
  ZORQDynamicArray<int> parents;
  ZORQDynamicArray<int> children;
  ZORQDynamicArray<ZORQMILTplgySenseEnm> senses;
  ZORQDynamicArray<int> tags;
  Ps_CocoonTagHandle cocoon;
  int removed = 0;       // 1 once rectifyTopology removed an entry of classes
  int removedIndex = 0;  // the entry it removed

 private:
  using Creation = ZORQMILResult (*)(int, const int*, int, const int*, const int*, const ZORQMILTplgySenseEnm*,
                                     ZORQMILTag*, ZORQMILTag*, ZORQMILBodyFaultsEnm*, int*);
  // Runs the kernel creation over the arrays; the body, 0 when the kernel made none.
  ZORQMILTag create(Creation creation, bool& created);
  void removeEntry(int entry);
  void relate(int parent, int child, ZORQMILTplgySenseEnm sense);
  ZORQDynamicArray<int> childrenOf(int parent) const;
};

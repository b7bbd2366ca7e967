// The containment forest of a set of solids: each node's children are the solids directly inside its body,
// and no two nodes of one sibling chain lie inside each other. Resolving it turns every family into one
// body: the solids one level inside are subtracted from the outermost, those two levels inside united with it
// again, and so on. The driver (Ps_CreateBody::resolveContainment) allocates the nodes and frees them.
#pragma once

#include <cstdint>

#include "zorqdynamicarray.h"

class Ps_ContainmentNode {
 public:
  explicit Ps_ContainmentNode(int body) : body(body) {}

  int getBody() const { return static_cast<int>(body); }
  void setBody(int tag) { body = tag; }
  Ps_ContainmentNode* getChild() const { return child; }
  void setChild(Ps_ContainmentNode* node) { child = node; }
  Ps_ContainmentNode* getSibling() const { return sibling; }
  void setSibling(Ps_ContainmentNode* node) { sibling = node; }

 private:
  std::intptr_t body;
  Ps_ContainmentNode* child = nullptr;
  Ps_ContainmentNode* sibling = nullptr;
};

class Ps_ContainmentTree {
 public:
  enum Containment { Apart = 0, FirstInside = 1, SecondInside = 2 };

  // How the bodies of the two nodes lie, by the kernel's clash test; a null node has no body.
  static int classifyContainment(Ps_ContainmentNode* first, Ps_ContainmentNode* second);
  // Places the new node in the forest, starting at the current node of the parent's chain; the root
  // changes when the new node contains it.
  static void insertNode(Ps_ContainmentNode*& parent, Ps_ContainmentNode*& current, Ps_ContainmentNode*& node,
                         Ps_ContainmentNode*& root);
  // Makes every node of the chain from current on that the new node contains a child of it, in chain
  // order; predecessor is current's predecessor in the chain (null when current is the parent's first
  // child, the new node itself when it already stands in the chain).
  static void adoptContainedSiblings(Ps_ContainmentNode*& parent, Ps_ContainmentNode*& current,
                                     Ps_ContainmentNode*& predecessor, Ps_ContainmentNode*& node,
                                     Ps_ContainmentNode*& root);
  // Subtracts the bodies of the level from the target (flag false) or unites them with it (flag true),
  // and answers the next level down. Nothing is combined on the first pass, whose level is the target's
  // own node. When the kernel cannot combine them, the level's bodies and those of every level below are
  // appended to leftover, to be kept as bodies of their own, the nodes below are freed and the answer is
  // empty.
  static ZORQDynamicArray<Ps_ContainmentNode*> subtractContainedBodies(int target,
                                                                       ZORQDynamicArray<Ps_ContainmentNode*> level,
                                                                       bool flag, ZORQDynamicArray<int>& leftover);

  // The forest of the solids, in order, resolved: the body of every outermost solid, in chain order,
  // then the solids the kernel could not combine. The nodes are freed.
  static ZORQDynamicArray<int> resolveSolids(const ZORQDynamicArray<int>& solids);
};

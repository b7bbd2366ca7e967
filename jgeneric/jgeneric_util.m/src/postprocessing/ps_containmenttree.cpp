/*
 * Sorts solids into a forest by which lies inside which, then folds each family into its outermost
 * body. Solids are inserted one at a time: insertNode walks a sibling chain, descends into a node
 * that contains the new one, and hands over to adoptContainedSiblings when the new one contains a
 * node already placed. Each top node is then resolved level by level, alternately subtracting and
 * uniting. The nodes are linked by raw pointers, so a node must hang in one chain only, and its
 * children must be listed before it is deleted.
 */
#include "postprocessing/ps_containmenttree.h"

#include <vector>

#include "jmil/boolean.h"
#include "jmil/measure.h"
#include "jmil/memory.h"
#include "jmil/repair.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "session/ps_rollback.h"
#include "topology/ps_bodyunite.h"
#include "topology/ps_taglist.h"

namespace {

using Node = Ps_ContainmentNode;

int bodyOf(const Node* node) { return node ? node->getBody() : -1; }

// The node's predecessor in the chain that starts at first; null when the node is first or absent.
Node* predecessorIn(Node* first, Node* node) {
  for (Node* n = first; n && n->getSibling(); n = n->getSibling())
    if (n->getSibling() == node) return n;
  return nullptr;
}

bool inChain(Node* first, Node* node) {
  for (Node* n = first; n; n = n->getSibling())
    if (n == node) return true;
  return false;
}

void appendChild(Node* parent, Node* child) {
  Node* last = parent->getChild();
  if (!last) {
    parent->setChild(child);
    return;
  }
  while (last->getSibling()) last = last->getSibling();
  last->setSibling(child);
}

// Subtracts the tools from the target; pieces it falls into are united again, and stay bodies of their own
// when they cannot be. False, the tools untouched, when the subtraction fails.
bool subtract(int target, const std::vector<int>& tools, ZORQDynamicArray<int>& leftover) {
  Ps_KernelArray<ZORQMILTag> pieces;
  if (PS_CALL(ZORQMILBodySubtractBodies, target, static_cast<int>(tools.size()), tools.data(), pieces.count(),
              pieces.data()) != ZORQMIL_OK)
    return false;
  if (pieces.size() < 2) return true;
  const std::vector<int> others(pieces.begin() + 1, pieces.end());
  // The subtraction has already succeeded, so a failed union still answers true; otherwise the
  // caller would list the tools as leftover. Only the pieces after the first are recorded, since
  // resolveSolids lists the target itself.
  if (!Ps_UniteBodies(pieces[0], others))
    for (int piece : others) leftover.add(piece);
  return true;
}

// The bodies of the nodes and of all below them, each node freed.
void releaseBelow(ZORQDynamicArray<Node*> level, ZORQDynamicArray<int>& bodies) {
  while (!level.isEmpty()) {
    ZORQDynamicArray<Node*> next;
    for (Node* node : level) {
      bodies.add(node->getBody());
      // The children are listed before the delete below, because the node holds the link to them.
      for (Node* child = node->getChild(); child; child = child->getSibling()) next.add(child);
      delete node;
    }
    level = next;
  }
}

}  // namespace

int Ps_ContainmentTree::classifyContainment(Ps_ContainmentNode* first, Ps_ContainmentNode* second) {
  const int a = first ? first->getBody() : 0, b = second ? second->getBody() : 0;
  const int noTransform = 0;
  const ZORQMILTplgyClashOpt options;
  Ps_KernelArray<ZORQMILTplgyClash, Ps_KernelRelease::Records> clashes;
  PS_CALL(ZORQMILFindTplgyClash, 1, &a, &noTransform, 1, &b, &noTransform, &options, clashes.count(), clashes.data());
  // Only the first clash decides. An empty list, like any kind other than the two inside ones,
  // counts as Apart.
  if (clashes.empty()) return Apart;
  switch (clashes[0].kind) {
    case ZORQMIL_CLASH_FIRST_INSIDE: return FirstInside;
    case ZORQMIL_CLASH_SECOND_INSIDE: return SecondInside;
    default: return Apart;
  }
}

void Ps_ContainmentTree::insertNode(Ps_ContainmentNode*& parent, Ps_ContainmentNode*& current,
                                    Ps_ContainmentNode*& node, Ps_ContainmentNode*& root) {
  if (!current) return;
  const int containment = classifyContainment(current, node);
  if (containment == FirstInside) {
    // The parent alone does not tell where current stands: the top-level chain and the root's own
    // children are both walked with the root as parent. The inChain test below settles which chain
    // to search for the predecessor.
    const bool atTop = bodyOf(root) == bodyOf(parent);
    if (atTop && bodyOf(current) == bodyOf(root)) {
      // The new node contains the root and takes its place.
      node->setChild(root);
      // The new root takes over the rest of the chain before the old root is cut loose. Some of
      // those siblings may lie inside it too; passing the node as its own predecessor tells
      // adoptContainedSiblings that it is already placed.
      node->setSibling(root->getSibling());
      root->setSibling(nullptr);
      root = parent = current = node;
      if (Node* next = node->getSibling()) {
        Node* predecessor = node;
        adoptContainedSiblings(parent, next, predecessor, node, root);
      }
      return;
    }
    // Current stands either in the top-level chain or among the parent's children.
    Node* first = atTop && inChain(root, current) ? root : parent->getChild();
    Node* predecessor = predecessorIn(first, current);
    adoptContainedSiblings(parent, current, predecessor, node, root);
  } else if (containment == SecondInside) {
    if (Node* child = current->getChild()) {
      Node* inner = current;
      insertNode(inner, child, node, root);
    } else {
      current->setChild(node);
    }
  } else if (Node* next = current->getSibling()) {
    insertNode(parent, next, node, root);
  } else {
    current->setSibling(node);
  }
}

void Ps_ContainmentTree::adoptContainedSiblings(Ps_ContainmentNode*& parent, Ps_ContainmentNode*& current,
                                                Ps_ContainmentNode*& predecessor, Ps_ContainmentNode*& node,
                                                Ps_ContainmentNode*&) {
  bool placed = predecessor == node;
  Node* previous = predecessor;
  Node* k = current;
  // Take a chain A, B, C and a new node that contains A and C: the node replaces A, B stays behind
  // it, and C is unhooked from B. The chain is then node, B, and the node's children are A, C.
  while (k) {
    // Read before the relinking below, which clears k's sibling.
    Node* next = k->getSibling();
    const int containment = classifyContainment(k, node);
    if (containment == FirstInside && !placed) {
      // The new node takes k's place in the chain, with k as its first child.
      if (previous)
        previous->setSibling(node);
      else
        parent->setChild(node);
      node->setSibling(next);
      k->setSibling(nullptr);
      appendChild(node, k);
      placed = true;
      previous = node;
    } else if (containment == FirstInside) {
      previous->setSibling(next);
      k->setSibling(nullptr);
      appendChild(node, k);
    } else {
      // A node of the chain cannot contain the node placed beside it.
      if (containment == SecondInside) Ps_Assert();
      previous = k;
    }
    k = next;
  }
}

ZORQDynamicArray<Ps_ContainmentNode*> Ps_ContainmentTree::subtractContainedBodies(
    int target, ZORQDynamicArray<Ps_ContainmentNode*> level, bool flag, ZORQDynamicArray<int>& leftover) {
  ZORQDynamicArray<Node*> next;
  for (Node* node : level)
    for (Node* child = node->getChild(); child; child = child->getSibling()) next.add(child);
  if (level.isEmpty() || level[0]->getBody() == target) return next;
  std::vector<int> tools;
  for (Node* node : level) tools.push_back(node->getBody());
  if (flag ? Ps_UniteBodies(target, tools) : subtract(target, tools, leftover)) return next;
  for (int tool : tools) leftover.add(tool);
  // Only the nodes below are freed here; those of this level are still held by resolveSolids,
  // which deletes them.
  releaseBelow(next, leftover);
  return {};
}

ZORQDynamicArray<int> Ps_ContainmentTree::resolveSolids(const ZORQDynamicArray<int>& solids) {
  if (solids.isEmpty()) return {};
  Node* root = new Node(solids[0]);
  for (int i = 1; i < solids.count(); ++i) {
    Node* node = new Node(solids[i]);
    Node* parent = root;
    Node* current = root;
    insertNode(parent, current, node, root);
  }
  ZORQDynamicArray<int> result, leftover;
  for (Node* top = root; top;) {
    ZORQDynamicArray<Node*> level;
    level.add(top);
    bool flag = true;
    // When 1 contains 2 and 2 contains 3, the first pass combines nothing, the second subtracts 2
    // and the third unites 3. The flag flips with each pass, so odd depths are cut out and even
    // depths put back.
    for (bool first = true; !level.isEmpty(); first = false, flag = !flag) {
      ZORQDynamicArray<Node*> next = subtractContainedBodies(top->getBody(), level, flag, leftover);
      // The top node is spared on the first pass, as its body and sibling are still read after the
      // loop.
      if (!first)
        for (Node* node : level) delete node;
      level = next;
    }
    result.add(top->getBody());
    Node* following = top->getSibling();
    delete top;
    top = following;
  }
  for (int body : leftover) result.add(body);
  return result;
}

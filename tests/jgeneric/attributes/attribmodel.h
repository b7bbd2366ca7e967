// One entity of every owner class the attribute tests need, in a session of the component's own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "jmil/attribute.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "jmil/session.h"
#include "jmil/topology.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/plainattributes.h"
#include "support/jgeneric/shapes.h"

namespace jgeneric::testing {

// Names the entities of an AttribModel by kind. A new value also needs a case in the model's index
// operator, which otherwise returns 0 for it.
enum class Owner { Assembly, Instance, Body, Face, Edge, Coedge, Vertex, Group };

// The default initialisers create kernel entities, so a session must be running when a model is
// constructed. They run in order of declaration: solid and assembly have to stay ahead of the
// instance, coedge and group that are made from them.
struct AttribModel {
  Tetrahedron solid = makeTetrahedron();
  ZORQMILTag assembly = makeAssembly();
  ZORQMILTag instance = place(assembly, solid.body);
  ZORQMILTag coedge = listOf(ZORQMILLoopGetCoedges, solid.loops[0])[0];
  ZORQMILTag group = makeGroup(solid.body);

  // Makes an empty group that accepts entities of any class. A kernel error is recorded as a test
  // failure without stopping the test.
  static ZORQMILTag makeGroup(ZORQMILTag part) {
    ZORQMILTag made = 0;
    EXPECT_EQ(ZORQMILGroupCreateFromEntities(part, ZORQMIL_CLASS_ANY, 0, nullptr, &made), ZORQMIL_OK);
    return made;
  }

  ZORQMILTag operator[](Owner owner) const {
    switch (owner) {
      case Owner::Assembly: return assembly;
      case Owner::Instance: return instance;
      case Owner::Body: return solid.body;
      case Owner::Face: return solid.faces[0];
      case Owner::Edge: return solid.edges[0];
      case Owner::Coedge: return coedge;
      case Owner::Vertex: return solid.vertices[0];
      case Owner::Group: return group;
    }
    // Reached for a value outside the enumeration's cases; 0 is no entity.
    return 0;
  }
};

// A model made once the component has started its session.
class AttribTest : public LoadedComponent {
 protected:
  // The model is built after the base SetUp because its construction already calls the kernel.
  void SetUp() override {
    LoadedComponent::SetUp();
    model = std::make_unique<AttribModel>();
  }
  // Held by pointer so that its construction can wait for SetUp; as a plain member it would be
  // built together with the fixture, before the session exists.
  std::unique_ptr<AttribModel> model;
};

}  // namespace jgeneric::testing

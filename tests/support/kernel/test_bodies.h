// Test bodies made through the kernel's interface, for tests of anything that reads or edits
// topology. Each is built from relations as the component builds its bodies; geometry is
// attached where a test needs it. A running session is needed (kernel::startSession()).
#pragma once

#include <jmil/jmil.h>

#include <array>
#include <utility>
#include <vector>

namespace kernel::testing {

// The relation arrays of the topology builders, written by naming entities. Indexes returned
// are entries of the class array.
class Relations {
 public:
  int shell();
  int face(int shell);
  int loop(int face);
  int vertex();
  // Start then end; one vertex for a closed edge, none (-1, -1) for a ring.
  int edge(int start = -1, int end = -1);
  void fin(int loop, int edge, bool along);
  void isolated(int loop, int vertex);

  struct Built {
    ZORQMILResult result = -1;
    ZORQMILTag body = 0;
    std::vector<ZORQMILTag> tags;  // per entry
    ZORQMILBodyFaultsEnm fault = ZORQMIL_BODYFAULT_GOOD;
    int faultIndex = -1;
  };
  Built solid() const;
  Built sheet() const;
  Built wire() const;

  std::vector<int> classes, parents, children;
  std::vector<ZORQMILTplgySenseEnm> senses;

 private:
  int add(int cls);
  void relate(int parent, int child, ZORQMILTplgySenseEnm sense = ZORQMIL_SENSE_NONE);
};

// A body with the tags of the entities of its relations.
struct BuiltBody {
  ZORQMILTag body = 0;
  std::vector<ZORQMILTag> tags;
  Relations relations;
};

// The unit cube [0, 1]³ by relations: one shell, six faces, twelve edges, eight vertices.
// With geometry, points, lines and planes are attached through the interface.
BuiltBody makeCube(bool withGeometry = false, double size = 1.0);
// The unit cube with geometry and a seventh face in its shell without any loop, on the plane z = 2.
BuiltBody makeCubeWithLooplessFace();
// The unit cube with geometry whose first face is put on its plane the wrong way round: its loop bounds
// nothing. 0 when the kernel refuses a step.
ZORQMILTag makeCubeWithReversedFace();
// A solid cylinder of radius 1 and height 1: two discs and a side, two ring edges, no vertex.
BuiltBody makeCylinder();
// A cube of side 3 with a cube cavity of side 1 inside: two shells.
BuiltBody makeCubeWithCavity();
// The unit square in z = 0 as a sheet: made closed by a surfaceless face, which is deleted.
BuiltBody makeSquareSheet();
// An open wire of n edges along a polyline, from the wire relations (out and back).
BuiltBody makeWire(int edges);
// Bodies carrying geometry of every surface kind, with closed-form measures, for tests of
// spans, loops, containment, boxes and mass properties. Axes are z through the origin.
// A solid cylinder of radius r from z = 0 to h: plane discs and a cylinder side with two ring
// edges (circles running anticlockwise about +z), no vertex and no seam.
BuiltBody makeSolidCylinder(double radius, double height);
// The same solid with a seam: the side's one loop runs along the bottom circle, up the seam
// line at u = 0, back along the top circle and down the seam again; circles close on a vertex.
BuiltBody makeSeamedCylinder(double radius, double height);
// A solid ball of one face on a sphere about z, seamed by one edge used twice: a half circle from the
// south pole to the north one through the equator's point at the meridian angle (0 is the sphere's seam).
BuiltBody makeSeamedSphere(double radius, double meridian);
// A solid cone with its apex at the origin, opening towards +z to a disc of the radius at the
// height: the side's first loop is the rim, closed at the apex pole; its second the apex vertex
// on its own, as the kernel marks an apex. Unmarked leaves that out, which the check faults.
enum class ConeApex { Marked, Unmarked };
BuiltBody makeSolidCone(double radius, double height, ConeApex apex = ConeApex::Marked);
// A solid ball or ring: one loopless face on a sphere or a torus about z.
BuiltBody makeSolidSphere(double radius);
BuiltBody makeSolidTorus(double major, double minor);
// makeCubeWithCavity with planes, lines and points: a cube [0, 3]³ with a cavity [1, 2]³.
BuiltBody makeCubeWithCavityGeometry();
// A sheet of one plane face in z = 0: the square [-h, h]² with a circular hole of radius r at
// the origin; the face's first loop is the square, its second the hole.
BuiltBody makePlateWithHole(double half, double radius);
// A one-face sheet on the plane z = 0 round the corners (in z = 0, anticlockwise), one line per edge.
ZORQMILTag makePolygonSheet(const std::vector<std::array<double, 3>>& corners);
// The unit square with a spike along y = 0.5 out to x = 2, coming back only to x = 1.5 and on along its
// own line to the square: a boundary that touches itself, with edges of unequal length.
ZORQMILTag makeUnequalSpikeSheet();
// The same with the loop running along the sides, each from one corner to another. A side between two
// corners at one point has no length: it lies on a line along x.
ZORQMILTag makeLoopSheet(const std::vector<std::array<double, 3>>& corners,
                         const std::vector<std::pair<int, int>>& sides);
// A one-face sheet over a span of a surface made with ZORQMILSurfaceMakeSheetBody; span null is
// the whole surface. Surfaces: sphere, cylinder, cone and torus about z through the origin.
enum class SurfaceKind { Plane, Cylinder, Cone, Sphere, Torus };
ZORQMILTag makeSurface(SurfaceKind kind, double size);
ZORQMILTag makeSpanSheet(ZORQMILTag surface, const ZORQMILSpan* span);
// The first face of a body.
ZORQMILTag firstFace(ZORQMILTag body);

// A point body at the position.
ZORQMILTag makePointBody(const std::array<double, 3>& at);

}  // namespace kernel::testing

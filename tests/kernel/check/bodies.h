// Bodies for the checker's tests: sound ones of every surface kind that the fixtures lack, and
// the edits that break a sound body in one known way.
#pragma once

#include <array>
#include <vector>

#include "check_fixture.h"

namespace kernel::testing {

// A solid cone with its apex at the origin marked by a vertex (an isolated loop of the side).
ZORQMILTag makeConeWithApexVertex(double radius, double height);
// The unit cube with its top face on a B-spline surface equal to its plane.
ZORQMILTag makeCubeWithBSplineFace();
// The unit cube with one edge made tolerant: no curve, a surface-parameter curve on each
// coedge, offset within its face by `apart` on the second coedge.
ZORQMILTag makeCubeWithTolerantEdge(double tolerance, double apart);
// An open wire through the points, one line per edge.
BuiltBody makeWireThrough(const std::vector<std::array<double, 3>>& points);
// A wire of one full circle in z = 0 whose two ends are distinct vertices at (1, 0, 0).
ZORQMILTag makeCircleWithTwoVertices();
// A solid of plane faces, each given by its corners anticlockwise seen from outside; lines
// between the corners, normals out of the solid. With `shellOf`, face k lies in shell shellOf[k].
ZORQMILTag makePolyhedron(const std::vector<Vec3>& corners, const std::vector<std::vector<int>>& faces,
                          const std::vector<int>& shellOf = {});
// A unit box whose front rises from a sliver folded back over the bottom by the inset, a hundredth of it
// above; the sliver's long edges are tolerant by six tenths of the inset.
ZORQMILTag makeFoldedSliverBox(double inset);

// A one-face sheet in z = 0 whose loop passes the origin twice: round the triangle to
// (1, -0.5), (1, 0.5), then round the one to (-1, 0.5), (-1, -0.5); in the wrong order the second
// is run the other way, so that the loop crosses itself at the origin.
ZORQMILTag makeFigureOfEight(bool wrongOrder);

// A sheet on the unit cylinder about z between the circle z = 0, run with u from its vertex at u = 0, and
// the ellipse where the plane z = 0.5 - dip·y cuts it, run against u from its vertex at u = π. With
// dip above 0.5 the ellipse sinks below the circle for u between 0 and π only, where the traced
// loops lie a period apart: the second is traced from 3π back to π.
ZORQMILTag makeTiltedBand(double dip);
// A plane sheet in z = 0: the square [-half, half]² with round holes (centre x, centre y, radius)
// whose edges are rings.
ZORQMILTag makePlateWithHoles(double half, const std::vector<std::array<double, 3>>& holes);

// Breaking edits.
void movePoint(Vertex v, const Vec3& by);
void shiftFace(Face f, double by);  // the face's plane moved along its normal
// The faces (all of the body's when none are named) used by their shells from the other side.
void turnOver(Body b, const std::vector<Face>& faces = {});
void setEdgeSense(Edge e, bool sense);
void reverseEdgeCurve(Edge e);  // the curve replaced by its reverse, sense kept
void unlinkCoedge(Coedge c);    // the coedge's next link sent back to itself
void mergeShells(Shell into, Shell from);
// The faces' vertices, lines and planes moved by the offset (planes along their normals).
void moveFaces(const std::vector<Face>& faces, const Vec3& by);

}  // namespace kernel::testing

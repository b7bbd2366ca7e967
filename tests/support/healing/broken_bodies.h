// Bodies broken in one way each, the way imported models come broken: each is made sound and then spoilt
// through the kernel interface.
#pragma once

#include <vector>

#include "healing_fixture.h"
#include "jmil/types.h"
#include "support/kernel/test_bodies.h"

namespace healing_testing {

// The unit cube with one face put on its plane the wrong way round: its loop bounds nothing.
inline ZORQMILTag cubeWithReversedFace() { return kernel::testing::makeCubeWithReversedFace(); }
// A square sheet with a second face in its shell that has no loop at all.
ZORQMILTag sheetWithLooplessFace();
// Two unit squares side by side as faces of one shell of one sheet: the shell does not hang together.
ZORQMILTag twoSquaresInOneShell();
// The unit square with a fifth vertex 5e-6 from a corner, both with tolerance 5e-6: an edge shorter than its
// vertices' tolerances. Needs the kernel's vertex tolerances.
ZORQMILTag squareWithTinyEdge();
// The unit square whose loop runs from the corner (1, 1) to a second vertex there and back along a second
// edge: two edges without length between the same two vertices, so that collapsing one closes the other.
ZORQMILTag squareWithDoubledTinyEdge();
// The unit cube turned inside out.
ZORQMILTag insideOutCube();
// One sheet body of a 2 x 2 square and a 1 x 2 one whose sides pierce it at right angles.
ZORQMILTag crossingSquares();
// A 2 x 2 square with a triangular notch from its top edge whose tip touches the bottom edge at (1, 0): an
// omega, two halves of the face meeting at one point.
ZORQMILTag notchedSquare();
// A 2 x 2 square with a slit of no width from the middle of its top edge down to (1, 1): a spike, the boundary
// running down the slit and back up to a second vertex at (1, 2).
ZORQMILTag slitSquare();
// The unit square with one vertex lifted 1e-4 off its edges and its face.
ZORQMILTag squareWithLiftedVertex();
// The unit square with one edge's line lifted 1e-4 off its face and its vertices.
ZORQMILTag squareWithLiftedEdge();

}  // namespace healing_testing

namespace healing_testing {

// A sheet body of one plane face without any loop.
ZORQMILTag looplessSheet();

}  // namespace healing_testing

namespace healing_testing {

// A sheet of one plane face bounded by one closed edge on one vertex, whose curve is a closed triangle
// polyline that is not periodic.
struct ClosedEdgeSheet {
  ZORQMILTag body = 0, face = 0, edge = 0;
};
ClosedEdgeSheet closedEdgeSheet();
// The same on a plane through the origin, the edge along the curve, which must start and end there.
ClosedEdgeSheet closedEdgeSheetAlong(ZORQMILTag curve);

// A strip of width 2 along y whose cross-section is the smooth open arc of the control polygon (0, 0), (2, 0),
// (2, 1), (1, 1), (0, 1) in x and z, except that each folded section bends its fourth pole down to (1, -1),
// so that near there the section crosses itself and so does the surface. A B-spline of degree 1 along y,
// through 21 sections at u = 0, 1, .., 20 (y = u / 10), those folded named by their u; of degree 2 along the
// arc, v from 0 to 3.
ZORQMILTag foldedStrip(const std::vector<int>& folded);
inline constexpr int FoldedStripSections = 20;
// A sheet of one face over the span of a folded strip, or the whole of it.
ZORQMILTag foldedStripSheet(const std::vector<int>& folded, const ZORQMILSpan* span = nullptr);

// Sound bodies of every surface kind, solids and sheets, that a healer must leave as they are.
std::vector<Case> soundBodies();

}  // namespace healing_testing

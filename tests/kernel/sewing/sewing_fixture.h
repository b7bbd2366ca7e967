// Loose sheets for the sewing tests, and what the tests ask of the sewn bodies, all through the
// kernel's interface.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/kernel/geometry_session.h"
#include "support/kernel/readings.h"

namespace kernel::testing_sewing {

using Point = std::array<double, 3>;
using kernel::testing::faultCodes;
using kernel::testing::listOf;

struct Stitched {
  ZORQMILResult result = -1;
  std::vector<ZORQMILTag> sewn, unsewn;
  std::vector<int> problemKinds;
};

class SewingTest : public testing_geometry::GeometrySession {
 protected:
  // The six faces of the box [0, d]: one sheet each, pointing out.
  static std::vector<ZORQMILTag> boxSheets(const Point& d);
  // The rectangle [0, a] x [0, b] placed at `at` in a plane of constant z, facing +z.
  static ZORQMILTag plate(const Point& at, double a, double b);
  // The rectangle [0, a] x [0, b] placed at `at` in a plane of constant y, along x and z, facing -y.
  static ZORQMILTag wall(const Point& at, double a, double b);
  // The square [0, side]² in z = 0 facing +z, bounded as a trimmed face whose side along y = 0 is
  // two lines that leave a gap at x = at: the sheet closes it by a vertex as tolerant as the gap.
  static ZORQMILTag squareWithGap(double side, double at, double gap);
  // A disc of the radius in the plane z = height, facing +z or -z, bounded as a trimmed face is:
  // one ring edge on a closed curve that is not periodic, starting at (radius, 0, height).
  static ZORQMILTag tracedDisc(double radius, double height, bool up);
  // A sheet of each face of the body, which is then deleted.
  static std::vector<ZORQMILTag> sheetsOfFaces(ZORQMILTag body);
  static void move(ZORQMILTag body, const Point& by);
  // Moves each sheet by its own small offset, up to `most` along each axis.
  static void loosen(const std::vector<ZORQMILTag>& sheets, double most);
  // Sews over the ladder from `finest` up to maxTolerance by factors of ten, as the component does;
  // one body per connected piece, or with splitResult 0 everything sewn in one body.
  static Stitched stitch(const std::vector<ZORQMILTag>& bodies, double maxTolerance, int splitResult = 1,
                         double finest = 1e-6);

  static ZORQMILBodyTypeEnm typeOf(ZORQMILTag body);
  static double amountOf(ZORQMILTag body);  // volume of a solid, area of a sheet
  static double areaOf(ZORQMILTag solid);
  static std::vector<ZORQMILTag> faces(ZORQMILTag body);
  static std::vector<ZORQMILTag> edges(ZORQMILTag body);
  static std::vector<ZORQMILTag> vertices(ZORQMILTag body);
  static double widestVertexTolerance(ZORQMILTag body);
  static int freeEdgeCount(ZORQMILTag body);  // edges with one fin
  // How far the vertex of any edge that closes on one vertex lies from where its curve closes.
  static double closedEdgeVertexOffset(ZORQMILTag body);
  static int euler(ZORQMILTag body) {
    return int(vertices(body).size()) - int(edges(body).size()) + int(faces(body).size());
  }
};

}  // namespace kernel::testing_sewing

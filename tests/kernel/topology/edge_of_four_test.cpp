// Solids whose pieces of material touch along an edge, which four faces then share: two unit
// boxes, [0, 1]³ and [1, 2] × [1, 2] × [0, 1], of one shell, meeting along x = y = 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "session_fixture.h"
#include "store/geometry.h"
#include "support/kernel/test_bodies.h"
#include "topology_checks.h"

namespace kernel::testing {
namespace {

// Each face's corners, anticlockwise seen from outside; corner i of a unit box is at
// (i & 1, i >> 1 & 1, i >> 2 & 1) from its low corner.
constexpr int kBoxFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};

// Unit boxes at whole-number low corners in one shell, sharing the vertices and edges at which
// they meet. Faces are given box by box unless an order names them (6 · box + face of kBoxFaces).
class TouchingBoxes {
 public:
  explicit TouchingBoxes(const std::vector<Vec3>& lows, std::vector<int> order = {}) {
    if (order.empty())
      for (int k = 0; k < 6 * int(lows.size()); ++k) order.push_back(k);
    const int shell = relations.shell();
    for (int named : order) {
      const Vec3& low = lows[named / 6];
      const int* corners = kBoxFaces[named % 6];
      const int face = relations.face(shell);
      faces.push_back(face);
      corner.push_back(low + offset(corners[0]));
      xAxis.push_back(offset(corners[1]) - offset(corners[0]));
      yAxis.push_back(offset(corners[3]) - offset(corners[0]));
      const int loop = relations.loop(face);
      for (int k = 0; k < 4; ++k) addFin(loop, low + offset(corners[k]), low + offset(corners[(k + 1) % 4]));
    }
  }

  int edgeBetween(const Vec3& a, const Vec3& b) const { return edges.at(std::minmax(vertexAt(a), vertexAt(b))); }

  // Points, lines and planes, each face's normal running with its plane's, out of its box.
  void attachGeometry(const Relations::Built& built) {
    Store& store = runningSession()->store;
    std::vector<ZORQMILTag> vertexTags, points, edgeTags, lines, faceTags, planes;
    for (const auto& [entry, at] : position) {
      vertexTags.push_back(built.tags[entry]);
      points.push_back(createPoint(store, {at.x, at.y, at.z}));
    }
    for (const auto& [ends, entry] : edges) {
      const Vec3 from = position.at(ends.first), to = position.at(ends.second);
      edgeTags.push_back(built.tags[entry]);
      lines.push_back(createCurve(store, ZORQMIL_CLASS_LINE, Line::make(from, to - from)).value);
    }
    for (std::size_t k = 0; k < faces.size(); ++k) {
      faceTags.push_back(built.tags[faces[k]]);
      const Frame frame(corner[k], cross(xAxis[k], yAxis[k]), xAxis[k]);
      planes.push_back(createSurface(store, ZORQMIL_CLASS_PLANE, Plane::make(frame)).value);
    }
    const std::vector<char> senses(faces.size(), true);
    ASSERT_EQ(ZORQMILVertexAttachPoint(int(points.size()), vertexTags.data(), points.data()), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILEdgeAttachCurves(int(lines.size()), edgeTags.data(), lines.data()), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILFacesAttachSurfaces(int(planes.size()), faceTags.data(), planes.data(),
                                         reinterpret_cast<const bool*>(senses.data())),
              ZORQMIL_OK);
  }

  Relations relations;
  std::vector<int> faces;

 private:
  using Key = std::tuple<long, long, long>;
  static Vec3 offset(int i) { return {double(i & 1), double(i >> 1 & 1), double(i >> 2 & 1)}; }
  static Key keyOf(const Vec3& p) { return {std::lround(p.x), std::lround(p.y), std::lround(p.z)}; }
  int vertexAt(const Vec3& p) const { return vertices.at(keyOf(p)); }

  void addFin(int loop, const Vec3& from, const Vec3& to) {
    for (const Vec3& p : {from, to})
      if (vertices.emplace(keyOf(p), 0).second) {
        vertices[keyOf(p)] = relations.vertex();
        position[vertices[keyOf(p)]] = p;
      }
    const int a = vertexAt(from), b = vertexAt(to);
    const auto ends = std::minmax(a, b);
    auto it = edges.find(ends);
    if (it == edges.end()) it = edges.emplace(ends, relations.edge(ends.first, ends.second)).first;
    relations.fin(loop, it->second, a == ends.first);
  }

  std::map<Key, int> vertices;
  std::map<int, Vec3> position;
  std::map<std::pair<int, int>, int> edges;
  std::vector<Vec3> corner, xAxis, yAxis;
};

const std::vector<Vec3> kTwoBoxes{{0, 0, 0}, {1, 1, 0}};
const Vec3 kSharedLow{1, 1, 0}, kSharedHigh{1, 1, 1};

bool forward(ZORQMILTag coedge) {
  bool f = false;
  EXPECT_EQ(ZORQMILCoedgeIsForward(coedge, &f), ZORQMIL_OK);
  return f;
}

using EdgeOfFour = KernelSession;

TEST_F(EdgeOfFour, TwoBoxesTouchingAlongAnEdgeAreOneSoundSolid) {
  TouchingBoxes boxes(kTwoBoxes);
  const Relations::Built built = boxes.relations.solid();
  ASSERT_EQ(built.result, ZORQMIL_OK);
  ASSERT_EQ(built.fault, ZORQMIL_BODYFAULT_GOOD);
  boxes.attachGeometry(built);

  ZORQMILBodyTypeEnm type{};
  ASSERT_EQ(ZORQMILBodyGetType(built.body, &type), ZORQMIL_OK);
  EXPECT_EQ(type, ZORQMIL_BODY_SOLID);
  EXPECT_EQ(listOf(ZORQMILBodyGetEdges, built.body).size(), 23u);

  const ZORQMILTag shared = built.tags[boxes.edgeBetween(kSharedLow, kSharedHigh)];
  ZORQMILEdgeGetType kinds;
  ASSERT_EQ(ZORQMILGetEdgeType(shared, &kinds), ZORQMIL_OK);
  EXPECT_EQ(kinds.useKind, ZORQMIL_EDGE_GENERAL);
  // Round the edge each coedge's neighbours, both ways, are uses the other way along it.
  const std::vector<ZORQMILTag> round = listOf(ZORQMILEdgeGetCoedges, shared);
  ASSERT_EQ(round.size(), 4u);
  for (ZORQMILTag c : round) {
    ZORQMILTag in = 0, out = 0;
    ASSERT_EQ(ZORQMILCoedgeGetInPartner(c, &in), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILCoedgeGetOutPartner(c, &out), ZORQMIL_OK);
    EXPECT_NE(forward(in), forward(c));
    EXPECT_NE(forward(out), forward(c));
  }

  int count = -1;
  ZORQMILCheckError* faults = nullptr;
  const ZORQMILBodyCheckOpt everything;
  ASSERT_EQ(ZORQMILCheckBody(built.body, &everything, &count, &faults), ZORQMIL_OK);
  EXPECT_EQ(count, 0) << "first fault " << (count > 0 ? faults[0].code : 0);
  ZORQMILArrayDelete(faults);
  double volume = 0;
  ASSERT_EQ(ZORQMILGetMassProps(1, &built.body, 0, nullptr, &volume, nullptr, nullptr, nullptr, nullptr, false),
            ZORQMIL_OK);
  EXPECT_NEAR(volume, 2.0, 1e-9);
}

// The faces round the edge given in an order where uses the same way meet: the builder puts
// them round it alternately.
TEST_F(EdgeOfFour, UsesRoundTheEdgeAlternateWhateverTheFaceOrder) {
  // Round the shared edge: the first box's y = 1 face runs down it, then the second box's
  // y = 1 face also down, then the x = 1 faces, both up.
  TouchingBoxes boxes(kTwoBoxes, {0, 1, 2, 3, 6 + 2, 4, 5, 6 + 0, 6 + 1, 6 + 3, 6 + 4, 6 + 5});
  const Relations::Built built = boxes.relations.solid();
  ASSERT_EQ(built.result, ZORQMIL_OK);
  const std::vector<ZORQMILTag> round =
      listOf(ZORQMILEdgeGetCoedges, built.tags[boxes.edgeBetween(kSharedLow, kSharedHigh)]);
  ASSERT_EQ(round.size(), 4u);
  for (std::size_t k = 0; k < round.size(); ++k) EXPECT_NE(forward(round[k]), forward(round[(k + 1) % 4])) << k;
}

TEST_F(EdgeOfFour, RefusesAnEdgeOfFourUsedMoreOftenOneWay) {
  TouchingBoxes boxes(kTwoBoxes);
  // Turn the second box's low-x face over by running its loop the other way round.
  Relations& r = boxes.relations;
  const int face = boxes.faces[6 + 4];
  int loop = -1;
  for (std::size_t k = 0; k < r.parents.size(); ++k)
    if (r.parents[k] == face) loop = r.children[k];
  std::vector<std::size_t> fins;
  for (std::size_t k = 0; k < r.parents.size(); ++k)
    if (r.parents[k] == loop) fins.push_back(k);
  std::vector<int> edges;
  std::vector<ZORQMILTplgySenseEnm> senses;
  for (std::size_t k : fins) edges.push_back(r.children[k]), senses.push_back(r.senses[k]);
  for (std::size_t i = 0; i < fins.size(); ++i) {
    r.children[fins[i]] = edges[fins.size() - 1 - i];
    r.senses[fins[i]] =
        senses[fins.size() - 1 - i] == ZORQMIL_SENSE_ALONG ? ZORQMIL_SENSE_AGAINST : ZORQMIL_SENSE_ALONG;
  }
  const Relations::Built built = r.solid();
  EXPECT_EQ(built.result, ZORQMIL_ERR_BAD_TOPOLOGY);
  EXPECT_EQ(built.fault, ZORQMIL_BODYFAULT_BAD_STRUCTURE);
  EXPECT_EQ(built.body, 0);
  EXPECT_NE(std::find(edges.begin(), edges.end(), built.faultIndex), edges.end());
}

}  // namespace
}  // namespace kernel::testing

// Entities of any class: class queries, the deletion rules, deep copies, geometry owners, groups.
#include <functional>
#include <map>
#include <string>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "model.h"
#include "store/geometry.h"

namespace kernel::testing {
namespace {

using Entities = SessionTest;

TEST_F(Entities, ClassQueriesKeepPresetsForDeadTags) {
  int body = pointBody(store());
  // Fetched while the body is alive, since the point is reached through it and is needed after the
  // deletion.
  int point = pointOf(store(), body);
  int cls = ZORQMIL_CLASS_NONE;
  ASSERT_EQ(ZORQMILEntityGetClass(body, &cls), ZORQMIL_OK);
  EXPECT_EQ(cls, ZORQMIL_CLASS_BODY);
  ASSERT_EQ(ZORQMILDeleteEntity(1, &body), ZORQMIL_OK);
  // Put back to the preset, because the successful query above left the body class in cls.
  cls = ZORQMIL_CLASS_NONE;
  EXPECT_EQ(ZORQMILEntityGetClass(body, &cls), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(ZORQMILEntityGetClass(0, &cls), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(cls, ZORQMIL_CLASS_NONE);
  EXPECT_FALSE(alive(0));
  EXPECT_FALSE(alive(body));
  EXPECT_TRUE(alive(point));  // a deleted body leaves its geometry standing

  // Both start as true, so the point has to be answered with an explicit false. Being neither
  // curve nor surface is a normal answer, whereas a dead tag is an error.
  bool curve = true, surface = true;
  EXPECT_EQ(ZORQMILEntityIsCurve(point, &curve), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEntityIsSurface(point, &surface), ZORQMIL_OK);
  EXPECT_FALSE(curve || surface);
  EXPECT_EQ(ZORQMILEntityIsCurve(body, &curve), ZORQMIL_ERR_NOT_AN_ENTITY);
}

// The model every deletion case starts from: assembly A places body B by instance I under
// transform T; body C stands alone with an attribute N; P is B's point.
struct Model {
  // The keys are the names that kDeletions uses in its lists, so renaming one here means changing
  // the table too.
  std::map<std::string, int> tag;
  explicit Model(Store& store) {
    tag["B"] = pointBody(store);
    tag["C"] = pointBody(store);
    tag["P"] = pointOf(store, tag["B"]);
    tag["V"] = vertexOf(store, tag["C"]);
    tag["N"] = nameAttribute(tag["C"], "c");
    tag["A"] = assembly();
    tag["T"] = transform({1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    tag["I"] = place(tag["A"], tag["B"], tag["T"]);
    // The map keeps the number after the entity is deleted, which gives the cases a tag that was
    // once valid.
    tag["dead"] = pointBody(store);
    int dead = tag["dead"];
    ZORQMILDeleteEntity(1, &dead);
  }
};

struct DeletionCase {
  const char* name;
  // Passed to the call in this order, which matters for the cases that name a part before its
  // assembly.
  std::vector<std::string> list;
  ZORQMILResult result;
  std::vector<std::string> gone;  // every other entity of the model stays
};

void PrintTo(const DeletionCase& c, std::ostream* os) { *os << c.name; }

// Refused cases have an empty last list, because one bad entry must save the whole list. With
// {"C", "P"}, C alone could be deleted, but P is still used by B, so C, V and N have to stay as
// well.
const DeletionCase kDeletions[] = {
    {"NothingSucceeds", {}, ZORQMIL_OK, {}},
    {"BodyTakesItsTopologyAndAttributes", {"C"}, ZORQMIL_OK, {"C", "V", "N"}},
    {"AttributeGoesAlone", {"N"}, ZORQMIL_OK, {"N"}},
    {"AssemblyTakesItsInstancesNotItsParts", {"A"}, ZORQMIL_OK, {"A", "I"}},
    {"PartMayComeBeforeItsAssembly", {"B", "A"}, ZORQMIL_OK, {"B", "A", "I"}},
    {"InstanceReleasesItsPart", {"I", "B"}, ZORQMIL_OK, {"I", "B"}},
    {"PlacedPartIsRefused", {"B"}, ZORQMIL_ERR_GEOMETRY_IN_USE, {}},
    {"GeometryInUseIsRefused", {"C", "P"}, ZORQMIL_ERR_GEOMETRY_IN_USE, {}},
    {"UsedTransformIsRefused", {"T"}, ZORQMIL_ERR_GEOMETRY_IN_USE, {}},
    {"DeadTagSpoilsTheList", {"C", "dead"}, ZORQMIL_ERR_NOT_AN_ENTITY, {}},
    {"TopologyIsNotDeletedAlone", {"V"}, ZORQMIL_ERR_WRONG_CLASS, {}},
};

struct Deletion : SessionTest, ::testing::WithParamInterface<DeletionCase> {};

TEST_P(Deletion, FollowsTheRulesAllOrNothing) {
  Model model(store());
  std::vector<int> tags;
  // at() throws for a name that the model does not have, so a misspelled entry in the table fails
  // instead of quietly adding tag 0.
  for (const std::string& name : GetParam().list) tags.push_back(model.tag.at(name));
  // In the empty case the count is 0 and data() may be null, and the call has to accept that.
  EXPECT_EQ(ZORQMILDeleteEntity(static_cast<int>(tags.size()), tags.data()), GetParam().result);
  for (const auto& [name, tag] : model.tag) {
    // This tag is dead from the start, so it would look like an unexpected loss in every case that
    // does not list it.
    if (name == "dead") continue;
    // Checks the survivors as well as the losses: an entity missing from the gone list must still
    // be alive.
    bool gone = std::count(GetParam().gone.begin(), GetParam().gone.end(), name) != 0;
    EXPECT_EQ(alive(tag), !gone) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Entities, Deletion, ::testing::ValuesIn(kDeletions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Entities, CopyIsDeepAndOutlivesItsSource) {
  int body = pointBody(store());
  int vertex = vertexOf(store(), body);
  nameAttribute(vertex, "corner");
  int group = 0;
  // The group holds a vertex of the same body, so a deep copy has to translate the member list as
  // well as copy the group.
  ASSERT_EQ(ZORQMILGroupCreateFromEntities(body, ZORQMIL_CLASS_VERTEX, 1, &vertex, &group), ZORQMIL_OK);
  nameAttribute(group, "note");

  int copy = 0;
  ASSERT_EQ(ZORQMILCopyEntity(body, &copy), ZORQMIL_OK);
  ASSERT_NE(copy, body);
  int copiedVertex = vertexOf(store(), copy);
  int copiedPoint = pointOf(store(), copy);
  std::vector<int> groups = listed([&](int* n, int** a) { return ZORQMILPartGetGroups(copy, n, a); });
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_NE(groups[0], group);
  // The new group must refer to the new vertex. Copying the member list unchanged would leave it
  // pointing at the source body.
  EXPECT_EQ(store().get<GroupData>(groups[0])->members, std::vector<int>{copiedVertex});
  EXPECT_EQ(nameOf(groups[0]), "note");
  EXPECT_NE(copiedVertex, vertex);
  EXPECT_NE(copiedPoint, pointOf(store(), body));
  // The copied point is a different entity, so only the geometric comparison can show that it has
  // the same position.
  bool same = false;
  ASSERT_EQ(ZORQMILGeometryIsCoincident(copiedPoint, pointOf(store(), body), &same), ZORQMIL_OK);
  EXPECT_TRUE(same);

  // With the source gone, the checks below fail if the copy merely shared its attribute or its
  // point.
  ASSERT_EQ(ZORQMILDeleteEntity(1, &body), ZORQMIL_OK);
  EXPECT_EQ(nameOf(copiedVertex), "corner");
  EXPECT_TRUE(alive(copiedPoint));
}

TEST_F(Entities, GeometryKnowsItsOwnersAndComparesWithinPrecision) {
  int body = pointBody(store(), {1, 1, 1});
  int point = pointOf(store(), body);
  // The direct owner is the vertex that carries the point, not the body around it.
  EXPECT_EQ(listed([&](int* n, int** a) { return ZORQMILGetGeometryOwners(point, n, a); }),
            std::vector<int>{vertexOf(store(), body)});
  // The offsets 5e-9 and 2e-8 lie on either side of the precision: the first still counts as the
  // same point, the second does not.
  int near = createPoint(store(), {1 + 5e-9, 1, 1});
  int far = createPoint(store(), {1 + 2e-8, 1, 1});
  bool same = false;
  ASSERT_EQ(ZORQMILGeometryIsCoincident(point, near, &same), ZORQMIL_OK);
  EXPECT_TRUE(same);
  ASSERT_EQ(ZORQMILGeometryIsCoincident(point, far, &same), ZORQMIL_OK);
  EXPECT_FALSE(same);
  int owners = -1;
  // A body is not geometry, so it is refused instead of being reported with no owners, and the
  // count keeps its preset.
  EXPECT_EQ(ZORQMILGetGeometryOwners(body, &owners, nullptr), ZORQMIL_ERR_WRONG_CLASS);
  EXPECT_EQ(owners, -1);
}

TEST_F(Entities, CurvesAndSurfacesCoincideWhenTheirShapesDo) {
  // Every call makes a new entity, so two equal circles always have different tags and can match
  // only by their shape.
  auto circle = [&](double x, double radius) {
    return createCurve(store(), ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({x, 0, 0}, {0, 0, 1}, {1, 0, 0}), radius))
        .value;
  };
  auto sphere = [&](double radius) {
    return createSurface(store(), ZORQMIL_CLASS_SPHERE, Sphere::make(Frame({}, {0, 0, 1}, {1, 0, 0}), radius)).value;
  };
  // The same circle made twice, and once more starting elsewhere on it, against one moved or widened.
  int turned = createCurve(store(), ZORQMIL_CLASS_CIRCLE, Circle::make(Frame({}, {0, 0, 1}, {0, 1, 0}), 2)).value;
  // The small differences, 1e-6 in the centre and 1e-7 in the radius, are meant to be just large
  // enough to tell the shapes apart. The turned circle has the same centre, normal and radius and
  // differs only in where its parameter starts.
  const struct {
    int first, second;
    bool coincident;
  } cases[] = {{circle(0, 2), circle(0, 2), true},     {circle(0, 2), turned, true},
               {circle(0, 2), circle(1e-6, 2), false}, {circle(0, 2), circle(0, 2.1), false},
               {sphere(1), sphere(1), true},           {sphere(1), sphere(1 + 1e-7), false}};
  for (const auto& c : cases) {
    // Starts as the opposite of the expected answer, so a call that succeeds without writing it
    // fails the check.
    bool same = !c.coincident;
    ASSERT_EQ(ZORQMILGeometryIsCoincident(c.first, c.second, &same), ZORQMIL_OK);
    EXPECT_EQ(same, c.coincident) << c.first << " " << c.second;
  }
  bool same = true;
  // Comparing a curve with a surface is a valid question with the answer false, not an error.
  ASSERT_EQ(ZORQMILGeometryIsCoincident(circle(0, 1), sphere(1), &same), ZORQMIL_OK);
  EXPECT_FALSE(same);
}

TEST_F(Entities, GroupsMayBeEmptyAndAreListedInCreationOrder) {
  int body = pointBody(store());
  int first = 0, second = 0;
  // With count 0 the member list may be null, and the call still makes a real group with its own
  // tag.
  ASSERT_EQ(ZORQMILGroupCreateFromEntities(body, ZORQMIL_CLASS_ANY, 0, nullptr, &first), ZORQMIL_OK);
  int vertex = vertexOf(store(), body);
  ASSERT_EQ(ZORQMILGroupCreateFromEntities(body, ZORQMIL_CLASS_ANY, 1, &vertex, &second), ZORQMIL_OK);
  EXPECT_EQ(listed([&](int* n, int** a) { return ZORQMILPartGetGroups(body, n, a); }),
            (std::vector<int>{first, second}));
  int cls = 0;
  ASSERT_EQ(ZORQMILEntityGetClass(first, &cls), ZORQMIL_OK);
  EXPECT_EQ(cls, ZORQMIL_CLASS_GROUP);
  int refused = 0;
  // The class argument restricts the members: a vertex does not fit a group of edges, so the call
  // makes no group and refused stays 0. The same vertex was accepted above under
  // ZORQMIL_CLASS_ANY.
  EXPECT_EQ(ZORQMILGroupCreateFromEntities(body, ZORQMIL_CLASS_EDGE, 1, &vertex, &refused), ZORQMIL_ERR_WRONG_CLASS);
  EXPECT_EQ(refused, 0);
}

}  // namespace
}  // namespace kernel::testing

// Assemblies: rigid instances only, no cycles, parts listed once, flattening composes the
// transforms, and transforming an assembly moves only its own instances.
#include <cmath>

#include "model.h"
#include "store/transform.h"

namespace kernel::testing {
namespace {

using Assemblies = SessionTest;

Matrix4 translation(double x, double y, double z) { return {1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z, 0, 0, 0, 1}; }
// A quarter turn about z, then the translation.
Matrix4 quarterTurn(double x, double y, double z) { return {0, -1, 0, x, 1, 0, 0, y, 0, 0, 1, z, 0, 0, 0, 1}; }

// Copies the stored matrix into a Matrix4, so the tests can compare transforms with == or apply
// them to a point. The check is an EXPECT because an ASSERT can only be used in a function that
// returns void; if the read fails, the function still returns what def holds.
Matrix4 matrixOf(int transform) {
  ZORQMILMorphDef def;
  EXPECT_EQ(ZORQMILTransformGetData(transform, &def), ZORQMIL_OK);
  Matrix4 m{};
  std::copy(std::begin(def.m), std::end(def.m), m.begin());
  return m;
}

ZORQMILInstanceDef dataOf(int instance) {
  ZORQMILInstanceDef def;
  EXPECT_EQ(ZORQMILInstanceGetData(instance, &def), ZORQMIL_OK);
  return def;
}

// Binds the assembly and leaves the count and array outputs to listed, the shape that the other
// list queries here share.
std::vector<int> instancesOf(int assembly) {
  return listed([&](int* n, int** a) { return ZORQMILAssemblyGetInstances(assembly, n, a); });
}

TEST_F(Assemblies, InstancesMustBeRigid) {
  const double c = std::cos(0.3), s = std::sin(0.3);
  // Rounding each value to float leaves c*c + s*s off 1 by something in the order of 1e-7 at most,
  // so the rigidity check has to tolerate that much and still refuse the shear of 0.1.
  const double fc = static_cast<float>(c), fs = static_cast<float>(s);  // as read from a file of floats
  // Each refused matrix breaks one property. An m15 of 0.5 doubles every position once divided
  // through, although the 3x3 part is the identity. The shear tilts the second column to (0.1, 1,
  // 0). The mirror keeps all lengths and right angles but has determinant -1, so testing for
  // orthogonality alone would let it pass.
  const struct {
    const char* what;
    Matrix4 m;
    bool rigid;
  } cases[] = {
      {"turn and shift", {c, -s, 0, 1, s, c, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1}, true},
      {"turn in single precision", {fc, -fs, 0, 0, fs, fc, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, true},
      {"scale by m15", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0.5}, false},
      {"scale in the matrix", {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}, false},
      {"shear", {1, 0.1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, false},
      {"mirror", {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, false},
  };
  int a = assembly(), body = pointBody(store());
  for (const auto& k : cases) {
    ZORQMILInstanceDef def;
    def.assembly = a;
    def.part = body;
    def.transform = transform(k.m);
    // The preset shows whether the call wrote the output: it must still be -1 after a refusal and
    // must have changed after a success.
    int instance = -1;
    EXPECT_EQ(ZORQMILInstanceCreate(&def, &instance), k.rigid ? ZORQMIL_OK : ZORQMIL_ERR_NOT_RIGID) << k.what;
    EXPECT_EQ(instance != -1, k.rigid) << k.what;
  }
  // Placed without a transform, which reads back as transform 0: the identity is represented by no
  // transform entity at all.
  int identity = place(a, body);
  ASSERT_NE(identity, 0);
  EXPECT_EQ(dataOf(identity).transform, 0);
  // Two rigid cases and the identity make three, so the refused creations added nothing to the
  // assembly.
  EXPECT_EQ(instancesOf(a).size(), 3u);
}

TEST_F(Assemblies, CyclesAreRefused) {
  int top = assembly(), sub = assembly(), body = pointBody(store());
  ASSERT_NE(place(top, sub), 0);
  int leaf = place(sub, body);
  ASSERT_NE(leaf, 0);
  // top already places sub, so placing top in sub would close the loop top, sub, top. The next
  // line is the shortest loop, an assembly inside itself.
  EXPECT_EQ(place(sub, top), 0);
  EXPECT_EQ(place(top, top), 0);
  // Replacing a part is a second way to make a cycle: leaf sits in sub and sub sits in top, so
  // leaf may not place top. The refusal has to leave the old part in position.
  EXPECT_EQ(ZORQMILInstanceReplacePart(leaf, top), ZORQMIL_ERR_BAD_VALUE);
  EXPECT_EQ(dataOf(leaf).part, body);
  EXPECT_EQ(instancesOf(sub), std::vector<int>{leaf});
}

TEST_F(Assemblies, PartsAreListedOnceAndReferringInstancesFound) {
  int top = assembly(), sub = assembly(), body = pointBody(store()), other = pointBody(store());
  // body is placed twice in top and once in sub, so the part list of top must merge duplicates
  // while the list of referring instances must reach across assemblies.
  int i1 = place(top, body), i2 = place(top, sub), i3 = place(top, body), i4 = place(sub, body);
  EXPECT_EQ(listed([&](int* n, int** a) { return ZORQMILAssemblyGetParts(top, n, a); }), (std::vector<int>{body, sub}));
  EXPECT_EQ(listed([&](int* n, int** a) { return ZORQMILPartGetReferringInstances(body, n, a); }),
            (std::vector<int>{i1, i3, i4}));
  (void)i2;

  // i1 still places body, so body stays in the part list of top, and other joins at the end,
  // giving body, sub, other.
  ASSERT_EQ(ZORQMILInstanceReplacePart(i3, other), ZORQMIL_OK);
  EXPECT_EQ(listed([&](int* n, int** a) { return ZORQMILAssemblyGetParts(top, n, a); }),
            (std::vector<int>{body, sub, other}));
  int empty = assembly();
  EXPECT_TRUE(listed([&](int* n, int** a) { return ZORQMILAssemblyGetParts(empty, n, a); }).empty());

  ASSERT_EQ(ZORQMILDeleteEntity(1, &sub), ZORQMIL_ERR_GEOMETRY_IN_USE);  // top still places it
  // sub comes before the assembly that places it. The same tag was refused alone a moment ago, so
  // the list has to be judged as a whole and not one tag at a time.
  int both[] = {sub, top};
  ASSERT_EQ(ZORQMILDeleteEntity(2, both), ZORQMIL_OK);
  int count = -1;
  EXPECT_EQ(ZORQMILAssemblyGetParts(top, &count, nullptr), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(count, -1);
  EXPECT_TRUE(alive(body) && alive(other));
}

TEST_F(Assemblies, FlatteningComposesTransformsAndOutlivesItsSource) {
  int top = assembly(), sub = assembly(), body = pointBody(store());
  place(top, sub, transform(translation(1, 0, 0)));
  place(sub, body, transform(quarterTurn(0, 2, 0)));
  // Has no transform and sits directly in top, so it checks that flattening keeps an identity
  // placement as 0 and carries the attribute of an instance over to the new one.
  int direct = place(top, body);
  nameAttribute(direct, "direct");

  int flat = 0;
  ASSERT_EQ(ZORQMILFlattenAssembly(top, &flat), ZORQMIL_OK);
  ASSERT_NE(flat, top);
  // Both source assemblies go before anything is read from flat, so the checks below fail if flat
  // still depends on their instances or transforms.
  int parts[] = {sub, top};
  ASSERT_EQ(ZORQMILDeleteEntity(2, parts), ZORQMIL_OK);

  std::vector<int> instances = instancesOf(flat);
  ASSERT_EQ(instances.size(), 2u);
  // The results follow the order of placement in top: the content of sub was placed first, then
  // the direct instance.
  ZORQMILInstanceDef nested = dataOf(instances[0]), plain = dataOf(instances[1]);
  EXPECT_EQ(nested.part, body);
  EXPECT_EQ(plain.part, body);
  EXPECT_EQ(plain.transform, 0);
  EXPECT_EQ(nameOf(instances[1]), "direct");
  // (1, 0, 0) turns to (0, 1, 0), moves in the sub-assembly to (0, 3, 0), then in the top to (1, 3, 0).
  Coords3 moved = applyToPosition(matrixOf(nested.transform), {1, 0, 0});
  EXPECT_NEAR(moved[0], 1, 1e-12);
  EXPECT_NEAR(moved[1], 3, 1e-12);
  EXPECT_NEAR(moved[2], 0, 1e-12);
}

TEST_F(Assemblies, TransformingAnAssemblyMovesOnlyItsOwnInstances) {
  // One transform entity serves instances in two assemblies, so moving one of them by editing the
  // matrix in place would also move the other.
  int shared = transform(translation(0, 0, 1));
  int a = assembly(), b = assembly(), body = pointBody(store());
  int mine = place(a, body, shared), theirs = place(b, body, shared), bare = place(a, body);
  ASSERT_EQ(ZORQMILTransformAssembly(a, transform(translation(5, 0, 0))), ZORQMIL_OK);

  // The shift by (5, 0, 0) is combined with the existing (0, 0, 1) to give (5, 0, 1). Small whole
  // numbers are exact in double, so the matrices can be compared with ==.
  EXPECT_EQ(matrixOf(dataOf(mine).transform), translation(5, 0, 1));
  // bare had transform 0, so the move has to give it a transform of its own.
  EXPECT_EQ(matrixOf(dataOf(bare).transform), translation(5, 0, 0));
  // Compares tags, not matrices: the instance in b must still refer to the very same entity, whose
  // matrix the next line finds unchanged.
  EXPECT_EQ(dataOf(theirs).transform, shared);
  EXPECT_EQ(matrixOf(shared), translation(0, 0, 1));
}

}  // namespace
}  // namespace kernel::testing

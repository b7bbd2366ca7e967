/*
 * Has the model generators write STEP files, reads them back into a Model and checks its topology,
 * geometry and product data. Two parameterised suites run the same checks over several files: one
 * on counts, closed loops and partners, the other on which side of a face the material lies. The
 * remaining tests each pin a single convention, such as how a seam, a cone's axis or a wire's
 * direction is represented. Where material must be told from empty space, the judge is Open
 * CASCADE's plain reading of the same file, so an error in the Model cannot confirm itself.
 */
#include <gmock/gmock.h>
#include <BRepClass3d_SolidClassifier.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Curve.hxx>

#include <cmath>
#include <fstream>
#include <numbers>
#include <set>

#include "step_test.h"
#include "support/models/models.h"

namespace step::testing {
namespace {

using MakeModel = std::filesystem::path (*)(const std::filesystem::path&);

// The bracket generator takes the file to write where the others take a folder; this wrapper gives
// it the signature MakeModel needs.
std::filesystem::path bracketIn(const std::filesystem::path& folder) { return models::bracket(folder / "b.step"); }

// What one generated file must read as. The figures are tied together by the Euler formula below,
// so a changed generator needs a consistent set: the sheet's 4 - 4 + 2·1 - 1 = 1 matches 2·(1 - 0)
// - 1.
struct Counts {
  const char* name;
  MakeModel make;
  std::size_t faces, edges, vertices, loops, shells;
  int genus;       // summed over the distinct bodies
  int boundaries;  // of sheets
};

// Scratch is a test fixture already, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class EveryModel : public Scratch, public ::testing::WithParamInterface<Counts> {};

// Euler-Poincaré: V - E + F - (L - F) = 2 (S - G) - B. A dropped pole edge or a seam split in two breaks it.
TEST_P(EveryModel, CountsObeyEulerWithSharedEdgesAndNoPoleEdges) {
  const Model model = read(GetParam().make(folder()));
  EXPECT_EQ(model.faces.size(), GetParam().faces);
  EXPECT_EQ(model.edges.size(), GetParam().edges);
  EXPECT_EQ(model.vertices.size(), GetParam().vertices);
  EXPECT_EQ(model.loops.size(), GetParam().loops);
  EXPECT_EQ(model.shells.size(), GetParam().shells);
  // This is V - E + 2F - L, the formula's left side with its brackets opened. The sizes are
  // unsigned, so each is cast before subtracting, lest a negative intermediate wrap. For the kinds
  // model it gives 27 - 38 + 54 - 29 = 14, equal to 2·(9 - 2) - 0.
  const long euler =
      long(model.vertices.size()) - long(model.edges.size()) + 2 * long(model.faces.size()) - long(model.loops.size());
  EXPECT_EQ(euler, 2 * (long(model.shells.size()) - GetParam().genus) - GetParam().boundaries);
}

TEST_P(EveryModel, LoopsCloseHeadToTailAndEdgesMeetTheirVertices) {
  const Model model = read(GetParam().make(folder()));
  for (const Loop& loop : model.loops)
    for (std::size_t i = 0; i < loop.coedges.size(); ++i) {
      // The remainder leads from the last coedge back to the first. A loop of one coedge is thus
      // compared with itself, which holds when its edge is closed.
      const Id next = loop.coedges[(i + 1) % loop.coedges.size()];
      EXPECT_EQ(model.coedgeEnd(loop.coedges[i]), model.coedgeStart(next));
    }
  for (const Edge& edge : model.edges) {
    ASSERT_TRUE(edge.curve);
    // An edge's parameters rise from its start vertex to its end vertex, even where the curve
    // beneath is stored the other way.
    EXPECT_LT(edge.low, edge.high);
    EXPECT_LT(edgePoint(edge, edge.low).Distance(pointOf(model, edge.start)), 1e-7);
    EXPECT_LT(edgePoint(edge, edge.high).Distance(pointOf(model, edge.end)), 1e-7);
    // The middle is compared rather than the far end, because a closed edge ends where it starts.
    // An edge shrunk to a point, as at a pole, fails here.
    EXPECT_GT(edgePoint(edge, edge.low).Distance(edgePoint(edge, (edge.low + edge.high) / 2)), 1e-3);
  }
}

TEST_P(EveryModel, TwoSidedEdgesHavePartnersOfOppositeSenseAndVerticesKnowTheirEdges) {
  const Model model = read(GetParam().make(folder()));
  // Ids count from one, leaving zero free to mean none, as for a coedge without a partner.
  for (Id id = 1; id <= Id(model.edges.size()); ++id)
    for (Id vertex : {model.edge(id).start, model.edge(id).end})
      EXPECT_THAT(model.vertex(vertex).edges, ::testing::Contains(id));
  for (const Edge& edge : model.edges) {
    // Boundary edges have one coedge, and an edge where four faces meet has four; both have tests
    // of their own. A seam passes through here, its two coedges lying in the same loop.
    if (edge.coedges.size() != 2) continue;
    const Coedge& a = model.coedge(edge.coedges[0]);
    const Coedge& b = model.coedge(edge.coedges[1]);
    EXPECT_EQ(a.partner, edge.coedges[1]);
    EXPECT_EQ(b.partner, edge.coedges[0]);
    EXPECT_NE(a.sense, b.sense);
  }
}

// The last argument names each case after its model. GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Models, EveryModel,
                         ::testing::Values(Counts{"cube", models::cube, 6, 12, 8, 6, 1, 0, 0},
                                           Counts{"cylinder", models::cylinder, 3, 3, 2, 3, 1, 0, 0},
                                           Counts{"cavity", models::cavity, 7, 13, 10, 7, 2, 0, 0},
                                           Counts{"sheet", models::sheet, 1, 4, 4, 1, 1, 0, 1},
                                           Counts{"kinds", models::kinds, 27, 38, 27, 29, 9, 2, 0},
                                           Counts{"bracket", bracketIn, 10, 18, 12, 12, 2, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The face's normal out of the material at a point on it.
gp_Vec faceNormal(const Face& face, const gp_Pnt& p) {
  const Handle(Geom_Surface) surface = geomSurface(face.surface);
  GeomAPI_ProjectPointOnSurf projection(p, surface);
  double u = 0, v = 0;
  projection.LowerDistanceParameters(u, v);
  gp_Pnt at;
  gp_Vec du, dv;
  // The cross product of the two derivatives vanishes where the surface is singular, as at a
  // sphere's pole, and could not be normalised. Callers must pass points away from such places;
  // the middle of an edge serves here.
  surface->D1(u, v, at, du, dv);
  gp_Vec normal = du.Crossed(dv).Normalized();
  // The product du × dv is kept when exactly one of the two flags holds. With a framework normal
  // that agrees with Open CASCADE's, a face of true sense keeps it and one of false sense turns
  // it; with an opposing normal the two cases swap.
  return geomNormalOpposes(face.surface) != face.sense ? normal : -normal;
}

class EverySolid : public Scratch, public ::testing::WithParamInterface<MakeModel> {};

// Just inside each face beside each coedge (the face on the coedge's left seen from its normal), stepping along
// the normal leaves the material and stepping against it enters: face senses and loop directions agree.
TEST_P(EverySolid, FaceNormalsPointOutOfTheMaterialWithTheFaceLeftOfEachCoedge) {
  const std::filesystem::path file = GetParam()(folder());
  const Model model = read(file);
  const TopoDS_Shape solids = readPlainly(file);
  int checked = 0;
  for (const Body& body : model.bodies)
    forEachCoedge(model, body, [&](Id faceId, Id coedgeId) {
      const Coedge& coedge = model.coedge(coedgeId);
      const Edge& edge = model.edge(coedge.edge);
      gp_Vec tangent;
      const gp_Pnt p = edgePoint(edge, (edge.low + edge.high) / 2, &tangent);
      // The tangent comes along the edge, so a coedge running against its edge needs it turned
      // before left and right mean anything.
      if (!coedge.sense) tangent.Reverse();
      const gp_Vec normal = faceNormal(model.face(faceId), p);
      // Normal × tangent points left: a normal of +z and a tangent of +x give +y. The step follows
      // the tangent plane, so on a curved face it leaves the surface slightly, by about 0.05² /
      // (2·5) = 0.00025 for a radius of 5. That is far less than the 0.02 stepped next along the
      // normal, so the side tested stays the right one.
      const gp_Pnt inside = p.Translated(normal.Crossed(tangent).Normalized() * 0.05);
      BRepClass3d_SolidClassifier classifier(solids);
      classifier.Perform(inside.Translated(normal * 0.02), 1e-7);
      EXPECT_EQ(classifier.State(), TopAbs_OUT) << "face " << faceId << " coedge " << coedgeId;
      classifier.Perform(inside.Translated(normal * -0.02), 1e-7);
      EXPECT_EQ(classifier.State(), TopAbs_IN) << "face " << faceId << " coedge " << coedgeId;
      ++checked;
    });
  // Without this the test would pass on a model that yielded no coedges.
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Models, EverySolid,
                         ::testing::Values(models::cube, models::cylinder, models::cavity, models::kinds));

using Reading = Scratch;

// The normals of spun and swept surfaces are defined by the framework, not by Open CASCADE: tangent × (axis ×
// radial) and tangent × sweep. Built here from the profile alone, and turned by the face's sense, each points out of
// the material at a point well inside its face.
// Where four faces meet, partners lead round the edge through all four coedges, so that the solid is as closed
// there as where two meet.
TEST_F(Reading, PartnersLeadRoundAnEdgeOfFourFaces) {
  const Model model = read(models::edgeTouchingBoxes(folder()));
  int shared = 0;
  for (const Edge& edge : model.edges) {
    if (edge.coedges.size() != 4) continue;
    ++shared;
    std::set<Id> met;
    Id at = edge.coedges[0];
    // The walk takes as many steps as there are coedges, so a faulty chain of partners cannot run
    // for ever. Returning to the start is not enough: two separate pairs would also be back after
    // four steps, but would have met two coedges instead of four.
    for (std::size_t i = 0; i < edge.coedges.size(); ++i, at = model.coedge(at).partner) met.insert(at);
    EXPECT_EQ(at, edge.coedges[0]);
    EXPECT_EQ(met, std::set<Id>(edge.coedges.begin(), edge.coedges.end()));
  }
  EXPECT_EQ(shared, 1);
}

TEST_F(Reading, SpunAndSweptNormalsFollowTheirDefinitions) {
  const std::filesystem::path file = models::kinds(folder());
  const Model model = read(file);
  BRepClass3d_SolidClassifier classifier(readPlainly(file));
  int checked = 0;
  for (const Face& face : model.faces) {
    const Surface& s = face.surface;
    if (s.kind != SurfaceKind::Spun && s.kind != SurfaceKind::Swept) continue;
    const Handle(Geom_Curve) profile = geomCurve(*s.profile);
    // A spline is evaluated midway between its end knots, which is certain to lie within its
    // range.
    const double t = s.profile->kind == CurveKind::Spline
                         ? (s.profile->spline.knots.front() + s.profile->spline.knots.back()) / 2
                         : 1.0;
    gp_Pnt p;
    gp_Vec tangent, normal;
    profile->D1(t, p, tangent);
    if (s.kind == SurfaceKind::Spun) {
      const gp_Ax1 axis(point(s.origin), gp_Dir(vector(s.axis)));
      const gp_Vec along = vector(s.axis).Normalized();
      // Taking away the part along the axis leaves the arm from the axis to the point. For an axis
      // of +z, an arm of +x and a tangent of +z, the normal below comes out as -x, towards the
      // axis; the face's sense then keeps or turns it.
      const gp_Vec radial = gp_Vec(point(s.origin), p) - along * gp_Vec(point(s.origin), p).Dot(along);
      normal = tangent.Crossed(along.Crossed(radial));
      p.Rotate(axis, 0.35);  // into faces turned by 3/8 of a turn too
      normal.Rotate(axis, 0.35);
    } else {
      normal = tangent.Crossed(vector(s.sweep));
      // To the middle of the face's extent along the sweep.
      const gp_Vec along = vector(s.sweep).Normalized();
      // The extent is measured from p, so its middle is the distance p must move. If the coedges
      // start between -2 and 8 along the sweep, p moves by 3 and has 5 on either side.
      double low = 1e100, high = -1e100;
      for (Id loop : face.loops)
        for (Id coedge : model.loop(loop).coedges) {
          const double at = gp_Vec(p, pointOf(model, model.coedgeStart(coedge))).Dot(along);
          low = std::min(low, at);
          high = std::max(high, at);
        }
      p.Translate(along * ((low + high) / 2));
    }
    normal.Normalize();
    if (!face.sense) normal.Reverse();
    classifier.Perform(p.Translated(normal * 0.01), 1e-7);
    EXPECT_EQ(classifier.State(), TopAbs_OUT);
    classifier.Perform(p.Translated(normal * -0.01), 1e-7);
    EXPECT_EQ(classifier.State(), TopAbs_IN);
    ++checked;
  }
  EXPECT_EQ(checked, 4) << "two turned spline walls and two extruded walls";
}

TEST_F(Reading, SeamIsOneEdgeUsedTwiceInOneLoopAndTheCylinderAxisIsReversed) {
  const Model model = read(models::cylinder(folder()));
  int walls = 0;
  for (const Face& face : model.faces) {
    if (face.surface.kind != SurfaceKind::Cylinder) continue;
    ++walls;
    EXPECT_NEAR(face.surface.axis.z, -1, 1e-12);  // the primitive's axis is +z
    EXPECT_NEAR(face.uHigh - face.uLow, 2 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(face.vHigh - face.vLow, 10, 1e-12);
    const Loop& loop = model.loop(face.loops.at(0));
    ASSERT_EQ(loop.coedges.size(), 4u);
    std::vector<Id> edges;
    for (Id coedge : loop.coedges) edges.push_back(model.coedge(coedge).edge);
    // std::unique drops neighbouring duplicates alone, so the ids must be sorted first: 1, 2, 3, 2
    // becomes 1, 2, 2, 3 and leaves three.
    std::sort(edges.begin(), edges.end());
    EXPECT_EQ(std::unique(edges.begin(), edges.end()) - edges.begin(), 3) << "one edge twice: the seam";
  }
  EXPECT_EQ(walls, 1);
  for (const Edge& edge : model.edges) {
    if (edge.curve->kind == CurveKind::Circle) {
      EXPECT_EQ(edge.start, edge.end) << "a closed edge has one vertex";
    }
  }
}

// The frustum (radius 5 at z = 0, 2 at z = 6) and the cone to its apex both shrink towards +z.
TEST_F(Reading, ConeAxisPointsWhereTheRadiusShrinksTowardsTheApex) {
  const Model model = read(models::kinds(folder()));
  std::vector<Surface> cones;
  for (const Face& face : model.faces)
    if (face.surface.kind == SurfaceKind::Cone) cones.push_back(face.surface);
  ASSERT_EQ(cones.size(), 2u);
  for (const Surface& cone : cones) {
    EXPECT_NEAR(cone.axis.z, 1, 1e-12);
    EXPECT_GT(cone.semiAngle, 0);
  }
  // The cones stand in the order of the model's faces, and the checks from here on rely on the
  // frustum coming first.
  EXPECT_NEAR(cones[0].radius, 5, 1e-9);
  // The apex lies radius / tan(semiAngle) along the axis from the origin. The frustum would show
  // the same rule: its radius falls by 3 over 6, a tangent of 0.5, putting its apex at 5 / 0.5 =
  // 10.
  const gp_Pnt apex =
      point(cones[1].origin).Translated(vector(cones[1].axis) * (cones[1].radius / std::tan(cones[1].semiAngle)));
  EXPECT_LT(apex.Distance(gp_Pnt(40, 0, 6)), 1e-9);
}

TEST_F(Reading, SphereCavityLoopIsItsSeamAloneAndTheCavityComesSecond) {
  const Model model = read(models::cavity(folder()));
  const Lump& lump = model.lump(model.body(1).lumps.at(0));
  ASSERT_EQ(lump.shells.size(), 2u);
  const Shell& cavity = model.shell(lump.shells[1]);
  ASSERT_EQ(cavity.faces.size(), 1u);
  const Face& sphere = model.face(cavity.faces[0]);
  EXPECT_EQ(sphere.surface.kind, SurfaceKind::Sphere);
  EXPECT_FALSE(sphere.sense) << "the material lies outside the ball";
  ASSERT_EQ(sphere.loops.size(), 1u);
  const Loop& loop = model.loop(sphere.loops[0]);
  // Both coedges are the seam, run once each way between the poles; the poles add no edges.
  ASSERT_EQ(loop.coedges.size(), 2u);
  EXPECT_EQ(model.coedge(loop.coedges[0]).edge, model.coedge(loop.coedges[1]).edge);
}

// On a spline sheet the parameter curves run with their coedges and lie on the surface, and every edge is a
// boundary, so no coedge has a partner.
TEST_F(Reading, SplineSheetParameterCurvesRunWithTheirCoedges) {
  const Model model = read(models::sheet(folder()));
  ASSERT_EQ(model.bodies.size(), 1u);
  EXPECT_EQ(model.body(1).kind, BodyKind::Sheet);
  const Face& face = model.face(1);
  ASSERT_EQ(face.surface.kind, SurfaceKind::Spline);
  EXPECT_FALSE(face.surface.parametersAreLengths());
  const Handle(Geom_Surface) surface = geomSurface(face.surface);
  for (const Coedge& coedge : model.coedges) {
    EXPECT_EQ(coedge.partner, 0);
    ASSERT_TRUE(coedge.pcurve);
    const Edge& edge = model.edge(coedge.edge);
    const Handle(Geom2d_Curve) pcurve = geomParameterCurve(*coedge.pcurve);
    for (double f : {0.0, 0.3, 1.0}) {
      const double t = edge.low + f * (edge.high - edge.low);
      // A parameter curve runs with its coedge, so against the edge it is evaluated at the negated
      // parameter. For an edge from 0 to 4, a reversed coedge's curve runs from -4, the edge's
      // end, to 0, its start.
      const gp_Pnt2d uv = pcurve->Value(coedge.sense ? t : -t);
      EXPECT_LT(surface->Value(uv.X(), uv.Y()).Distance(edgePoint(edge, t)), 1e-7);
    }
  }
}

TEST_F(Reading, WireEdgesRunInTheWiresDirectionEachStartingWhereTheLastEnded) {
  const Model model = read(models::wire(folder()));
  ASSERT_EQ(model.bodies.size(), 1u);
  const Body& body = model.body(1);
  ASSERT_EQ(body.kind, BodyKind::Wire);
  const std::vector<Id>& edges = body.wires.at(0);
  ASSERT_EQ(edges.size(), 3u);
  double length = 0;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Edge& edge = model.edge(edges[i]);
    if (i > 0) {
      EXPECT_EQ(edge.start, model.edge(edges[i - 1]).end);
    }
    EXPECT_LT(edgePoint(edge, edge.low).Distance(pointOf(model, edge.start)), 1e-7);
    // GeomAdaptor_Curve knows nothing of the edge's direction, so the range is put into the
    // curve's own parameters. For a curve stored against its edge, 0 to 10 becomes -10 to 0, which
    // keeps the lower bound first.
    const double a = edge.curveSense ? edge.low : -edge.high, b = edge.curveSense ? edge.high : -edge.low;
    length += GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(geomCurve(*edge.curve)), a, b);
  }
  EXPECT_FALSE(model.edge(edges[1]).curveSense) << "the middle line is stored against the wire";
  EXPECT_NEAR(length, 20 + 5 * std::numbers::pi, 1e-6);
}

TEST_F(Reading, LengthsStayInTheFilesUnit) {
  const Model model = read(models::inchCube(folder()));
  EXPECT_EQ(model.unit.name, "inch");
  EXPECT_DOUBLE_EQ(model.unit.millimetres, 25.4);
  const Body& cube = model.body(1);
  // Lengths converted to millimetres would give 25.4 here and 76.2 below.
  EXPECT_NEAR(cube.high.x - cube.low.x, 1, 1e-6);
  EXPECT_NEAR(cube.high.z - cube.low.z, 3, 1e-6);
  double far = 0;
  for (const Vertex& vertex : model.vertices) far = std::max(far, vertex.point.z);
  EXPECT_NEAR(far, 3, 1e-9);
}

TEST_F(Reading, AssemblySharesThePinAndKeepsHeaderNamesColoursLayersAndPlacements) {
  const Model model = read(models::bracket(folder() / "bracket.step"));
  ASSERT_EQ(model.roots.size(), 1u);
  const Definition& bracket = model.definition(model.roots[0].definition);
  EXPECT_EQ(bracket.name, "bracket");
  EXPECT_THAT(model.header,
              ::testing::Contains(::testing::Pair("description", ::testing::StartsWith("Bracket plate with a hole"))));
  ASSERT_EQ(bracket.components.size(), 3u);
  const Instance &pin1 = bracket.components[1], &pin2 = bracket.components[2];
  EXPECT_EQ(pin1.name, "pin-1");
  EXPECT_EQ(pin2.name, "pin-2");
  // Equal ids show that both instances share one definition, so the name, layer and colour checked
  // next belong to both pins.
  EXPECT_EQ(pin1.definition, pin2.definition);
  const Definition& pin = model.definition(pin1.definition);
  EXPECT_EQ(pin.name, "pin");
  EXPECT_THAT(pin.layers, ::testing::ElementsAre("hardware"));
  ASSERT_TRUE(pin.colour);
  EXPECT_NEAR(pin.colour->green, 0.1, 1e-6);
  EXPECT_NEAR(pin2.placement.x.y, 1, 1e-12);  // turned a quarter about z
  EXPECT_NEAR(pin2.placement.translation.x, 50, 1e-12);
  EXPECT_FALSE(pin2.placement.mirrored());

  int yellow = 0;
  for (const Face& face : model.faces) yellow += face.colour == Colour{1, 1, 0};
  EXPECT_EQ(yellow, 1);
}

TEST_F(Reading, FailsOnAMissingOrUnreadableFileAndLeavesTheModel) {
  Model model;
  // A mark set beforehand shows whether a failed read has touched the caller's model.
  model.unit.name = "untouched";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // file is read.
  std::ofstream(folder() / "junk.step") << "not a STEP file\n";
  for (const char* name : {"absent.step", "junk.step"}) {
    const Outcome outcome = readStep(folder() / name, model);
    EXPECT_FALSE(outcome.ok);
    EXPECT_THAT(outcome.message, ::testing::HasSubstr(name));
  }
  EXPECT_EQ(model.unit.name, "untouched");
}

}  // namespace
}  // namespace step::testing

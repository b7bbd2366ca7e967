#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <STEPControl_Writer.hxx>
#include <ShapeUpgrade_ShapeDivideClosed.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

#include <csignal>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>

#include "occ/occ_geometry.h"
#include "occ/shape_build.h"
#include "occ/step_writer.h"
#include "step_test.h"
#include "support/models/models.h"

namespace step::testing {
namespace {

constexpr double pi = std::numbers::pi;

using MakeModel = std::filesystem::path (*)(const std::filesystem::path&);
std::filesystem::path bracketIn(const std::filesystem::path& folder) { return models::bracket(folder / "b.step"); }

struct Closed {
  const char* name;
  MakeModel make;
  int solids;
  double volume, area, length;
};

class RoundTrip : public Scratch, public ::testing::WithParamInterface<Closed> {};

// The writing layer rebuilds shapes from nothing but what the reading layer handed out.
TEST_P(RoundTrip, RebuiltShapesAreValidAndKeepVolumeAreaAndLength) {
  const Model model = read(GetParam().make(folder()));
  const std::filesystem::path copy = folder() / "copy.step";
  const Outcome outcome = writeStep(model, copy);
  ASSERT_TRUE(outcome.ok) << outcome.message;
  const Measures m = measure(readPlainly(copy));
  EXPECT_TRUE(m.validShapes);
  EXPECT_EQ(m.solids, GetParam().solids);
  EXPECT_EQ(m.validSolids, GetParam().solids);
  EXPECT_NEAR(m.volume, GetParam().volume, 1e-6 * std::max(1.0, GetParam().volume));
  EXPECT_NEAR(m.area, GetParam().area, 1e-6 * std::max(1.0, GetParam().area));
  EXPECT_NEAR(m.length, GetParam().length, 1e-6);
}

const double sphereCut = 4.0 / 3 * pi * 125;
const double plate = 60 * 30 * 5 - pi * 16 * 5, pin = pi * 4 * 10;
const double plateArea = 2 * (60 * 30 + 60 * 5 + 30 * 5) - 2 * pi * 16 + 2 * pi * 4 * 5;
const double pinArea = 2 * pi * 4 + 2 * pi * 2 * 10;

INSTANTIATE_TEST_SUITE_P(
    Models, RoundTrip,
    ::testing::Values(Closed{"cube", models::cube, 1, 6000, 2 * (200 + 300 + 600), 0},
                      Closed{"cylinder", models::cylinder, 1, 250 * pi, 2 * pi * 25 + 2 * pi * 5 * 10, 0},
                      Closed{"cavity", models::cavity, 1, 8000 - sphereCut, 2400 + 4 * pi * 25, 0},
                      Closed{"sheet", models::sheet, 0, 0, 200 * std::sqrt(1.25), 0},
                      Closed{"wire", models::wire, 0, 0, 0, 20 + 5 * pi},
                      Closed{"bracket", bracketIn, 3, plate + 2 * pin, plateArea + 2 * pinArea, 0}),
    [](const auto& info) { return std::string(info.param.name); });

std::map<SurfaceKind, int> surfaceKinds(const Model& model) {
  std::map<SurfaceKind, int> kinds;
  for (const Face& face : model.faces) ++kinds[face.surface.kind];
  return kinds;
}

// No closed form here: the judge is Open CASCADE's own measure of the original file.
TEST_F(Scratch, EveryKindOfSurfaceComesBackValidWithItsVolumeAndKind) {
  const std::filesystem::path original = models::kinds(folder());
  const Model model = read(original);
  ASSERT_TRUE(writeStep(model, folder() / "copy.step").ok);
  const Measures was = measure(readPlainly(original)), is = measure(readPlainly(folder() / "copy.step"));
  EXPECT_EQ(is.solids, 9);
  EXPECT_EQ(is.validSolids, 9);
  EXPECT_NEAR(is.volume, was.volume, 1e-6 * was.volume);
  EXPECT_NEAR(is.area, was.area, 1e-6 * was.area);
  EXPECT_EQ(surfaceKinds(read(folder() / "copy.step")), surfaceKinds(model));
}

TEST_F(Scratch, FacesAcrossTheSeamsOfClosedAndOffsetSurfacesKeepTheirArea) {
  const std::filesystem::path original = models::acrossSeams(folder());
  const Model model = read(original);
  // The distance runs along the base's reported normal, which on a turned profile is Open CASCADE's reversed.
  std::map<SurfaceKind, double> distances;
  for (const Face& face : model.faces)
    if (face.surface.kind == SurfaceKind::Offset) distances[face.surface.base->kind] = face.surface.distance;
  EXPECT_EQ(distances, (std::map<SurfaceKind, double>{{SurfaceKind::Sphere, 1}, {SurfaceKind::Spun, -0.5}}));
  ASSERT_TRUE(writeStep(model, folder() / "copy.step").ok);
  const Measures was = measure(readPlainly(original)), is = measure(readPlainly(folder() / "copy.step"));
  EXPECT_TRUE(is.validShapes);
  EXPECT_NEAR(is.area, was.area, 1e-6 * was.area);
}

using Writing = Scratch;

// A source may give a cylinder's wall as its two circles alone; the writer adds the seam Open CASCADE needs.
TEST_F(Writing, CylinderWallWithoutItsSeamBecomesAValidSolid) {
  Model model = read(models::cylinder(folder()));
  for (Id faceId = 1; faceId <= Id(model.faces.size()); ++faceId) {
    Face& wall = model.faces[faceId - 1];
    if (wall.surface.kind != SurfaceKind::Cylinder) continue;
    std::vector<Id> circles;
    for (Id coedge : model.loop(wall.loops.at(0)).coedges)
      if (model.edge(model.coedge(coedge).edge).curve->kind == CurveKind::Circle) circles.push_back(coedge);
    ASSERT_EQ(circles.size(), 2u);
    model.loops[wall.loops[0] - 1].coedges = {circles[0]};
    wall.loops.push_back(Model::add(model.loops, Loop{.face = faceId, .coedges = {circles[1]}}));
    // Last in its shell, so that faces built earlier must take the edges the seam's addition rebuilt.
    std::vector<Id>& faces = model.shells[wall.shell - 1].faces;
    std::erase(faces, faceId);
    faces.push_back(faceId);
  }
  const Outcome outcome = writeStep(model, folder() / "copy.step");
  ASSERT_TRUE(outcome.ok) << outcome.message;
  const Measures m = measure(readPlainly(folder() / "copy.step"));
  EXPECT_EQ(m.validSolids, 1);
  EXPECT_NEAR(m.volume, 250 * pi, 1e-6);
}

// How far round u a closed edge's parameter curve begins from the seam it meets at its vertex, over the faces: 0
// when each loop closes in the face's parameters as it does in space.
double widestSeamJoin(const TopoDS_Shape& shape) {
  double widest = 0;
  for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face face = TopoDS::Face(f.Current());
    std::vector<TopoDS_Edge> seams, closed;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge edge = TopoDS::Edge(e.Current());
      if (BRep_Tool::Degenerated(edge)) continue;
      if (BRep_Tool::IsClosed(edge, face))
        seams.push_back(edge);
      else if (TopExp::FirstVertex(edge).IsSame(TopExp::LastVertex(edge)))
        closed.push_back(edge);
    }
    for (const TopoDS_Edge& ring : closed)
      for (const TopoDS_Edge& seam : seams) {
        const TopoDS_Vertex corner = TopExp::FirstVertex(ring);
        if (!TopExp::FirstVertex(seam).IsSame(corner) && !TopExp::LastVertex(seam).IsSame(corner)) continue;
        double a = 0, b = 0;
        const gp_Pnt2d start = BRep_Tool::CurveOnSurface(ring, face, a, b)->Value(a);
        double nearest = INFINITY;
        for (TopAbs_Orientation side : {TopAbs_FORWARD, TopAbs_REVERSED}) {
          const Handle(Geom2d_Curve) c = BRep_Tool::CurveOnSurface(TopoDS::Edge(seam.Oriented(side)), face, a, b);
          for (double t : {a, b}) nearest = std::min(nearest, std::abs(c->Value(t).X() - start.X()));
        }
        widest = std::max(widest, nearest);
      }
  }
  return widest;
}

// Sewn sheets may leave a closed circle closing a little round from the seam it meets, at a tolerant vertex. A file
// keeps no tolerance, so the circle's parameter curve on the seamed face must begin on the seam.
TEST_F(Writing, CirclesClosingOffTheSeamStillCloseTheirLoopsInTheParameters) {
  Model model = read(models::cylinder(folder()));
  const double turn = 2e-4;
  for (Edge& edge : model.edges) {
    if (!edge.curve || edge.curve->kind != CurveKind::Circle || edge.start != edge.end) continue;
    Curve& circle = *edge.curve;
    const gp_Ax1 axis(point(circle.origin), gp_Dir(circle.direction.x, circle.direction.y, circle.direction.z));
    const gp_Vec x = gp_Vec(circle.xAxis.x, circle.xAxis.y, circle.xAxis.z).Rotated(axis, turn);
    circle.xAxis = {x.X(), x.Y(), x.Z()};
    model.vertices[edge.start - 1].tolerance = 2 * turn * circle.radius;
  }
  EXPECT_LT(widestSeamJoin(ShapeBuilder(model).body(1)), 1e-9);
  ASSERT_TRUE(writeStep(model, folder() / "copy.step").ok);
  const Measures m = measure(readPlainly(folder() / "copy.step"));
  EXPECT_EQ(m.validSolids, 1);
  EXPECT_NEAR(m.volume, 250 * pi, 1e-3);
}

// The part of a torus (radii 4 and 3) within 1.5 of its axis, written plainly: a ring, toroidal inside and
// cylindrical outside, whose two circles lie far nearer the torus's axis than the torus reaches.
std::filesystem::path innerTorusRing(const std::filesystem::path& folder) {
  const TopoDS_Shape ring =
      BRepAlgoAPI_Common(BRepPrimAPI_MakeTorus(4, 3).Shape(),
                         BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -5), gp::DZ()), 1.5, 10).Shape())
          .Shape();
  STEPControl_Writer writer;
  writer.Transfer(ring, STEPControl_AsIs);
  writer.Write((folder / "ring.step").c_str());
  return folder / "ring.step";
}

// The edge's curve as a spline over the edge, which a reader cannot trim to a vertex beyond its ends.
void asSpline(Edge& edge) {
  const Handle(Geom_BSplineCurve) spline =
      GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(geomCurve(*edge.curve), edge.low, edge.high));
  edge.low = spline->FirstParameter();
  edge.high = spline->LastParameter();
  edge.curve = curveOf(spline, edge.low, edge.high);
}

// Splits the closed circle at its far side into two arcs, turned round its axis and made splines: as sewing leaves
// two sheets' shared edges, with the other sheet's curves, a little round from the seam that meets them at the
// tolerant vertex.
void splitAndTurn(Model& model, Id ring, double turn, double tolerance) {
  Edge first = model.edge(ring);
  ASSERT_TRUE(first.curveSense);
  Curve& circle = *first.curve;
  const gp_Dir normal(circle.direction.x, circle.direction.y, circle.direction.z);
  const gp_Vec x(circle.xAxis.x, circle.xAxis.y, circle.xAxis.z), y = gp_Vec(normal).Crossed(x);
  const double middle = (first.low + first.high) / 2;
  const gp_Pnt far = point(circle.origin).Translated(circle.radius * (std::cos(middle) * x + std::sin(middle) * y));
  const Id split = Model::add(model.vertices, Vertex{.point = {far.X(), far.Y(), far.Z()}, .tolerance = tolerance});
  // The shared vertex lies halfway between the seam's end and the arcs'.
  Vertex& corner = model.vertices[first.start - 1];
  const gp_Pnt halfway = point(corner.point).Rotated(gp_Ax1(point(circle.origin), normal), turn / 2);
  corner = {.point = {halfway.X(), halfway.Y(), halfway.Z()}, .tolerance = tolerance};
  const gp_Vec turned = x.Rotated(gp_Ax1(point(circle.origin), normal), turn);
  circle.xAxis = {turned.X(), turned.Y(), turned.Z()};
  Edge second = first;
  second.start = split;
  second.low = middle;
  second.coedges.clear();
  first.end = split;
  first.high = middle;
  asSpline(first);
  asSpline(second);
  model.edges[ring - 1] = first;
  const Id next = Model::add(model.edges, std::move(second));
  for (Id coedgeId : first.coedges) {
    const Coedge coedge = model.coedge(coedgeId);
    const Id added = Model::add(model.coedges, Coedge{.edge = next, .sense = coedge.sense, .loop = coedge.loop});
    model.edges[next - 1].coedges.push_back(added);
    std::vector<Id>& loop = model.loops[coedge.loop - 1].coedges;
    const auto at = std::find(loop.begin(), loop.end(), coedgeId);
    loop.insert(coedge.sense ? at + 1 : at, added);
  }
}

// The arcs now end a little round from the torus's seam, their shared vertex halfway, on a circle far nearer the
// axis than the torus reaches. Readers end an edge where its vertices lie on its curve and its parameter curves where
// its 3D curve ends, and join a loop in (u, v) only as closely as the torus's widest circle allows: the writer must
// end the arcs so, and bend the seam to meet them.
TEST_F(Writing, ArcsEndingOffTheSeamStillCloseTheirLoopInTheParameters) {
  Model model = read(innerTorusRing(folder()));
  const Measures was = measure(readPlainly(folder() / "ring.step"));
  const auto ring = std::find_if(model.edges.begin(), model.edges.end(), [](const Edge& e) {
    return e.curve && e.curve->kind == CurveKind::Circle && e.start == e.end;
  });
  ASSERT_NE(ring, model.edges.end());
  const double radius = ring->curve->radius, turn = 1e-3;
  splitAndTurn(model, Id(ring - model.edges.begin()) + 1, turn, turn * radius);
  ASSERT_TRUE(writeStep(model, folder() / "copy.step").ok);
  const Measures m = measure(readPlainly(folder() / "copy.step"));
  EXPECT_EQ(was.validSolids, 1);
  EXPECT_EQ(m.validSolids, 1);
  EXPECT_NEAR(m.volume, was.volume, 1e-5 * was.volume);
}

TEST_F(Writing, NamesColoursLayersPlacementsAndSharingSurvive) {
  const Model original = read(models::bracket(folder() / "bracket.step"));
  ASSERT_TRUE(writeStep(original, folder() / "copy.step").ok);
  const Model copy = read(folder() / "copy.step");

  ASSERT_EQ(copy.roots.size(), 1u);
  const Definition& bracket = copy.definition(copy.roots[0].definition);
  EXPECT_EQ(bracket.name, "bracket");
  ASSERT_EQ(bracket.components.size(), 3u);
  EXPECT_EQ(copy.definitions.size(), original.definitions.size()) << "the pin is one definition";
  const Definition& sample = original.definition(original.roots[0].definition);
  for (std::size_t i = 0; i < 3; ++i) {
    const Instance &was = sample.components[i], &is = bracket.components[i];
    EXPECT_EQ(is.name, was.name);
    EXPECT_EQ(copy.definition(is.definition).name, original.definition(was.definition).name);
    EXPECT_EQ(copy.definition(is.definition).colour, original.definition(was.definition).colour);
    EXPECT_EQ(copy.definition(is.definition).layers, original.definition(was.definition).layers);
    for (auto member : {&Placement::x, &Placement::y, &Placement::z, &Placement::translation}) {
      EXPECT_NEAR((is.placement.*member).x, (was.placement.*member).x, 1e-12);
      EXPECT_NEAR((is.placement.*member).y, (was.placement.*member).y, 1e-12);
      EXPECT_NEAR((is.placement.*member).z, (was.placement.*member).z, 1e-12);
    }
  }
  EXPECT_EQ(bracket.components[1].definition, bracket.components[2].definition);
  int yellow = 0;
  for (const Face& face : copy.faces) yellow += face.colour == Colour{1, 1, 0};
  EXPECT_EQ(yellow, 1);
}

// No shape can be placed by a mirroring location, so a mirrored instance becomes a mirrored copy, which must be a
// valid solid of positive volume where the mirror puts it. A mirroring placement cannot come from a file written by
// the generator, so the model is built here.
TEST_F(Writing, NamesOutsideAsciiAndTransparencySurvive) {
  Model model = read(models::cube(folder()));
  Definition& cube = model.definition(model.roots[0].definition);
  cube.name = "Würfel 立方体";
  cube.colour = Colour{0, 0, 1, 0.5};
  ASSERT_TRUE(writeStep(model, folder() / "copy.step").ok);
  const Model copy = read(folder() / "copy.step");
  EXPECT_EQ(copy.definition(copy.roots.at(0).definition).name, "Würfel 立方体");
  EXPECT_EQ(copy.definition(copy.roots.at(0).definition).colour, (Colour{0, 0, 1, 0.5}));
}

// Edges given by their parameter curves alone get 3D curves built from them.
TEST_F(Writing, EdgesWithOnlyParameterCurvesGetTheir3DCurves) {
  const std::filesystem::path original = models::sheet(folder());
  Model model = read(original);
  for (Edge& edge : model.edges) edge.curve.reset();
  const Outcome outcome = writeStep(model, folder() / "copy.step");
  ASSERT_TRUE(outcome.ok) << outcome.message;
  const Measures m = measure(readPlainly(folder() / "copy.step"));
  EXPECT_TRUE(m.validShapes);
  EXPECT_NEAR(m.area, measure(readPlainly(original)).area, 1e-6 * m.area);
}

// Only a whole closed surface may come without loops: here the cavity's ball.
TEST_F(Writing, LooplessSphereIsBoundedByItsSeamAndPoles) {
  Model model = read(models::cavity(folder()));
  for (Face& face : model.faces)
    if (face.surface.kind == SurfaceKind::Sphere) face.loops.clear();
  ASSERT_TRUE(writeStep(model, folder() / "copy.step").ok);
  const Measures m = measure(readPlainly(folder() / "copy.step"));
  EXPECT_EQ(m.validSolids, 1);
  EXPECT_NEAR(m.volume, 8000 - 4.0 / 3 * pi * 125, 1e-6);
}

// The uncertainty a file states, in its own length unit.
double statedUncertainty(const std::filesystem::path& file) {
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  std::smatch found;
  if (!std::regex_search(text, found, std::regex(R"(UNCERTAINTY_MEASURE_WITH_UNIT\(LENGTH_MEASURE\(([-+0-9.Ee]+)\))")))
    return 0;
  return std::stod(found[1]);
}

// The cavity with its ball cut along a meridian into two faces that meet at the poles, written plainly.
std::filesystem::path cavityOfTwoLunes(const std::filesystem::path& folder) {
  ShapeUpgrade_ShapeDivideClosed divide(readPlainly(models::cavity(folder)));
  divide.SetNbSplitPoints(1);
  divide.Perform();
  STEPControl_Writer writer;
  writer.Transfer(divide.Result(), STEPControl_AsIs);
  writer.Write((folder / "lunes.step").c_str());
  return folder / "lunes.step";
}

// A sewn solid whose faces were a little apart: one half of the ball moved off the edges and poles it shares with
// the other, which now hold only within their tolerance. STEP keeps no tolerance per edge or vertex, so the file
// must state at least the largest as its uncertainty, and reading it must still give the solid.
TEST_F(Writing, TolerantEdgesOffAPoleHoldWithinTheFilesUncertainty) {
  Model model = read(cavityOfTwoLunes(folder()));
  constexpr double shift = 0.003, tolerance = 0.004;
  std::vector<Face*> lunes;
  for (Face& face : model.faces)
    if (face.surface.kind == SurfaceKind::Sphere) lunes.push_back(&face);
  ASSERT_EQ(lunes.size(), 2u);
  lunes[0]->surface.origin.x += shift;
  for (Id loop : lunes[0]->loops)
    for (Id coedge : model.loop(loop).coedges) {
      Edge& edge = model.edges[model.coedge(coedge).edge - 1];
      edge.tolerance = tolerance;
      model.vertices[edge.start - 1].tolerance = model.vertices[edge.end - 1].tolerance = tolerance;
    }
  ASSERT_TRUE(writeStep(model, folder() / "copy.step").ok);
  EXPECT_GE(statedUncertainty(folder() / "copy.step"), tolerance);
  const Measures m = measure(readPlainly(folder() / "copy.step"));
  EXPECT_EQ(m.validSolids, 1);
  EXPECT_NEAR(m.volume, 8000 - 4.0 / 3 * pi * 125, 4 * pi * 25 * shift);
}

TEST_F(Writing, PointsComeBackAsAPointBody) {
  Model model;
  const Id a = Model::add(model.vertices, Vertex{{1, 2, 3}});
  const Id b = Model::add(model.vertices, Vertex{{4, 5, 6}});
  const Id body = Model::add(model.bodies, Body{.kind = BodyKind::Point, .points = {a, b}});
  model.roots.push_back({Model::add(model.definitions, Definition{.name = "points", .bodies = {body}}), {}, {}, {}});
  const Outcome outcome = writeStep(model, folder() / "points.step");
  ASSERT_TRUE(outcome.ok) << outcome.message;
  const Model copy = read(folder() / "points.step");
  ASSERT_EQ(copy.bodies.size(), 1u);
  EXPECT_EQ(copy.body(1).kind, BodyKind::Point);
  ASSERT_EQ(copy.body(1).points.size(), 2u);
  EXPECT_NEAR(copy.vertex(copy.body(1).points[1]).point.z, 6, 1e-12);
}

TEST_F(Writing, MirroredInstanceBecomesAValidMirroredCopy) {
  Model model = read(models::cube(folder()));
  const Id cube = model.roots[0].definition;
  Placement mirror;
  mirror.x = {-1, 0, 0};
  mirror.translation = {100, 0, 0};
  ASSERT_TRUE(mirror.mirrored());
  const Id assembly = Model::add(model.definitions, Definition{.name = "pair"});
  model.definition(assembly).components = {{cube, {}, "left", {}}, {cube, mirror, "right", {}}};
  model.roots = {{assembly, {}, {}, {}}};
  const Outcome outcome = writeStep(model, folder() / "pair.step");
  ASSERT_TRUE(outcome.ok) << outcome.message;

  const TopoDS_Shape pair = readPlainly(folder() / "pair.step");
  const Measures m = measure(pair);
  EXPECT_EQ(m.validSolids, 2);
  EXPECT_NEAR(m.volume, 2 * 6000, 1e-6);
  Bnd_Box box;
  BRepBndLib::AddOptimal(pair, box, false);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(x0, 0, 1e-6);
  EXPECT_NEAR(x1, 100, 1e-6);
  const Model copy = read(folder() / "pair.step");
  for (const Instance& instance : copy.definition(copy.roots.at(0).definition).components)
    EXPECT_EQ(copy.definition(instance.definition).name, "cube");
}

TEST_F(Writing, ModelInInchesIsWrittenInTheUnitAskedFor) {
  const Model model = read(models::inchCube(folder()));
  ASSERT_TRUE(writeStep(model, folder() / "mm.step").ok);
  ASSERT_TRUE(writeStep(model, folder() / "in.step", {.unit = {"inch", 25.4}}).ok);
  EXPECT_NEAR(measure(readPlainly(folder() / "mm.step")).volume, 6 * std::pow(25.4, 3), 1e-6);
  const Model mm = read(folder() / "mm.step"), in = read(folder() / "in.step");
  EXPECT_EQ(mm.unit.name, "millimetre");
  EXPECT_EQ(in.unit.name, "inch");
  EXPECT_NEAR(mm.vertices.back().point.z + in.vertices.back().point.z, 76.2 + 3, 1e-9);
}

std::string contents(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

TEST_F(Writing, FailureLeavesAnEarlierFileWholeAndNoStrayFile) {
  const std::filesystem::path target = folder() / "out.step";
  std::ofstream(target) << "earlier";
  const Model empty;
  Model dangling = read(models::cube(folder()));
  std::filesystem::remove(folder() / "cube.step");
  dangling.roots[0].definition = 99;
  for (const Model* model : std::initializer_list<const Model*>{&empty, &dangling}) {
    const Outcome outcome = writeStep(*model, target);
    EXPECT_FALSE(outcome.ok);
    EXPECT_THAT(outcome.message, ::testing::HasSubstr("out.step"));
    EXPECT_EQ(contents(target), "earlier");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1);
  }
  EXPECT_FALSE(writeStep(read(models::cube(folder())), folder() / "absent" / "out.step").ok);
  EXPECT_FALSE(std::filesystem::exists(folder() / "absent"));
}

// The file written is readable as any new file would be, and one written over keeps its permissions.
TEST_F(Writing, WrittenFileTakesTheUsualPermissions) {
  namespace fs = std::filesystem;
  const Model model = read(models::cube(folder()));
  const mode_t mask = ::umask(022);
  const fs::path fresh = folder() / "fresh.step", replaced = folder() / "replaced.step";
  std::ofstream(replaced) << "earlier";
  fs::permissions(replaced, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const bool written = writeStep(model, fresh).ok && writeStep(model, replaced).ok;
  ::umask(mask);
  ASSERT_TRUE(written);
  EXPECT_EQ(fs::status(fresh).permissions(), fs::perms(0644));
  EXPECT_EQ(fs::status(replaced).permissions(), fs::perms(0640));
}

// A full disk is a file-size limit in a child process; the write must fail there and leave the earlier file.
TEST_F(Writing, FullDiskFailsAndLeavesTheEarlierFile) {
  const Model model = read(models::bracket(folder() / "bracket.step"));
  const std::filesystem::path target = folder() / "out.step";
  std::ofstream(target) << "earlier";
  const pid_t child = fork();
  if (child == 0) {
    const rlimit small{512, 512};
    setrlimit(RLIMIT_FSIZE, &small);
    signal(SIGXFSZ, SIG_IGN);
    _exit(writeStep(model, target).ok ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_EQ(contents(target), "earlier");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 2) << "the model and the earlier file";
}

}  // namespace
}  // namespace step::testing

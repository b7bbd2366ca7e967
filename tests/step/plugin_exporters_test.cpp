/*
 * Checks the B-rep exporter by collecting the topology it hands out for STEP models and holding
 * that against known counts, the exporter's own answers to upward questions and the model's
 * geometry. The tests load a model, take the B-rep exporter from its reader and, where they need
 * coordinates, ask that exporter for its geometry exporter. One walk goes from the bodies down to
 * the vertices; several tests then put further questions about the identifiers it gathered. The
 * parameterised tests share a fixture that does the loading, while the others load their models in
 * the test body.
 */
#include <gmock/gmock.h>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "occ/occ_geometry.h"
#include "plugin/identifiers.h"
#include "plugin_test.h"
#include "reader/step_brep_exporter.h"
#include "step_test.h"
#include "support/models/models.h"
#include "writer/geometry_reader.h"
#include "zorqattributeexporter.h"
#include "zorqbrepexporterutils.h"
#include "zorqdefaultbrepimporter.h"

namespace step::testing {
namespace {

using MakeModel = std::filesystem::path (*)(const std::filesystem::path&);

// Every entity the exporter hands out below its bodies, each kind by entity field.
struct Walk {
  // Vectors keep one entry for each time an identifier is handed out, so a repeated face or loop
  // shows in the size.
  std::vector<ZORQIdentifier> bodies, shells, faces, loops, coedges;
  // Neighbouring coedges lead to the same edge and vertices again, hence sets: the cube's 24
  // coedges come down to 12 edges and 8 vertices.
  std::set<void*> edges, vertices, entities;
  std::map<void*, ZORQIdentifier> loopOf, faceOf;  // of a coedge, of a loop
  // Lumps are only counted. Neither they nor volumes enter entities, so the uniqueness check does
  // not cover them.
  std::size_t lumps = 0;
};

// Errors are recorded with EXPECT because ASSERT needs a function returning void; after a failure
// the walk goes on with what it has. Each children call pairs a query for the count with one for
// the item at an index.
Walk walk(ZORQBRepExporter& x) {
  Walk w;
  w.bodies = children([&](int& n) { return x.GetNumberOfBodies(n); },
                      [&](int i, ZORQIdentifier& c) { return x.GetBodyAt(i, c); });
  for (const ZORQIdentifier& body : w.bodies) {
    // A shell is reached straight from the body or through lump and volume: the sheet has a shell
    // but no lump. Both roads feed one list, so a shell given on both would be counted twice and
    // miss the expected number.
    auto shells = children([&](int& n) { return x.GetNumberOfShellsFromBody(body, n); },
                           [&](int i, ZORQIdentifier& c) { return x.GetShellFromBodyAt(body, i, c); });
    auto lumps = children([&](int& n) { return x.GetNumberOfLumpsFromBody(body, n); },
                          [&](int i, ZORQIdentifier& c) { return x.GetLumpFromBodyAt(body, i, c); });
    w.lumps += lumps.size();
    for (const ZORQIdentifier& lump : lumps) {
      auto volumes = children([&](int& n) { return x.GetNumberOfVolumesFromLump(lump, n); },
                              [&](int i, ZORQIdentifier& c) { return x.GetVolumeFromLumpAt(lump, i, c); });
      // The cavity model counts 1 lump but 2 shells, so its void has to come as a further shell
      // and not as a second volume.
      EXPECT_EQ(volumes.size(), 1u);
      for (const ZORQIdentifier& volume : volumes) {
        auto more = children([&](int& n) { return x.GetNumberOfShellsFromVolume(volume, n); },
                             [&](int i, ZORQIdentifier& c) { return x.GetShellFromVolumeAt(volume, i, c); });
        shells.insert(shells.end(), more.begin(), more.end());
      }
    }
    w.shells.insert(w.shells.end(), shells.begin(), shells.end());
  }
  for (const ZORQIdentifier& shell : w.shells)
    for (const ZORQIdentifier& face :
         children([&](int&n) { return x.GetNumberOfFacesFromShell(shell, n); },
                  [&](int i, ZORQIdentifier&c) { return x.GetFaceFromShellAt(shell, i, c); })) {
      w.faces.push_back(face);
      for (const ZORQIdentifier& loop :
           children([&](int&n) { return x.GetNumberOfLoopsFromFace(face, n); },
                    [&](int i, ZORQIdentifier&c) { return x.GetLoopFromFaceAt(face, i, c); })) {
        w.loops.push_back(loop);
        // Keeps the face this loop was reached from, to compare later with the exporter's answer
        // when asked for the loop's face.
        w.faceOf[loop.GetEntity()] = face;
        for (const ZORQIdentifier& coedge :
             children([&](int&n) { return x.GetNumberOfCoedgesFromLoop(loop, n); },
                      [&](int i, ZORQIdentifier&c) { return x.GetCoedgeFromLoopAt(loop, i, c); })) {
          w.coedges.push_back(coedge);
          w.loopOf[coedge.GetEntity()] = loop;
          ZORQIdentifier edge, start, end;
          EXPECT_EQ(x.GetEdgeFromCoedge(coedge, edge), ZORIResult::Success);
          w.edges.insert(edge.GetEntity());
          // The results go unchecked because a ring edge has no vertices; start and end then stay
          // invalid and are left out below.
          x.GetEdgeStartVertex(edge, start);
          x.GetEdgeEndVertex(edge, end);
          for (const ZORQIdentifier& v : {start, end})
            if (v.IsValid()) w.vertices.insert(v.GetEntity());
        }
      }
    }
  // Pools the kinds in one set: an address shared by two kinds, or repeated within a list, leaves
  // the pool smaller than the sum of the separate sizes.
  for (const auto* list : {&w.bodies, &w.shells, &w.faces, &w.loops, &w.coedges})
    for (const ZORQIdentifier& id : *list) w.entities.insert(id.GetEntity());
  w.entities.insert(w.edges.begin(), w.edges.end());
  w.entities.insert(w.vertices.begin(), w.vertices.end());
  return w;
}

// Takes two steps, from vertex to point identifier and from there to coordinates. A failure is
// recorded but does not stop the caller, which still gets a point to go on with.
gp_Pnt pointOf(ZORQGeometryExporter& geometry, ZORQBRepExporter& x, const ZORQIdentifier& vertex) {
  ZORQIdentifier point;
  EXPECT_EQ(x.GetVertexPoint(vertex, point), ZORIResult::Success);
  double p[3] = {};
  EXPECT_EQ(geometry.GetCartesianPointData(point, p), ZORIResult::Success);
  return {p[0], p[1], p[2]};
}

// Expected figures for one model, filled in by position, so the order of the fields must match the
// rows of the instantiation below. The genus and the number of boundaries are not asked of the
// exporter; they only enter the Euler sum.
struct Counts {
  const char* name;
  MakeModel make;
  std::size_t bodies, lumps, shells, faces, loops, edges, vertices;
  int genus, boundaries;
};

class ExportedModel : public Scratch, public ::testing::WithParamInterface<Counts> {
 protected:
  // The base set-up comes first because folder() is used right after it. GoogleTest skips the test
  // body when an ASSERT fails here, so the tests can use brep_ and geometry_ without checking them
  // again.
  void SetUp() override {
    Scratch::SetUp();
    reader_.emplace(GetParam().make(folder()));
    ASSERT_TRUE(reader_->loaded());
    brep_ = reader_->exporter<ZORQBRepExporter>(ZORQRepType::BRep);
    ASSERT_TRUE(brep_.IsValid());
    ASSERT_EQ(brep_->GetGeometryExporter(geometry_), ZORIResult::Success);
  }
  // Optional because the model is only made in SetUp. Being declared before brep_, the reader is
  // destroyed after the exporter's handle.
  std::optional<LoadedReader> reader_;
  ZORQReferenceHandleOf<ZORQBRepExporter> brep_;
  // Filled in by the B-rep exporter; nothing here deletes it.
  ZORQGeometryExporter* geometry_ = nullptr;
};

// Euler-Poincaré over the distinct entities handed out: an edge or vertex given twice under two identifiers, or a
// seam split in two, breaks it.
TEST_P(ExportedModel, DistinctEntitiesMatchTheModelAndObeyEuler) {
  const Walk w = walk(*brep_);
  const Counts& c = GetParam();
  EXPECT_EQ(w.bodies.size(), c.bodies);
  EXPECT_EQ(w.lumps, c.lumps);
  EXPECT_EQ(w.shells.size(), c.shells);
  EXPECT_EQ(w.faces.size(), c.faces);
  EXPECT_EQ(w.loops.size(), c.loops);
  EXPECT_EQ(w.edges.size(), c.edges);
  EXPECT_EQ(w.vertices.size(), c.vertices);
  // V - E + F - (L - F), where L - F counts the loops beyond one per face. The cube gives 8 - 12 +
  // 12 - 6 = 2, which is 2 * (1 - 0) - 0; the sheet gives 4 - 4 + 2 - 1 = 1, which is 2 * 1 - 1
  // for its one boundary. The casts matter: 8 - 12 in std::size_t would wrap around.
  const long euler = long(w.vertices.size()) - long(w.edges.size()) + 2 * long(w.faces.size()) - long(w.loops.size());
  EXPECT_EQ(euler, 2 * (long(w.shells.size()) - c.genus) - c.boundaries);
  // Identifiers are unique across kinds too, never null, and the same when asked again.
  const std::size_t all = w.bodies.size() + w.shells.size() + w.faces.size() + w.loops.size() + w.coedges.size() +
                          w.edges.size() + w.vertices.size();
  EXPECT_EQ(w.entities.size(), all);
  EXPECT_EQ(w.entities.count(nullptr), 0u);
  // Compares addresses, so an exporter that made new entities for each query would fail although
  // its counts were right.
  const Walk again = walk(*brep_);
  EXPECT_EQ(again.entities, w.entities);
}

// Head to tail through the framework's own reading of coedge vertices; each curve meets its vertices at its domain's
// ends; two-sided edges are partnered both ways with opposite senses, a seam's two coedges being different ones.
TEST_P(ExportedModel, CoedgesChainPartnersPairAndCurvesMeetTheirVertices) {
  const Walk w = walk(*brep_);
  ZORQDefaultBRepImporter framework(nullptr);
  plugin::GeometryReader curves(*geometry_);
  for (const ZORQIdentifier& loop : w.loops) {
    const auto coedges = children([&](int& n) { return brep_->GetNumberOfCoedgesFromLoop(loop, n); },
                                  [&](int i, ZORQIdentifier& c) { return brep_->GetCoedgeFromLoopAt(loop, i, c); });
    ZORQIdentifier face;
    EXPECT_EQ(brep_->GetFaceFromLoop(loop, face), ZORIResult::Success);
    EXPECT_EQ(face, w.faceOf.at(loop.GetEntity()));
    // The modulo closes the chain by comparing the last coedge with the first. In a loop of one
    // coedge, (0 + 1) % 1 is 0, so the coedge has to end where it starts itself.
    for (std::size_t i = 0; i < coedges.size(); ++i) {
      ZORQIdentifier end, nextStart, owner;
      framework.GetCoedgeEndVertex(brep_.get(), coedges[i], end);
      framework.GetCoedgeStartVertex(brep_.get(), coedges[(i + 1) % coedges.size()], nextStart);
      EXPECT_EQ(end, nextStart);
      EXPECT_EQ(brep_->GetLoopFromCoedge(coedges[i], owner), ZORIResult::Success);
      EXPECT_EQ(owner, loop);
    }
  }
  for (const ZORQIdentifier& coedge : w.coedges) {
    ZORQIdentifier partner, back, edge, partnerEdge;
    ASSERT_EQ(brep_->GetCoedgePartner(coedge, partner), ZORIResult::Success);
    brep_->GetEdgeFromCoedge(coedge, edge);
    int uses = 0;
    brep_->GetNumberOfCoedgesFromEdge(edge, uses);
    // Only an edge used exactly twice has partners. A sheet's border edge is used once, and its
    // coedge must answer successfully but with an invalid partner. A seam is used twice by the
    // same face and goes on to the checks below.
    if (uses != 2) {
      EXPECT_FALSE(partner.IsValid());
      continue;
    }
    EXPECT_NE(partner, coedge);
    brep_->GetCoedgePartner(partner, back);
    EXPECT_EQ(back, coedge);
    brep_->GetEdgeFromCoedge(partner, partnerEdge);
    EXPECT_EQ(partnerEdge, edge);
    // Both start out equal, so queries that left them alone would fail the comparison instead of
    // passing it.
    bool mine = true, theirs = true;
    brep_->GetCoedgeEdgeOrientation(coedge, mine);
    brep_->GetCoedgeEdgeOrientation(partner, theirs);
    EXPECT_NE(mine, theirs);
    // A coedge's domain runs with it: the edge's, negated against the edge.
    double along[2] = {}, against[2] = {};
    // Sorts the pair by sense, so the checks read the same from whichever side it is reached. With
    // an edge domain of [2, 5], along is {2, 5} and against is {-5, -2}: the ends swap as well as
    // change sign, which keeps both intervals ascending.
    brep_->GetCoedgeDomain(mine ? coedge : partner, along);
    brep_->GetCoedgeDomain(mine ? partner : coedge, against);
    EXPECT_EQ(along[0], -against[1]);
    EXPECT_EQ(along[1], -against[0]);
    EXPECT_LT(along[0], along[1]);
  }
  for (void* entity : w.edges) {
    // Only the entity pointer is filled in, so the exporter has to answer from that alone.
    const ZORQIdentifier edge(entity, nullptr, nullptr, nullptr);  // as an importer may hand it back
    ZORQIdentifier curve, start, end;
    double domain[2] = {};
    bool sense = false;
    ASSERT_EQ(brep_->GetEdgeCurve(edge, curve), ZORIResult::Success);
    brep_->GetEdgeDomain(edge, domain);
    brep_->GetEdgeCurveOrientation(edge, sense);
    brep_->GetEdgeStartVertex(edge, start);
    brep_->GetEdgeEndVertex(edge, end);
    EXPECT_LT(domain[0], domain[1]);
    // The curve is read through the writer's own reader, so this also covers what the writer would
    // make of it.
    const std::optional<plugin::ReadCurve> read = curves.curve(curve);
    ASSERT_TRUE(read);
    const Handle(Geom_Curve) geom = geomCurve(read->curve);
    // An edge that runs against its curve finds its parameter t at -t on the curve. For a domain
    // of [2, 5] with sense false, the edge starts at the curve's -2 and ends at its -5.
    const gp_Pnt first = geom->Value(sense ? domain[0] : -domain[0]);
    const gp_Pnt last = geom->Value(sense ? domain[1] : -domain[1]);
    // Without vertices there is no point to compare with, so the curve has to close on itself over
    // the edge's domain.
    if (!start.IsValid()) {
      EXPECT_LT(first.Distance(last), 1e-7);  // a ring
      continue;
    }
    EXPECT_LT(first.Distance(pointOf(*geometry_, *brep_, start)), 1e-6);
    EXPECT_LT(last.Distance(pointOf(*geometry_, *brep_, end)), 1e-6);
    // Asks the way back up: the edges listed around the start vertex must include the one that led
    // there.
    int around = 0;
    brep_->GetNumberOfEdgesFromVertex(start, around);
    std::set<void*> edgesAround;
    for (int i = 0; i < around; ++i) {
      ZORQIdentifier e;
      brep_->GetEdgeFromVertexAt(start, i, e);
      edgesAround.insert(e.GetEntity());
    }
    EXPECT_TRUE(edgesAround.count(entity));
  }
}

// After the name and maker come bodies, lumps, shells, faces, loops, edges, vertices, genus and
// boundaries. A change to a model means counting again, and the figures must still satisfy the
// Euler sum: kinds gives 27 - 38 + 54 - 29 = 14, which is 2 * (9 - 2). GoogleTest uses the names
// in the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Models, ExportedModel,
                         ::testing::Values(Counts{"cube", models::cube, 1, 1, 1, 6, 6, 12, 8, 0, 0},
                                           Counts{"cylinder", models::cylinder, 1, 1, 1, 3, 3, 3, 2, 0, 0},
                                           Counts{"cavity", models::cavity, 1, 1, 2, 7, 7, 13, 10, 0, 0},
                                           Counts{"sheet", models::sheet, 1, 0, 1, 1, 1, 4, 4, 0, 1},
                                           Counts{"kinds", models::kinds, 9, 9, 9, 27, 29, 38, 27, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The normal out of the material points away from the cube's centre, and into the cavity's sphere.
TEST_F(Scratch, FaceSensesPointOutOfTheMaterial) {
  for (MakeModel make : {models::cube, models::cavity}) {
    LoadedReader reader(make(folder()));
    ASSERT_TRUE(reader.loaded());
    auto brep = reader.exporter<ZORQBRepExporter>(ZORQRepType::BRep);
    ZORQGeometryExporter* geometry = nullptr;
    brep->GetGeometryExporter(geometry);
    const Walk w = walk(*brep);
    // Picks the centre by comparing function pointers; a third model in the list would silently
    // get the cavity's centre.
    const gp_Pnt centre = make == models::cube ? gp_Pnt(5, 10, 15) : gp_Pnt(10, 10, 10);
    for (const ZORQIdentifier& face : w.faces) {
      ZORQIdentifier surface;
      ZORQSurfaceType type = ZORQSurfaceTypeUnknown;
      bool sense = false;
      brep->GetFaceSurface(face, surface);
      geometry->GetSurfaceType(surface, type);
      // Success is asserted because sense starts as false, which is also the right answer for the
      // void; a failed query must not pass for it.
      ASSERT_EQ(brep->GetFaceSurfaceOrientation(face, sense), ZORIResult::Success);
      double location[3] = {}, x[3] = {}, normal[3] = {}, radius = 0;
      if (type == ZORQSurfaceTypePlane) {
        geometry->GetPlanarSurfaceData(surface, location, x, normal);
        // Turns the surface's normal where the face runs against it. For a centre of (10, 10, 10)
        // and a plane through the origin with normal (0, 0, 1), the dot product is -10 with sense
        // true and 10 with false, so only false passes. Where on the plane the location lies makes
        // no difference to the product.
        const gp_Vec out = gp_Vec(normal[0], normal[1], normal[2]) * (sense ? 1 : -1);
        // The plane's location lies on the face's plane; the centre lies behind it.
        EXPECT_GT(out.Dot(gp_Vec(centre, gp_Pnt(location[0], location[1], location[2]))), 0);
      } else {
        // Planes and spheres are the only kinds these two models may have; a face of another kind
        // ends the test.
        ASSERT_EQ(type, ZORQSurfaceTypeSphere);
        geometry->GetSphericalSurfaceData(surface, radius, location, x, normal);
        EXPECT_FALSE(sense);  // a void: out of the material is towards the centre
        EXPECT_NEAR(radius, 5, 1e-9);
      }
    }
  }
}

// Wires run edge after edge in each edge's own direction; acorn-free, lump-free, shell-free.
TEST_F(Scratch, WireEdgesRunHeadToTailInTheirOwnDirection) {
  LoadedReader reader(models::wire(folder()));
  ASSERT_TRUE(reader.loaded());
  auto brep = reader.exporter<ZORQBRepExporter>(ZORQRepType::BRep);
  ZORQIdentifier body;
  ASSERT_EQ(brep->GetBodyAt(0, body), ZORIResult::Success);
  EXPECT_TRUE(brep->IsWireBody(body));
  const auto wires = children([&](int& n) { return brep->GetNumberOfWiresFromBody(body, n); },
                              [&](int i, ZORQIdentifier& c) { return brep->GetWireFromBodyAt(body, i, c); });
  // Asserted because wires[0] is used next and would not exist in an empty list.
  ASSERT_EQ(wires.size(), 1u);
  const auto edges = children([&](int& n) { return brep->GetNumberOfEdgesFromWire(wires[0], n); },
                              [&](int i, ZORQIdentifier& c) { return brep->GetEdgeFromWireAt(wires[0], i, c); });
  ASSERT_EQ(edges.size(), 3u);
  // Stops before the last edge, so the wire may be open: its end is not compared with its start.
  // Writing i + 1 on the left avoids subtracting from an unsigned size.
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    ZORQIdentifier end, start;
    brep->GetEdgeEndVertex(edges[i], end);
    brep->GetEdgeStartVertex(edges[i + 1], start);
    EXPECT_EQ(end, start);
  }
  // Starting at -1 keeps an unanswered query from counting as none: one left alone beside a 0
  // gives -1, and two give -2.
  int lumps = -1, shells = -1;
  brep->GetNumberOfLumpsFromBody(body, lumps);
  brep->GetNumberOfShellsFromBody(body, shells);
  EXPECT_EQ(lumps + shells, 0);
}

// Points come as one acorn of vertices with their points.
TEST_F(Scratch, PointsComeAsOneAcorn) {
  LoadedReader reader(models::points(folder()));
  ASSERT_TRUE(reader.loaded());
  auto brep = reader.exporter<ZORQBRepExporter>(ZORQRepType::BRep);
  ZORQGeometryExporter* geometry = nullptr;
  brep->GetGeometryExporter(geometry);
  ZORQIdentifier body;
  ASSERT_EQ(brep->GetBodyAt(0, body), ZORIResult::Success);
  EXPECT_TRUE(brep->IsVertexBody(body));
  const auto acorns = children([&](int& n) { return brep->GetNumberOfAcornsFromBody(body, n); },
                               [&](int i, ZORQIdentifier& c) { return brep->GetAcornFromBodyAt(body, i, c); });
  ASSERT_EQ(acorns.size(), 1u);
  // A set makes the check independent of the order in which vertices arrive. The x values are
  // compared exactly, so they have to come through unrounded.
  std::set<double> xs;
  for (const ZORQIdentifier& vertex :
       children([&](int&n) { return brep->GetNumberOfVerticesFromAcorn(acorns[0], n); },
                [&](int i, ZORQIdentifier&c) { return brep->GetVertexFromAcornAt(acorns[0], i, c); })) {
    const gp_Pnt p = pointOf(*geometry, *brep, vertex);
    // Ties y to x: the points with x 1 and 4 must have y 2 and 5, so coordinates mixed up between
    // points would show.
    EXPECT_NEAR(p.Y() - p.X(), 1, 1e-12);
    xs.insert(p.X());
  }
  EXPECT_EQ(xs, (std::set<double>{1, 4}));
}

// A question about an entity of another kind, or of none, fails and leaves what the caller preset.
TEST_F(Scratch, FailedQueriesLeaveTheirOutArgumentsAlone) {
  LoadedReader reader(models::cube(folder()));
  ASSERT_TRUE(reader.loaded());
  auto brep = reader.exporter<ZORQBRepExporter>(ZORQRepType::BRep);
  ZORQGeometryExporter* geometry = nullptr;
  brep->GetGeometryExporter(geometry);
  const Walk w = walk(*brep);
  const ZORQIdentifier face = w.faces[0], coedge = w.coedges[0], none;
  // An address that belongs to no entity. It serves both as a wrong question and as the preset
  // answer, and the exporter has to turn it down without reading what it points to.
  const ZORQIdentifier preset(reinterpret_cast<void*>(0x1234), nullptr, nullptr, nullptr);
  for (const ZORQIdentifier& wrong : {face, none, preset}) {
    // Presets are made anew for each wrong identifier, with values unlike the usual defaults, so
    // an argument reset to zero or false is noticed too.
    ZORQIdentifier out = preset;
    int n = 77;
    bool flag = true;
    double range[2] = {7, 8}, xyz[3] = {7, 8, 9};
    EXPECT_NE(brep->GetEdgeStartVertex(wrong, out), ZORIResult::Success);
    EXPECT_NE(brep->GetEdgeFromCoedge(wrong, out), ZORIResult::Success);
    EXPECT_NE(brep->GetNumberOfCoedgesFromLoop(wrong, n), ZORIResult::Success);
    EXPECT_NE(brep->GetCoedgeEdgeOrientation(wrong, flag), ZORIResult::Success);
    EXPECT_NE(brep->GetCoedgeDomain(wrong, range), ZORIResult::Success);
    EXPECT_NE(geometry->GetCartesianPointData(wrong, xyz), ZORIResult::Success);
    EXPECT_EQ(out, preset);
    EXPECT_EQ(n, 77);
    EXPECT_TRUE(flag);
    EXPECT_EQ(range[0], 7);
    EXPECT_EQ(xyz[2], 9);
  }
  // Planes take no parameter curve: the coedge has none to give.
  ZORQIdentifier pcurve = preset;
  EXPECT_NE(brep->GetCoedgePCurve(coedge, pcurve), ZORIResult::Success);
  EXPECT_EQ(pcurve, preset);
}

// Read back through the writer's reading of a geometry exporter, every surface and curve evaluates as the model's
// own, after the exporter was told it may release them, too.
TEST_F(Scratch, GeometryRoundTripsThroughTheGeometryExporter) {
  for (MakeModel make : {models::kinds, models::acrossSeams, models::sheet}) {
    LoadedReader reader(make(folder()));
    ASSERT_TRUE(reader.loaded());
    auto brep = reader.exporter<ZORQBRepExporter>(ZORQRepType::BRep);
    ZORQGeometryExporter* geometry = nullptr;
    brep->GetGeometryExporter(geometry);
    const Model& model = reader.document().GetModel();
    plugin::GeometryReader back(*geometry);
    const Walk w = walk(*brep);
    // Has to stay ahead of the reading below; after it, the release would no longer be put to the
    // test.
    for (const ZORQIdentifier& face : w.faces) ZORQBRepExporterUtils::ReleaseGeometryOfFace(*brep, face, true);
    int pcurves = 0;
    for (const ZORQIdentifier& face : w.faces) {
      ZORQIdentifier surface;
      ASSERT_EQ(brep->GetFaceSurface(face, surface), ZORIResult::Success);
      const std::optional<plugin::ReadSurface> read = back.surface(surface);
      ASSERT_TRUE(read);
      EXPECT_FALSE(read->flipped);
      // The identifier carries the model's own number for the face, so the original is found by
      // identity and not by its place in the walk.
      const Face& original = model.face(Id(*plugin::numberOf(face, plugin::Kind::Face)));
      const Handle(Geom_Surface) is = geomSurface(read->surface), was = geomSurface(original.surface);
      // Samples inside the face's range: a u range of [0, 10] is tried at 1, 5 and 9. Both
      // surfaces are evaluated at the same u and v, so the parametrisation has to agree and not
      // just the shape.
      for (double fu : {0.1, 0.5, 0.9})
        for (double fv : {0.2, 0.7}) {
          const double u = original.uLow + fu * (original.uHigh - original.uLow);
          const double v = original.vLow + fv * (original.vHigh - original.vLow);
          EXPECT_LT(is->Value(u, v).Distance(was->Value(u, v)), 1e-9) << "surface kind " << int(original.surface.kind);
        }
    }
    for (const ZORQIdentifier& coedge : w.coedges) {
      ZORQIdentifier pcurve;
      // Coedges without a parameter curve, such as those on planes, are passed over.
      if (brep->GetCoedgePCurve(coedge, pcurve) != ZORIResult::Success) continue;
      const std::optional<ParameterCurve> p = back.pcurve(pcurve);
      ASSERT_TRUE(p);
      const ParameterCurve& expected = *model.coedge(Id(*plugin::numberOf(coedge, plugin::Kind::Coedge))).pcurve;
      // Knots must match exactly, while the points are compared by number only.
      EXPECT_EQ(p->knots, expected.knots);
      EXPECT_EQ(p->points.size(), expected.points.size());
      ++pcurves;
    }
    // Makes sure the loop above compared something: without this, a sheet that gave no parameter
    // curves would pass.
    if (make == models::sheet) {
      EXPECT_GT(pcurves, 0);
    }
  }
}

// A turned surface, alone or under an offset, spans its profile's range first: the range the profile is taken over.
TEST_F(Scratch, TurnedSurfacesSpanTheirProfilesFirst) {
  for (MakeModel make : {models::kinds, models::acrossSeams}) {
    LoadedReader reader(make(folder()));
    ASSERT_TRUE(reader.loaded());
    auto brep = reader.exporter<ZORQBRepExporter>(ZORQRepType::BRep);
    ZORQGeometryExporter* geometry = nullptr;
    brep->GetGeometryExporter(geometry);
    int turned = 0;
    // Looping over the data member directly keeps the whole temporary Walk alive until the loop
    // ends.
    for (const ZORQIdentifier& face : walk(*brep).faces) {
      ZORQIdentifier surface, base, profile;
      brep->GetFaceSurface(face, surface);
      double distance = 0;
      // Takes off one layer of offset, so a turned surface beneath it is tested like one standing
      // alone.
      if (geometry->GetOffsetSurfaceData(surface, distance, base) == ZORIResult::Success) surface = base;
      double point[3], axis[3], reference[3], u[2] = {}, v[2] = {}, low = 0, high = 0;
      if (geometry->GetRevolvedSurfaceData(surface, point, axis, reference, profile) != ZORIResult::Success) continue;
      ++turned;
      ASSERT_EQ(geometry->GetSurfaceSpan(surface, u, v), ZORIResult::Success);
      ASSERT_EQ(geometry->GetCurveDomain(profile, low, high), ZORIResult::Success);
      EXPECT_LT(u[0], u[1]);
      // With a profile over [0, 10] and a full turn, u has to stay within [0, 10] and v may span
      // at most about 6.283. Were the two swapped, v would span 10 and fail the last check.
      EXPECT_GE(u[0], low - 1e-9);
      EXPECT_LE(u[1], high + 1e-9);
      EXPECT_LE(v[1] - v[0], 2 * std::numbers::pi + 1e-9);  // the angle
    }
    // Faces that are not turned are skipped above, so a model without a single turned one must not
    // pass unnoticed.
    EXPECT_GT(turned, 0);
  }
}

}  // namespace
}  // namespace step::testing

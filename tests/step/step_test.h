// What the STEP layer's tests share: a scratch folder, and the model's geometry evaluated with Open CASCADE.
#pragma once

#include <gtest/gtest.h>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <filesystem>
#include <functional>
#include <string>

#include "occ/model.h"
#include "occ/occ_geometry.h"
#include "occ/step_reader.h"

namespace step::testing {

class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("step-test-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  const std::filesystem::path& folder() const { return folder_; }

  Model read(const std::filesystem::path& file) const {
    Model model;
    const Outcome outcome = readStep(file, model);
    EXPECT_TRUE(outcome.ok) << outcome.message;
    return model;
  }

 private:
  std::filesystem::path folder_;
};

// Open CASCADE's own reading of a file, as one shape: the independent answer.
inline TopoDS_Shape readPlainly(const std::filesystem::path& file) {
  STEPControl_Reader reader;
  if (reader.ReadFile(file.c_str()) != IFSelect_RetDone) return {};
  reader.TransferRoots();
  return reader.OneShape();
}

// What Open CASCADE measures of a shape, as the independent judge of a conversion.
struct Measures {
  int solids = 0, validSolids = 0, validShapes = 0;
  double volume = 0, area = 0, length = 0;
};

inline Measures measure(const TopoDS_Shape& shape) {
  Measures m;
  m.validShapes = !shape.IsNull() && BRepCheck_Analyzer(shape).IsValid();
  for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next()) {
    GProp_GProps mass;
    BRepGProp::VolumeProperties(it.Current(), mass, 1e-9);
    m.volume += mass.Mass();
    ++m.solids;
    m.validSolids += BRepCheck_Analyzer(it.Current()).IsValid();
  }
  GProp_GProps surface, lines;
  BRepGProp::SurfaceProperties(shape, surface);
  for (TopExp_Explorer it(shape, TopAbs_EDGE, TopAbs_FACE); it.More(); it.Next()) {
    GProp_GProps line;
    BRepGProp::LinearProperties(it.Current(), line);
    lines.Add(line);
  }
  m.area = surface.Mass();
  m.length = lines.Mass();
  return m;
}

inline gp_Pnt pointOf(const Model& model, Id vertex) { return point(model.vertex(vertex).point); }

// The edge's point and tangent at its own parameter, which runs against the curve when curveSense is false.
inline gp_Pnt edgePoint(const Edge& edge, double t, gp_Vec* tangent = nullptr) {
  const Handle(Geom_Curve) curve = geomCurve(*edge.curve);
  gp_Pnt p;
  gp_Vec d;
  curve->D1(edge.curveSense ? t : -t, p, d);
  if (tangent) *tangent = edge.curveSense ? d : -d;
  return p;
}

// Every coedge of every face of a body, with its face.
inline void forEachCoedge(const Model& model, const Body& body, const std::function<void(Id face, Id coedge)>& visit) {
  std::vector<Id> shells = body.shells;
  for (Id lump : body.lumps)
    for (Id shell : model.lump(lump).shells) shells.push_back(shell);
  for (Id shell : shells)
    for (Id face : model.shell(shell).faces)
      for (Id loop : model.face(face).loops)
        for (Id coedge : model.loop(loop).coedges) visit(face, coedge);
}

}  // namespace step::testing

/*
 * Builds small shapes of known dimensions with Open CASCADE, writes each model to a STEP file and
 * returns the file's path. Each public function makes its shape, puts it into a fresh XCAF
 * document through addPart and hands the document to write, directly or through single when there
 * is just one part. The functions keep no state of their own, but the STEP settings that write
 * changes belong to the whole process, so calls should run one at a time. A failed translation or
 * save ends in std::runtime_error.
 */
#include "support/models/models.h"

#include <APIHeaderSection_MakeHeader.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Elips.hxx>
#include <gp_Trsf.hxx>

#include <stdexcept>
#include <string>
#include <vector>

namespace models {
namespace {

using Document = Handle(TDocStd_Document);

// Set prepares the main label as the root of the XCAF structure, under which the shape, colour and
// layer tools keep their data. The storage format named here is not used for saving: the document
// lives in memory until write translates it to STEP.
Document newDocument() {
  Document document = new TDocStd_Document("XmlXCAF");
  XCAFDoc_DocumentTool::Set(document->Main());
  return document;
}

Handle(XCAFDoc_ShapeTool) shapes(const Document& document) { return XCAFDoc_DocumentTool::ShapeTool(document->Main()); }

Handle(XCAFDoc_ColorTool) colours(const Document& document) {
  return XCAFDoc_DocumentTool::ColorTool(document->Main());
}

std::filesystem::path write(const Document& document, const std::filesystem::path& file, const char* unit = "MM",
                            const char* description = nullptr) {
  // The translator reads its settings when the writer is made.
  STEPCAFControl_Controller::Init();
  // Init registers the write.step parameters, so it has to run first: SetCVal on an unregistered
  // name only returns false and changes nothing.
  Interface_Static::SetCVal("write.step.schema", "AP214IS");
  Interface_Static::SetCVal("write.step.unit", unit);
  // Declares that the document's coordinates are millimetres, whatever unit the file is written
  // in. With INCH the translator converts, so a length of 25.4 comes out as 1.
  XCAFDoc_DocumentTool::SetLengthUnit(document, 1, UnitsMethods_LengthUnit_Millimeter);
  STEPCAFControl_Writer writer;
  if (!writer.Transfer(document)) throw std::runtime_error("cannot translate " + file.string());
  // The header belongs to the writer's model, so its text must be set before Write puts the model
  // out. With null the translator's own description stays.
  if (description)
    APIHeaderSection_MakeHeader(writer.ChangeWriter().Model())
        .SetDescriptionValue(1, new TCollection_HAsciiString(description));
  if (writer.Write(file.c_str()) != IFSelect_RetDone) throw std::runtime_error("cannot write " + file.string());
  // Puts the global unit back for other STEP code in the process; write itself sets the unit anew
  // on each call.
  Interface_Static::SetCVal("write.step.unit", "MM");
  return file;
}

TDF_Label addPart(const Document& document, const TopoDS_Shape& shape, const char* name) {
  // False keeps a compound as a single part. With true, AddShape would turn a compound such as the
  // one from kinds into an assembly with a component for each member.
  const TDF_Label label = shapes(document)->AddShape(shape, false);
  TDataStd_Name::Set(label, name);
  return label;
}

std::filesystem::path single(const std::filesystem::path& file, const TopoDS_Shape& shape, const char* name) {
  Document document = newDocument();
  addPart(document, shape, name);
  return write(document, file);
}

TopoDS_Shape tiltedSplineSheet() {
  // Degree 1 along u, 2 along v, every point on the plane z = x / 2.
  TColgp_Array2OfPnt points(1, 2, 1, 3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) {
      // The poles lie at x = 0 and 10 and at y = 0, 13 and 20. The extra 3 on the middle row makes
      // y uneven along v, while z = x / 2 still holds at each pole and so on the whole surface.
      const double x = 10.0 * (i - 1), y = 20.0 * (j - 1) / 2 + (j == 2 ? 3.0 : 0.0);
      points(i, j) = gp_Pnt(x, y, x / 2);
    }
  TColStd_Array1OfReal uKnots(1, 2), vKnots(1, 2);
  uKnots(1) = vKnots(1) = 0;
  uKnots(2) = vKnots(2) = 1;
  TColStd_Array1OfInteger uMults(1, 2), vMults(1, 2);
  // Full multiplicity at both ends clamps the surface to its outer poles. The sums must equal
  // poles + degree + 1: 2 + 2 = 2 + 1 + 1 along u and 3 + 3 = 3 + 2 + 1 along v.
  uMults.Init(2);
  vMults.Init(3);
  Handle(Geom_BSplineSurface) surface = new Geom_BSplineSurface(points, uKnots, vKnots, uMults, vMults, 1, 2);
  return BRepBuilderAPI_MakeFace(surface, 1e-7).Face();
}

// Makes a planar face bounded by the edges. They must be given so that each one touches the wire
// built so far, and they must close. True accepts only a plane, so edges that do not lie in one
// make the conversion to a face throw.
TopoDS_Face faceOf(const std::vector<TopoDS_Edge>& edges) {
  BRepBuilderAPI_MakeWire wire;
  for (const TopoDS_Edge& edge : edges) wire.Add(edge);
  return BRepBuilderAPI_MakeFace(wire.Wire(), true);
}

// The curve approximates the points in their order, within the library's default tolerance, so
// inner points need not lie on it exactly. The array counts from 1, as Open CASCADE arrays here
// do.
Handle(Geom_BSplineCurve) splineThrough(std::initializer_list<gp_Pnt> points) {
  TColgp_Array1OfPnt array(1, static_cast<int>(points.size()));
  int i = 1;
  for (const gp_Pnt& p : points) array(i++) = p;
  return GeomAPI_PointsToBSpline(array).Curve();
}

// A profile in the xz plane between x = 1 and a spline bulging outwards, turned about z.
TopoDS_Shape turnedSpline(double angle = 2 * M_PI) {
  const Handle(Geom_BSplineCurve) bulge = splineThrough({{2, 0, 0}, {3.5, 0, 2}, {3, 0, 4}, {2, 0, 6}});
  // The chain runs from (1, 0, 0) along the bottom, up the bulge, back along the top and down the
  // line x = 1. That line keeps the profile off the axis, so the solid has a bore of radius 1. An
  // angle below a full turn also leaves two flat end faces.
  const TopoDS_Face profile =
      faceOf({BRepBuilderAPI_MakeEdge(gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0)), BRepBuilderAPI_MakeEdge(bulge),
              BRepBuilderAPI_MakeEdge(gp_Pnt(2, 0, 6), gp_Pnt(1, 0, 6)),
              BRepBuilderAPI_MakeEdge(gp_Pnt(1, 0, 6), gp_Pnt(1, 0, 0))});
  return BRepPrimAPI_MakeRevol(profile, gp::OZ(), angle);
}

// The ellipse has half axes 4 and 2. Being closed, its one edge is a whole wire, so the solid has
// a single side face between two flat ends.
TopoDS_Shape extrudedEllipse() {
  const gp_Elips ellipse(gp_Ax2(gp::Origin(), gp::DZ()), 4, 2);
  return BRepPrimAPI_MakePrism(faceOf({BRepBuilderAPI_MakeEdge(ellipse)}), gp_Vec(0, 0, 5));
}

TopoDS_Shape extrudedSpline() {
  // The arch ends at (8, 0, 0), where the straight edge takes over and closes the outline back to
  // the origin.
  const Handle(Geom_BSplineCurve) arch = splineThrough({{0, 0, 0}, {2, 3, 0}, {5, 4, 0}, {8, 0, 0}});
  return BRepPrimAPI_MakePrism(
      faceOf({BRepBuilderAPI_MakeEdge(arch), BRepBuilderAPI_MakeEdge(gp_Pnt(8, 0, 0), gp::Origin())}), gp_Vec(0, 0, 3));
}

TopoDS_Shape moved(const TopoDS_Shape& shape, double x) {
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(x, 0, 0));
  // True copies the geometry and moves the copy, so the result does not share curves and surfaces
  // with the argument and carries the shift in its coordinates rather than in a location.
  return BRepBuilderAPI_Transform(shape, shift, true).Shape();
}

}  // namespace

std::filesystem::path cube(const std::filesystem::path& folder) {
  Document document = newDocument();
  // The sides differ, so exchanged axes show up in the extents.
  const TDF_Label label = addPart(document, BRepPrimAPI_MakeBox(10, 20, 30).Shape(), "cube");
  colours(document)->SetColor(label, Quantity_Color(1, 0, 0, Quantity_TOC_RGB), XCAFDoc_ColorSurf);
  return write(document, folder / "cube.step");
}

std::filesystem::path inchCube(const std::filesystem::path& folder) {
  Document document = newDocument();
  // These are 1, 2 and 3 inches in millimetres, so the file holds whole numbers of its own unit.
  addPart(document, BRepPrimAPI_MakeBox(25.4, 50.8, 76.2).Shape(), "inch cube");
  return write(document, folder / "inch-cube.step", "INCH");
}

std::filesystem::path cylinder(const std::filesystem::path& folder) {
  return single(folder / "cylinder.step", BRepPrimAPI_MakeCylinder(5, 10).Shape(), "cylinder");
}

std::filesystem::path cavity(const std::filesystem::path& folder) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(20, 20, 20).Shape();
  // The ball reaches from 5 to 15 on each axis and so stays clear of the box's sides. Cutting it
  // out leaves a second, inner shell instead of an opening.
  const TopoDS_Shape ball = BRepPrimAPI_MakeSphere(gp_Pnt(10, 10, 10), 5).Shape();
  return single(folder / "cavity.step", BRepAlgoAPI_Cut(box, ball).Shape(), "cavity");
}

std::filesystem::path edgeTouchingBoxes(const std::filesystem::path& folder) {
  // The fuse shares the common edge between the two boxes; one shell of all their faces makes it an edge of four.
  const TopoDS_Shape fused = BRepAlgoAPI_Fuse(BRepPrimAPI_MakeBox(10, 10, 10).Shape(),
                                              BRepPrimAPI_MakeBox(gp_Pnt(10, 10, 0), 10, 10, 10).Shape())
                                 .Shape();
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  // The explorer gives each face with the orientation it has in its solid, so the outward sides
  // survive the move into the new shell.
  for (TopExp_Explorer it(fused, TopAbs_FACE); it.More(); it.Next()) builder.Add(shell, it.Current());
  // The builder does not work out whether the shell is closed, so the flag is set by hand.
  shell.Closed(true);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return single(folder / "edge-touching-boxes.step", solid, "edge-touching boxes");
}

std::filesystem::path freeParts(const std::filesystem::path& folder) {
  Document document = newDocument();
  addPart(document, BRepPrimAPI_MakeBox(10, 10, 10).Shape(), "left");
  // The cylinder covers x from 25 to 35, clear of the box, which ends at 10. Both parts stay at
  // the top level with no assembly above them.
  addPart(document, moved(BRepPrimAPI_MakeCylinder(5, 10).Shape(), 30), "right");
  return write(document, folder / "free-parts.step");
}

std::filesystem::path kinds(const std::filesystem::path& folder) {
  const TopoDS_Shape solids[] = {
      BRepPrimAPI_MakeCone(5, 2, 6).Shape(),
      BRepPrimAPI_MakeCone(4, 0, 6).Shape(),
      BRepPrimAPI_MakeTorus(6, 2).Shape(),
      turnedSpline(),
      turnedSpline(M_PI * 0.75),
      extrudedEllipse(),
      extrudedSpline(),
      BRepBuilderAPI_NurbsConvert(BRepPrimAPI_MakeCylinder(3, 4).Shape()).Shape(),
      BRepBuilderAPI_NurbsConvert(BRepPrimAPI_MakeSphere(3).Shape()).Shape(),
  };
  BRep_Builder builder;
  TopoDS_Compound all;
  builder.MakeCompound(all);
  double x = 0;
  // The step is added before the move, so the first solid stands at x = 20 and the ninth at 180.
  // The widest, the torus, reaches 8 to either side, so neighbours do not meet.
  for (const TopoDS_Shape& solid : solids) builder.Add(all, moved(solid, x += 20));
  return single(folder / "kinds.step", all, "kinds");
}

std::filesystem::path acrossSeams(const std::filesystem::path& folder) {
  const Handle(Geom_Surface) turned =
      new Geom_SurfaceOfRevolution(splineThrough({{2, 0, 0}, {3.5, 0, 2}, {3, 0, 4}, {2, 0, 6}}), gp::OZ());
  const Handle(Geom_Surface) surfaces[] = {
      new Geom_CylindricalSurface(gp::XOY(), 3),
      new Geom_ToroidalSurface(gp::XOY(), 6, 2),
      new Geom_SphericalSurface(gp::XOY(), 3),
      turned,
      new Geom_OffsetSurface(new Geom_SphericalSurface(gp::XOY(), 3), 1),
      new Geom_OffsetSurface(turned, 0.5),
  };
  // One v range per surface, matched by position: a height for the cylinder, angles in radians for
  // the torus and spheres, the curve's parameter for the turned ones. A new surface needs its
  // range at the same index and a higher loop bound.
  const double v[][2] = {{0, 4}, {-2, 2}, {-1, 1}, {0, 1}, {-1, 1}, {0.2, 0.8}};
  BRep_Builder builder;
  TopoDS_Compound all;
  builder.MakeCompound(all);
  double x = 0;
  for (int i = 0; i < 6; ++i) {
    // The u range runs from -45° to 90° and so crosses u = 0, where these periodic surfaces have
    // their seam. On the torus v from -2 to 2 crosses its other seam too.
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(surfaces[i], -M_PI / 4, M_PI / 2, v[i][0], v[i][1], 1e-7);
    builder.Add(all, moved(face, x += 20));
  }
  return single(folder / "across-seams.step", all, "across seams");
}

std::filesystem::path sheet(const std::filesystem::path& folder) {
  return single(folder / "sheet.step", tiltedSplineSheet(), "sheet");
}

// The middle line is stored against the wire's direction.
std::filesystem::path wire(const std::filesystem::path& folder) {
  // Neighbouring edges are built on the same vertex objects, which is what joins them, since the
  // builder below neither merges coincident ends nor checks the chain. No edge runs from d back to
  // a, so the wire is open.
  const TopoDS_Vertex a = BRepBuilderAPI_MakeVertex(gp_Pnt(0, 0, 0)), b = BRepBuilderAPI_MakeVertex(gp_Pnt(10, 0, 0));
  const TopoDS_Vertex c = BRepBuilderAPI_MakeVertex(gp_Pnt(10, 10, 0)), d = BRepBuilderAPI_MakeVertex(gp_Pnt(0, 10, 0));
  BRep_Builder builder;
  TopoDS_Wire wire;
  builder.MakeWire(wire);
  builder.Add(wire, BRepBuilderAPI_MakeEdge(a, b).Edge());
  // The edge is made from c to b and added reversed, so the wire still passes from b to c.
  builder.Add(wire, BRepBuilderAPI_MakeEdge(c, b).Edge().Reversed());
  builder.Add(wire, BRepBuilderAPI_MakeEdge(
                        GC_MakeArcOfCircle(gp_Pnt(10, 10, 0), gp_Pnt(5, 15, 0), gp_Pnt(0, 10, 0)).Value(), c, d)
                        .Edge());
  return single(folder / "wire.step", wire, "wire");
}

std::filesystem::path points(const std::filesystem::path& folder) {
  BRep_Builder builder;
  TopoDS_Compound points;
  builder.MakeCompound(points);
  builder.Add(points, BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Vertex());
  builder.Add(points, BRepBuilderAPI_MakeVertex(gp_Pnt(4, 5, 6)).Vertex());
  return single(folder / "points.step", points, "points");
}

std::filesystem::path bracket(const std::filesystem::path& file) {
  Document document = newDocument();
  // The cutting cylinder runs from z = -1 to 6, past both faces of the 5 thick plate, so the hole
  // goes right through and no cylinder end coincides with a plate face.
  const TopoDS_Shape plate =
      BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(60, 30, 5).Shape(),
                      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(15, 15, -1), gp::DZ()), 4, 7).Shape())
          .Shape();
  const TDF_Label plateLabel = addPart(document, plate, "plate");
  colours(document)->SetColor(plateLabel, Quantity_Color(0.2, 0.3, 0.8, Quantity_TOC_RGB), XCAFDoc_ColorSurf);
  for (TopExp_Explorer it(plate, TopAbs_FACE); it.More(); it.Next()) {
    const BRepAdaptor_Surface surface(TopoDS::Face(it.Current()));
    // The type is tested first because Plane() throws for the wall of the hole. The top is then
    // found by the z of the plane's stored origin, compared exactly, so the 5 must follow the
    // plate's thickness.
    if (surface.GetType() == GeomAbs_Plane && surface.Plane().Location().Z() == 5) {
      // The face comes from the very shape stored under plateLabel, as AddSubShape needs. Its own
      // label lets yellow stand over the plate's blue on this face alone.
      const TDF_Label top = shapes(document)->AddSubShape(plateLabel, it.Current());
      colours(document)->SetColor(top, Quantity_Color(1, 1, 0, Quantity_TOC_RGB), XCAFDoc_ColorSurf);
    }
  }
  const TDF_Label pin = addPart(document, BRepPrimAPI_MakeCylinder(2, 10).Shape(), "pin");
  colours(document)->SetColor(pin, Quantity_Color(0.8, 0.1, 0.1, Quantity_TOC_RGB), XCAFDoc_ColorSurf);
  XCAFDoc_DocumentTool::LayerTool(document->Main())->SetLayer(pin, "hardware");

  // Starts as an empty label and becomes an assembly through its components. These refer to the
  // part labels, so the pin's shape, colour and layer are stored once for both placements, while
  // each placement has its own name.
  const TDF_Label assembly = shapes(document)->NewShape();
  TDataStd_Name::Set(assembly, "bracket");
  gp_Trsf first, second;
  first.SetTranslation(gp_Vec(40, 10, 5));
  second.SetRotation(gp_Ax1(gp::Origin(), gp::DZ()), M_PI / 2);
  // Must follow SetRotation, which resets the translation; SetTranslation here would drop the
  // rotation instead. The pin's point (1, 0, 0) turns to (0, 1, 0) and lands at (50, 21, 5), on
  // top of the plate.
  second.SetTranslationPart(gp_Vec(50, 20, 5));
  TDataStd_Name::Set(shapes(document)->AddComponent(assembly, plateLabel, TopLoc_Location()), "plate-1");
  TDataStd_Name::Set(shapes(document)->AddComponent(assembly, pin, first), "pin-1");
  TDataStd_Name::Set(shapes(document)->AddComponent(assembly, pin, second), "pin-2");
  // Rebuilds the assembly's compound from its components, so it has to come after the last
  // AddComponent and before write.
  shapes(document)->UpdateAssemblies();
  return write(document, file, "MM",
               "Bracket plate with a hole and a pin placed twice, written by tests/support/models/write_bracket.cxx");
}

}  // namespace models

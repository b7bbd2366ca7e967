/*
 * Wraps the Open CASCADE calls that carry names, colours, layers and placements between an XCAF
 * document and the model's own types. The three tools hang on the document's main label, which
 * newDocument prepares. setName undoes nameOf, quantity undoes colourOf, and transformOf undoes
 * placementOf.
 */
#include "occ/xde.h"

#include <Message.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <TColStd_HSequenceOfExtendedString.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDataStd_Name.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <mutex>

namespace step {

Handle(TDocStd_Document) newDocument() {
  Handle(TDocStd_Document) document = new TDocStd_Document("XmlXCAF");
  // Attaches the XCAF structure to the main label, where shapeTool, colourTool and layerTool look
  // for it.
  XCAFDoc_DocumentTool::Set(document->Main());
  return document;
}

Handle(XCAFDoc_ShapeTool) shapeTool(const Handle(TDocStd_Document) & document) {
  return XCAFDoc_DocumentTool::ShapeTool(document->Main());
}

Handle(XCAFDoc_ColorTool) colourTool(const Handle(TDocStd_Document) & document) {
  return XCAFDoc_DocumentTool::ColorTool(document->Main());
}

Handle(XCAFDoc_LayerTool) layerTool(const Handle(TDocStd_Document) & document) {
  return XCAFDoc_DocumentTool::LayerTool(document->Main());
}

std::string nameOf(const TDF_Label& label) {
  Handle(TDataStd_Name) name;
  if (!label.FindAttribute(TDataStd_Name::GetID(), name)) return {};
  return TCollection_AsciiString(name->Get()).ToCString();  // no replacement character: UTF-8
}

void setName(const TDF_Label& label, const std::string& name) {
  // The true flag has the bytes decoded as UTF-8; without it each byte would become a character of
  // its own. An empty name is skipped, so it does not clear a name the label already has.
  if (!name.empty()) TDataStd_Name::Set(label, TCollection_ExtendedString(name.c_str(), true));
}

std::optional<Colour> colourOf(const Handle(XCAFDoc_ColorTool) & colours, const TDF_Label& label) {
  Quantity_ColorRGBA colour;
  if (!colours->GetColor(label, XCAFDoc_ColorSurf, colour) && !colours->GetColor(label, XCAFDoc_ColorGen, colour))
    return std::nullopt;
  double red = 0, green = 0, blue = 0;
  colour.GetRGB().Values(red, green, blue, Quantity_TOC_RGB);
  return Colour{red, green, blue, colour.Alpha()};
}

Quantity_ColorRGBA quantity(const Colour& colour) {
  return Quantity_ColorRGBA(Quantity_Color(colour.red, colour.green, colour.blue, Quantity_TOC_RGB),
                            static_cast<float>(colour.alpha));
}

std::vector<std::string> layersOf(const Handle(XCAFDoc_LayerTool) & layers, const TDF_Label& label) {
  std::vector<std::string> names;
  Handle(TColStd_HSequenceOfExtendedString) found = new TColStd_HSequenceOfExtendedString;
  if (layers->GetLayers(label, found))
    for (const TCollection_ExtendedString& name : *found) names.push_back(TCollection_AsciiString(name).ToCString());
  return names;
}

Placement placementOf(const TopLoc_Location& location) {
  const gp_Trsf transform = location.Transformation();
  Placement placement;
  // Open CASCADE may hold a mirror as a negative scale factor. Taking the magnitude leaves the
  // sign in the axes: a factor of -2 gives scale 2 and three axes that point against the
  // rotation's own. The translation below is not divided.
  placement.scale = std::abs(transform.ScaleFactor());
  auto column = [&](int j) {
    return Vec3{transform.Value(1, j) / placement.scale, transform.Value(2, j) / placement.scale,
                transform.Value(3, j) / placement.scale};
  };
  placement.x = column(1);
  placement.y = column(2);
  placement.z = column(3);
  const gp_XYZ& translation = transform.TranslationPart();
  placement.translation = {translation.X(), translation.Y(), translation.Z()};
  return placement;
}

gp_Trsf transformOf(const Placement& p) {
  const double s = p.scale;
  gp_Trsf transform;
  // SetValues takes the matrix row by row, so each axis stands as a column: with scale 2 and x =
  // (0, 1, 0) the first column reads 0, 2, 0. The matrix must not be singular, so the scale may
  // not be 0.
  transform.SetValues(s * p.x.x, s * p.y.x, s * p.z.x, p.translation.x, s * p.x.y, s * p.y.y, s * p.z.y,
                      p.translation.y, s * p.x.z, s * p.y.z, s * p.z.z, p.translation.z);
  return transform;
}

void initialiseTranslator() {
  static std::once_flag once;
  // Threads that arrive together wait here until the first has finished, so none goes on with a
  // half-prepared translator.
  std::call_once(once, [] {
    STEPCAFControl_Controller::Init();
    // The translator's statistics would land on the host's standard output; the framework reports on its own.
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
  });
}

}  // namespace step

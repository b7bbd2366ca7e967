// Small helpers over Open CASCADE's document framework, shared by the reading and the writing layer.
#pragma once

#include <Quantity_ColorRGBA.hxx>
#include <TDF_Label.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Trsf.hxx>

#include <optional>
#include <string>
#include <vector>

#include "occ/model.h"

namespace step {

Handle(TDocStd_Document) newDocument();
Handle(XCAFDoc_ShapeTool) shapeTool(const Handle(TDocStd_Document) & document);
Handle(XCAFDoc_ColorTool) colourTool(const Handle(TDocStd_Document) & document);
Handle(XCAFDoc_LayerTool) layerTool(const Handle(TDocStd_Document) & document);

std::string nameOf(const TDF_Label& label);  // UTF-8; empty when unnamed
void setName(const TDF_Label& label, const std::string& name);

// The label's surface colour, else its generic one. Colours are the file's values, not display-corrected.
std::optional<Colour> colourOf(const Handle(XCAFDoc_ColorTool) & colours, const TDF_Label& label);
Quantity_ColorRGBA quantity(const Colour& colour);

std::vector<std::string> layersOf(const Handle(XCAFDoc_LayerTool) & layers, const TDF_Label& label);

Placement placementOf(const TopLoc_Location& location);
gp_Trsf transformOf(const Placement& placement);  // may mirror, which no location may

// The STEP translator's settings are process-wide: every read and write calls this first.
void initialiseTranslator();

}  // namespace step

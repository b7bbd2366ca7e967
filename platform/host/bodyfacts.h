// What info says of one body, found by walking it through the B-rep exporter as a writer would.
#pragma once

#include <optional>
#include <string>

#include "zorqbrepexporter.h"

struct BodyFacts {
  std::string name;  // empty when the source names none
  // "solid", "sheet", "wire", "point", "general" for more than one of those, "empty" for none.
  std::string kind;
  int lumps = 0, shells = 0, faces = 0, loops = 0, edges = 0, vertices = 0, wires = 0, points = 0;
  struct Box {
    double low[3], high[3];
  };
  std::optional<Box> box;  // in the document's unit, when the exporter gives one
};

BodyFacts examineBody(ZORQBRepExporter& exporter, const ZORQIdentifier& body);

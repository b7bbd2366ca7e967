// Helpers over a B-rep exporter.
#pragma once

#include "zoriresult.h"
#include "zorqidentifier.h"

class ZORQBRepExporter;

class ZORQBRepExporterUtils {
 public:
  // Lets the exporter drop the geometry of a face: its surface and, with `boundary`, the p-curves and
  // curves of its coedges and edges and the points of their vertices.
  static ZORIResult ReleaseGeometryOfFace(ZORQBRepExporter& exporter, const ZORQIdentifier& face, bool boundary);
};

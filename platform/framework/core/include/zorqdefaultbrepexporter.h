// The B-rep exporter that components derive theirs from: answers what can be found from the topology
// walk alone (open shells, boxes from entity boxes, copies of lists, no free geometry), and leaves the
// rest to the component.
#pragma once

#include "zorqbrepexporter.h"

class ZORQDefaultBRepExporter : public ZORQBRepExporter {
 public:
  using ZORQBRepExporter::ZORQBRepExporter;

  // No free geometry: counts of 0.
  ZORIResult GetNumberOfFreeSurfaces(int& count) override;
  ZORIResult GetNumberOfFreeCurves(int& count) override;
  ZORIResult GetNumberOfFreePoints(int& count) override;
  // Open when a coedge of its faces has no partner, or only itself.
  ZORIResult IsShellOpen(const ZORQIdentifier& shell, bool& open) override;
  // The union of the boxes (GetBoundingBox) of its shells, or its faces.
  ZORIResult GetBoundingBoxFromBody(const ZORQIdentifier& body, double* low, double* high) override;
  ZORIResult GetBoundingBoxFromShell(const ZORQIdentifier& shell, double* low, double* high) override;
  // Each body copied by the single Copy; stops at the first failure.
  ZORIResult Copy(const ZORQIdentifiers& bodies, ZORQIdentifiers& copies) override;
  using ZORQBRepExporter::Copy;
};

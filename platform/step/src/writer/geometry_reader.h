// Reads a source's curves, parameter curves and surfaces through its geometry exporter into the model's terms.
#pragma once

#include <memory>
#include <optional>

#include "occ/geometry.h"
#include "zorqgeometryexporter.h"
#include "zorqidentifier.h"

namespace step::plugin {

// A curve with the map from the source's curve parameter s to the curve's own t: t = factor·s + offset.
struct ReadCurve {
  Curve curve;
  double factor = 1, offset = 0;
};

// A surface, and whether its natural normal points against the source's.
struct ReadSurface {
  Surface surface;
  bool flipped = false;
  bool identityMap = true;  // the source's parameters are the surface's own
};

class GeometryReader {
 public:
  explicit GeometryReader(ZORQGeometryExporter& source) : source_(source) {}

  std::optional<ReadCurve> curve(const ZORQIdentifier& id);
  std::optional<ReadSurface> surface(const ZORQIdentifier& id);
  // A parameter curve that runs with its coedge, in the surface's parameters; none where the map is not the identity.
  std::optional<ParameterCurve> pcurve(const ZORQIdentifier& id);
  std::optional<Vec3> point(const ZORQIdentifier& id);

 private:
  std::optional<Curve> curveData(const ZORQIdentifier& id, double& parameterFactor);
  std::optional<Surface> surfaceData(const ZORQIdentifier& id);

  ZORQGeometryExporter& source_;
};

}  // namespace step::plugin

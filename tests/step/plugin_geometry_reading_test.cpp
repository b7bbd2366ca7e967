#include <gmock/gmock.h>
#include <Geom_Curve.hxx>

#include <cmath>

#include "occ/occ_geometry.h"
#include "writer/geometry_reader.h"
#include "zorqidentifier.h"

namespace step::testing {
namespace {

// A source whose one line is P + t·D, evaluated at t = scale·s + shift for its own parameter s, as another component
// may hand it out.
class MappedLine : public ZORQGeometryExporter {
 public:
  MappedLine(double length, double scale, double shift) : length_(length), scale_(scale), shift_(shift) {}

  gp_Pnt at(double s) const {
    const double t = scale_ * s + shift_;
    return {1 + t * length_ * 0.6, 2 + t * length_ * 0.8, 3};
  }

  ZORIResult GetCurveType(const ZORQIdentifier&, ZORQ3DCurveType& type) override {
    type = ZORQ3DCurveTypeLine;
    return ZORIResult::Success;
  }
  ZORIResult GetCurveParameterization(const ZORQIdentifier&, double& scale, double& shift, bool& forward) override {
    scale = scale_;
    shift = shift_;
    forward = true;
    return ZORIResult::Success;
  }
  ZORIResult GetLinearCurveData(const ZORQIdentifier&, double point[3], double direction[3]) override {
    point[0] = 1;
    point[1] = 2;
    point[2] = 3;
    direction[0] = 0.6 * length_;
    direction[1] = 0.8 * length_;
    direction[2] = 0;
    return ZORIResult::Success;
  }

 private:
  double length_, scale_, shift_;
};

struct Map {
  double length, scale, shift;
};

class EveryMap : public ::testing::TestWithParam<Map> {};

// Whatever speed and map the source gives its line, the read curve meets the source's point at every source
// parameter through the read map.
TEST_P(EveryMap, ReadCurveMeetsTheSourceThroughItsMap) {
  MappedLine source(GetParam().length, GetParam().scale, GetParam().shift);
  plugin::GeometryReader reader(source);
  const ZORQIdentifier curve(ZORQIdentifier::EntityOf(1), nullptr, nullptr, nullptr);
  const std::optional<plugin::ReadCurve> read = reader.curve(curve);
  ASSERT_TRUE(read);
  const Handle(Geom_Curve) geom = geomCurve(read->curve);
  for (double s : {-2.0, 0.0, 0.5, 7.0})
    EXPECT_LT(geom->Value(read->factor * s + read->offset).Distance(source.at(s)), 1e-12) << s;
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap,
                         ::testing::Values(Map{1, 1, 0}, Map{2.5, 1, 0}, Map{1, 2, 3}, Map{1, -1, 0}, Map{0.5, -3, 1}));

}  // namespace
}  // namespace step::testing

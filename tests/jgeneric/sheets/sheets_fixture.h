// What the sheet-building and sewing tests share: a loaded component, small kernel geometry made through the
// kernel interface, closed-form measures, and a view of the sheet builder's steps.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "jmil/jmil.h"
#include "sheet/ps_sheetbody.h"
#include "support/jgeneric/component.h"

// The tests' view of the sheet builder's private steps and fields.
class Ps_SheetBodyProbe {
 public:
  explicit Ps_SheetBodyProbe(Ps_SheetBody& sheet) : s(sheet) {}
  void setSurface(int surface, bool sense) {
    s.surface = surface;
    s.surfaceSense = sense;
  }
  void setLoopCount(int n) { s.loopCount = n; }
  void setGeometryPreference(int preference) { s.geometryPreference = preference; }
  bool seedWithLoop(const ZORQIdentifier& loop, ZORQBRepExporter* source) { return s.seedWithLoop(loop, source); }
  int edgesRecorded() const { return s.edgePCurves.count(); }
  void recordEdge(const ZORQIdentifier& edge, ZORQDynamicArray<int> curves) { s.edgePCurves.add(edge, curves); }
  void fireTranslateEntityEvent(int sheet) { s.FireTranslateEntityEvent(sheet); }
  void setBody(int body) { s.body = reinterpret_cast<Ps_BodyTag*>(static_cast<std::intptr_t>(body)); }
  bool seedBySubtraction(ZORQBRepExporter* source) { return s.seedBySubtraction(ZORQIdentifier(), source); }
  bool simplify(int curve) {
    return s.SimplifyPCurve(reinterpret_cast<Ps_PCurveTag*>(static_cast<std::intptr_t>(curve)), s.surface);
  }
  ZORQDynamicArray<int>& pcurves() { return s.pcurves; }
  ZORQDynamicArray<int>& loopIds() { return s.loopIds; }
  ZORQDynamicArray<int>& trimFlags() { return s.trimFlags; }
  ZORQDynamicArray<ZORQMILDomain>& domains() { return s.domains; }
  void append(int curve, ZORQMILDomain domain) { s.appendCurve(curve, domain); }
  void cleanPCurs() { s.cleanPCurs(); }
  ZORQMILResult preProcess2DCurves(int& curve, ZORQMILDomain& domain, ZORQDynamicArray<int>& pieces) {
    return s.preProcess2DCurves(curve, domain, pieces);
  }
  ZORQMILResult make2Dbcurve(int bcurve, int& curve) { return s.make2Dbcurve(bcurve, curve); }
  void fillTrimData(std::vector<int> curves) { s.fillTrimData(static_cast<int>(curves.size()), curves.data()); }
  bool regenerateSPCurvesfrom3d(int curve) { return s.regenerateSPCurvesfrom3d(curve, s.surface); }
  bool createSheetBody() { return s.createSheetBody(); }

 private:
  Ps_SheetBody& s;
};

namespace sheets_test {

using Point = std::array<double, 3>;

class SheetsTest : public jgeneric::testing::LoadedComponent {};

// The plane through the point with the normal; u runs along ref.
ZORQMILTag plane(Point at = {0, 0, 0}, Point normal = {0, 0, 1}, Point ref = {1, 0, 0});
// The rectangle [u0, u1] x [v0, v1] of the plane as a one-face sheet.
ZORQMILTag rectangleSheet(ZORQMILTag surface, double u0, double v0, double u1, double v1);
// A degree-1 B-spline through the points (2D when every z is left out, 3D otherwise), knots 0, 1, 2, ...
ZORQMILTag polyline2D(const std::vector<std::array<double, 2>>& points);
ZORQMILTag polyline3D(const std::vector<Point>& points);
// The curve lifted onto the surface as parameter curves.
std::vector<ZORQMILTag> embedded(ZORQMILTag curve2D, ZORQMILTag surface);
ZORQMILVector at(ZORQMILTag curve, double t);
// Area of a sheet or volume of a solid.
double amountOf(ZORQMILTag body);
std::vector<ZORQMILTag> bodiesInSession();
bool isEntity(ZORQMILTag tag);
int faultsOf(ZORQMILTag body);

}  // namespace sheets_test

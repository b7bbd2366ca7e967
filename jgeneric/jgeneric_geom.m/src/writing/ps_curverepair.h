// The mends that both writers of 3D B-spline curves (the curve translator and the curve importer) make on the way
// into the kernel: coincident control vertices spread, degree-1 curves the check rejects replaced by a line, closed
// curves made periodic, and tangent breaks smoothed.
#pragma once

#include <functional>
#include <vector>

#include "jmil/types.h"
#include "zorqbsplinedef.h"

// The definition to hand the kernel: its coincident control vertices spread, when the user option asks for it and
// healing is on. scaleFactor is the writer's morph's, since the fuzz is in the source's units.
ZORQBSplineDef3D Ps_WithCoincidentVerticesSpread(const ZORQBSplineDef3D& def, double scaleFactor);

// For a degree-1 curve that the geometry check finds invalid or degenerate, the line through its middle; else the
// curve itself. knots and vertexCount are those the curve was made with.
int Ps_LineForRejectedPolyline(int curve, const std::vector<double>& knots, int vertexCount);

// Whether the curve's ends agree in point and first derivative; false for tag 0.
bool Ps_EndsMatch(int curve);

// Re-makes a closed, non-periodic B-spline curve whose ends match as a periodic one, replacing the tag, unless the
// original passes the check and the periodic one does not. 157 for tag 0; 0 and nothing done when healing is off.
ZORQMILResult Ps_RemakePeriodic(int& curve, bool (*passesCheck)(int curve));

// Smooths the tangent breaks of a kernel B-spline curve by re-making it from a mended definition. make builds a
// kernel curve from a definition (0 when the kernel makes none); a curve made replaces the old one, which is
// deleted, and one that cannot be made leaves the old one in place.
class Ps_TangentBreakRepair {
 public:
  using Make = std::function<int(const ZORQBSplineDef3D&)>;
  Ps_TangentBreakRepair(int& curve, Make make) : curve_(curve), make_(std::move(make)) {}

  // An open curve with breaks loses the knots there; a periodic one whose break lies at its seam is opened.
  void byKnotRemoval(ZORQBSplineDef3D& def);
  // Aligns the legs at each break, then says on the sink whether breaks are left.
  void byAligningLegs(ZORQBSplineDef3D& def);

  // The parameters of the curve's tangent breaks; true when there are any.
  static bool hasBreaks(int curve);

 private:
  bool remake(const ZORQBSplineDef3D& def);

  int& curve_;
  Make make_;
};

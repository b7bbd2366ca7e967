#include "creator/ps_creatorgeometry.h"

#include "geometry/zorqgenericcurveimporter.h"
#include "geometry/zorqgenericsurfaceimporter.h"
#include "zorqgeometryexporter.h"
#include "zorqpoint.h"

int Ps_CreatorGeometry::surface(const ZORQIdentifier& surface, bool& sense, ZORIResult& result) const {
  ZORQGenericSurfaceImporter importer;
  importer.SetTransform(morph_);
  importer.SetSense(sense);
  importer.geometryExporter = exporter_;
  result = importer.Import(surface);
  sense = importer.GetSense();
  return importer.GetSurface();
}

int Ps_CreatorGeometry::curve(const ZORQIdentifier& curve, bool alongEdge) const {
  ZORQGenericCurveImporter importer;
  importer.SetTransform(morph_);
  ZORQGeometryExporter* exporter = exporter_;
  importer.Import(curve, exporter, &alongEdge);
  return importer.GetCurve();
}

bool Ps_CreatorGeometry::point(const ZORQIdentifier& point, double xyz[3]) const {
  double read[3] = {};
  if (!exporter_ || exporter_->GetCartesianPointData(point, read) != ZORIResult::Success) return false;
  ZORQPoint3D moved(read);
  moved.Transform(morph_, false);
  for (int k = 0; k < 3; ++k) xyz[k] = moved[k];
  return true;
}

// The source geometry of one creator's faces, edges and vertices made into kernel geometry through the
// curve and surface importers, under the import context's unit morph.
#pragma once

#include "zoriresult.h"
#include "zorqidentifier.h"
#include "zorqmorph.h"

class ZORQGeometryExporter;

class Ps_CreatorGeometry {
 public:
  Ps_CreatorGeometry(ZORQGeometryExporter* exporter, const ZORQMorph3D& morph) : exporter_(exporter), morph_(morph) {}

  // The kernel surface of the source surface, 0 when none; `sense` comes in as the face's orientation and
  // leaves as the sense to attach with; `result` is the importer's.
  int surface(const ZORQIdentifier& surface, bool& sense, ZORIResult& result) const;
  // The kernel curve of the source curve, expected to run with the edge as `alongEdge` says; 0 when none.
  int curve(const ZORQIdentifier& curve, bool alongEdge) const;
  // The source point moved by the morph; false, and the point untouched, when the source cannot say.
  bool point(const ZORQIdentifier& point, double xyz[3]) const;

 private:
  ZORQGeometryExporter* exporter_;
  ZORQMorph3D morph_;
};

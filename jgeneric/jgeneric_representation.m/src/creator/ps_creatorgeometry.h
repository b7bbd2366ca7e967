// The source geometry of one creator's faces and edges made into kernel geometry, under the import
// context's unit morph.
//
// Placeholder until the curve and surface importers exist: planes and lines are made here directly, which
// serves polyhedral bodies; every other kind yields no geometry, which the creator counts as a failed face
// or leaves as an edge without curve. Both operations then become a call of the matching importer.
#pragma once

#include "zoriresult.h"
#include "zorqidentifier.h"
#include "zorqmorph.h"

class ZORQGeometryExporter;

class Ps_CreatorGeometry {
 public:
  Ps_CreatorGeometry(ZORQGeometryExporter* exporter, const ZORQMorph3D& morph) : exporter_(exporter), morph_(morph) {}

  // The kernel surface of the source surface, 0 when none; `sense` comes in as the face's orientation and
  // leaves as the sense to attach with.
  int surface(const ZORQIdentifier& surface, bool& sense, ZORIResult& result) const;
  // The kernel curve of the source curve, running from the edge's start to its end vertex; 0 when none.
  int curve(const ZORQIdentifier& curve, bool alongEdge) const;
  // The source point moved by the morph; false, and the point untouched, when the source cannot say.
  bool point(const ZORQIdentifier& point, double xyz[3]) const;

 private:
  ZORQGeometryExporter* exporter_;
  ZORQMorph3D morph_;
};

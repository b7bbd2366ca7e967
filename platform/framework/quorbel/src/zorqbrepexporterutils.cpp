/*
 * Asks an exporter to release the surface of one face and, on request, the curves and points of
 * its boundary, at most once per entity and kind within a call. The walk goes from the face to
 * loops, coedges, edges and vertices. Results of the exporter's calls are ignored: zeroed counts
 * and fresh identifiers make an unanswered query read as nothing found.
 */
#include "zorqbrepexporterutils.h"

#include <unordered_set>

#include "zorqbrepexporter.h"

namespace {

// Releases each entity's geometry once: a vertex or an edge is shared by several coedges of the face.
class Releaser {
 public:
  explicit Releaser(ZORQBRepExporter& exporter) : exporter_(exporter) {}

  void release(const ZORQIdentifier& entity, ZORQBRepExporter::GeometryKind kind) {
    // The insertion reports true just the first time, so an edge met through two coedges is
    // released once, at the first.
    if (entity.IsValid() && released_[kind].insert(entity.GetEntity()).second)
      exporter_.ReleaseGeometryOfTopology(entity, kind);
  }

  void releaseCoedge(const ZORQIdentifier& coedge) {
    release(coedge, ZORQBRepExporter::PCurveGeometry);
    ZORQIdentifier edge;
    exporter_.GetEdgeFromCoedge(coedge, edge);
    if (!edge.IsValid()) return;
    release(edge, ZORQBRepExporter::CurveGeometry);
    ZORQIdentifier start, end;
    exporter_.GetEdgeStartVertex(edge, start);
    exporter_.GetEdgeEndVertex(edge, end);
    release(start, ZORQBRepExporter::PointGeometry);
    release(end, ZORQBRepExporter::PointGeometry);
  }

 private:
  ZORQBRepExporter& exporter_;
  // Indexed by GeometryKind, so each kind passed to release must lie in 0 to 4.
  std::unordered_set<void*> released_[5];
};

}  // namespace

ZORIResult ZORQBRepExporterUtils::ReleaseGeometryOfFace(ZORQBRepExporter& exporter, const ZORQIdentifier& face,
                                                        bool boundary) {
  if (!face.IsValid()) return ZORIResult::MissingInput;
  Releaser releaser(exporter);
  releaser.release(face, ZORQBRepExporter::SurfaceGeometry);
  if (!boundary) return ZORIResult::Success;
  int loops = 0;
  exporter.GetNumberOfLoopsFromFace(face, loops);
  for (int l = 0; l < loops; ++l) {
    ZORQIdentifier loop;
    exporter.GetLoopFromFaceAt(face, l, loop);
    if (!loop.IsValid()) continue;
    ZORQIdentifier vertex;
    exporter.GetVertexFromDegenerateLoop(loop, vertex);
    // For a loop without such a vertex the identifier stays invalid and release skips it.
    releaser.release(vertex, ZORQBRepExporter::PointGeometry);
    int coedges = 0;
    exporter.GetNumberOfCoedgesFromLoop(loop, coedges);
    for (int c = 0; c < coedges; ++c) {
      ZORQIdentifier coedge;
      exporter.GetCoedgeFromLoopAt(loop, c, coedge);
      if (coedge.IsValid()) releaser.releaseCoedge(coedge);
    }
  }
  return ZORIResult::Success;
}

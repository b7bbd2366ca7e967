// The reader's B-rep exporter: the document's bodies walked from body to vertex, answered from the model's tables.
// Solids come as lump, volume, shell, face, one volume for each lump with its outer shell first; sheets as body
// shells; wires as edges in order; points as one acorn. Every orientation is in the three flags, every map of the
// geometry the identity. A query that cannot be answered fails and leaves its out-arguments alone.
#pragma once

#include <memory>

#include "reader/step_attribute_exporter.h"
#include "reader/step_geometry_exporter.h"
#include "zorqdefaultbrepexporter.h"

class ZORQStepReaderDocument;

// Most answers come back through reference or pointer arguments, with the ZORIResult telling
// whether they were written, so test the result before reading an argument. The three queries that
// return a plain bool have no such channel. The reference member and the const member also rule
// out assignment: an exporter stays tied to the model it was built on.
class ZORQStepBRepExporter : public ZORQDefaultBRepExporter {
 public:
  // Being explicit, it keeps a document pointer from turning into an exporter unasked. Members are
  // initialised in the order they are declared below, whatever order an initialiser list uses, so
  // none may depend on one declared after it.
  explicit ZORQStepBRepExporter(ZORQStepReaderDocument* document);

  ZORIResult GetRequiredOptions(ZORQOptions& options) override;
  ZORIResult GetAttributeExporter(ZORQAttributeExporter*& exporter) override;
  // The geometry exporter numbers profiles and offset bases by their position in its own lists.
  // Follow-up queries must therefore go to the instance that gave out the identifier; to another
  // instance the same number may mean a different curve or surface, or nothing.
  ZORIResult GetGeometryExporter(ZORQGeometryExporter*& exporter) override;

  ZORIResult GetNumberOfBodies(int& count) override;
  ZORIResult GetBodyAt(int index, ZORQIdentifier& body) override;
  ZORIResult PreProcessBody(const ZORQIdentifier& body) override;
  ZORIResult PostProcessBody(const ZORQIdentifier& body) override;

  ZORIResult GetNumberOfLumpsFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetLumpFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& lump) override;
  ZORIResult GetNumberOfShellsFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetShellFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& shell) override;
  ZORIResult GetNumberOfWiresFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetWireFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& wire) override;
  ZORIResult GetNumberOfAcornsFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetAcornFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& acorn) override;
  ZORIResult GetNumberOfFacesFromBody(const ZORQIdentifier& body, int& count) override;
  ZORIResult GetNumberOfVolumesFromLump(const ZORQIdentifier& lump, int& count) override;
  ZORIResult GetVolumeFromLumpAt(const ZORQIdentifier& lump, int index, ZORQIdentifier& volume) override;
  ZORIResult GetNumberOfShellsFromVolume(const ZORQIdentifier& volume, int& count) override;
  ZORIResult GetShellFromVolumeAt(const ZORQIdentifier& volume, int index, ZORQIdentifier& shell) override;
  ZORIResult GetNumberOfFacesFromShell(const ZORQIdentifier& shell, int& count) override;
  ZORIResult GetFaceFromShellAt(const ZORQIdentifier& shell, int index, ZORQIdentifier& face) override;
  ZORIResult IsShellOpen(const ZORQIdentifier& shell, bool& open) override;
  ZORIResult GetNumberOfEdgesFromWire(const ZORQIdentifier& wire, int& count) override;
  ZORIResult GetEdgeFromWireAt(const ZORQIdentifier& wire, int index, ZORQIdentifier& edge) override;
  ZORIResult GetNumberOfVerticesFromAcorn(const ZORQIdentifier& acorn, int& count) override;
  ZORIResult GetVertexFromAcornAt(const ZORQIdentifier& acorn, int index, ZORQIdentifier& vertex) override;

  ZORIResult GetFaceShellOrientation(const ZORQIdentifier& face, bool& forward) override;
  ZORIResult GetFaceSurfaceOrientation(const ZORQIdentifier& face, bool& forward) override;
  // The geometry exporter reads a Kind::Surface identifier as the number of a face, from 1 to the
  // number of faces, and finds the surface through that face.
  ZORIResult GetFaceSurface(const ZORQIdentifier& face, ZORQIdentifier& surface) override;
  // The bare pointers carry no length, so the compiler cannot check the room behind them. The
  // matching GetSurfaceSpan of the geometry exporter declares two doubles for each direction.
  ZORIResult GetFaceSpan(const ZORQIdentifier& face, double* u, double* v) override;
  ZORIResult GetNumberOfLoopsFromFace(const ZORQIdentifier& face, int& count) override;
  ZORIResult GetLoopFromFaceAt(const ZORQIdentifier& face, int index, ZORQIdentifier& loop) override;
  ZORIResult GetEdgeGeometryPreferenceFromFace(const ZORQIdentifier& face,
                                               ZORQEdgeGeometryPreference& preference) override;

  ZORIResult GetNumberOfCoedgesFromLoop(const ZORQIdentifier& loop, int& count) override;
  ZORIResult GetCoedgeFromLoopAt(const ZORQIdentifier& loop, int index, ZORQIdentifier& coedge) override;
  ZORIResult IsLoopDegenerate(const ZORQIdentifier& loop, bool& degenerate) override;
  ZORIResult GetFaceFromLoop(const ZORQIdentifier& loop, ZORQIdentifier& face) override;
  ZORIResult GetVertexFromDegenerateLoop(const ZORQIdentifier& loop, ZORQIdentifier& vertex) override;

  ZORIResult GetCoedgeEdgeOrientation(const ZORQIdentifier& coedge, bool& forward) override;
  ZORIResult GetEdgeFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& edge) override;
  ZORIResult GetLoopFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& loop) override;
  // A pcurve is optional in the model. The geometry exporter looks it up by the number of its
  // coedge and fails for a coedge that has none.
  ZORIResult GetCoedgePCurve(const ZORQIdentifier& coedge, ZORQIdentifier& pcurve) override;
  ZORIResult GetCoedgePCurveOrientation(const ZORQIdentifier& coedge, bool& forward) override;
  ZORIResult GetCoedgeDomain(const ZORQIdentifier& coedge, double* domain) override;
  ZORIResult GetCoedgePartner(const ZORQIdentifier& coedge, ZORQIdentifier& partner) override;

  ZORIResult GetNumberOfCoedgesFromEdge(const ZORQIdentifier& edge, int& count) override;
  ZORIResult GetCoedgeFromEdgeAt(const ZORQIdentifier& edge, int index, ZORQIdentifier& coedge) override;
  ZORIResult GetEdgeStartVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) override;
  ZORIResult GetEdgeEndVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) override;
  ZORIResult GetEdgeDomain(const ZORQIdentifier& edge, double* domain) override;
  // The curve is optional too, and is looked up by the number of its edge.
  ZORIResult GetEdgeCurve(const ZORQIdentifier& edge, ZORQIdentifier& curve) override;
  ZORIResult GetEdgeCurveOrientation(const ZORQIdentifier& edge, bool& forward) override;

  ZORIResult GetVertexPoint(const ZORQIdentifier& vertex, ZORQIdentifier& point) override;
  ZORIResult IsVertexPrecise(const ZORQIdentifier& vertex, bool& precise, double& tolerance) override;
  ZORIResult IsEdgePrecise(const ZORQIdentifier& edge, bool& precise, double& tolerance) override;
  ZORIResult GetNumberOfEdgesFromVertex(const ZORQIdentifier& vertex, int& count) override;
  ZORIResult GetEdgeFromVertexAt(const ZORQIdentifier& vertex, int index, ZORQIdentifier& edge) override;

  ZORIResult ReleaseGeometryOfTopology(const ZORQIdentifier& entity, int kind) override;
  ZORIResult GetBoundingBox(const ZORQIdentifier& entity, double* low, double* high) override;
  ZORIResult GetBoundingBoxFromBody(const ZORQIdentifier& body, double* low, double* high) override;
  bool IsSupplyingCorrectOrientations() const override;
  // A bool cannot tell an unknown body from a body of another kind. Where that matters, ask a
  // query that returns a ZORIResult first.
  bool IsWireBody(const ZORQIdentifier& body) override;
  bool IsVertexBody(const ZORQIdentifier& body) override;

 private:
  // The reference keeps nothing alive by itself; that is the task of keep_.
  const step::Model& model_;
  // Declared before the two exporters below, it is destroyed after them, so their destructors
  // still run with the model in place. Keep that order.
  std::shared_ptr<const step::Model> keep_;  // the model outlives the document when the exporter does
  // Const, so the number and order of the bodies cannot change between one call and the next.
  const std::vector<step::Id> bodies_;
  // Held by value, so a pointer to it is good only while this exporter lives. It gathers state as
  // it is queried, namely the profiles and bases met so far.
  ZORQStepGeometryExporter geometry_;
  ZORQStepAttributeExporter attributes_;
};

// A kernel body: its type, its topology lists, and the operations that copy, transform, merge, split
// and delete whole bodies.
//
// The count and indexed getters answer from the document's body cache when the body has an entry there,
// else from the kernel, anew on every call; they never fill the cache, and an entry is not refreshed when
// the body changes. The list getters always ask the kernel. Every indexed getter gives null outside
// 0..count-1, except the lump getter of an uncached sheet (see getLumpAt).
#pragma once

#include "gk_envelope.h"
#include "jmil/values.h"
#include "topology/zorqgenericassemblycomponentdefinition.h"

class Ps_EdgeTag;
class Ps_FaceTag;
class Ps_LumpTag;
class Ps_ShellTag;
class Ps_VertexTag;
class ZORQMorph3D;

class Ps_BodyTag : public ZORQGenericAssemblyComponentDefinition {
 public:
  // The kernel's body type (ZORQMILBodyTypeEnm), asked on every call; ZORQMIL_BODY_POINT when the kernel
  // reports nothing.
  int getBodyType() const;
  bool IsTopologyBody() const;  // solid, sheet or general
  bool IsWireBody() const;      // wire or general
  bool IsVertexBody() const;    // either kind of vertex body
  // Only a cached sheet of one face that carries the unbounded-plane flag; an uncached body never is.
  bool IsSheetBody() const;

  int getNumberOfFaces() const;
  Ps_FaceTag* getFaceAt(int index) const;
  // Edges that bound faces.
  int getNumberOfEdges() const;
  Ps_EdgeTag* getEdgeAt(int index) const;
  // Edges that bound no face.
  int getNumberOfWireEdges() const;
  Ps_EdgeTag* getWireEdgeAt(int index) const;
  // The solid regions of a solid or general body. An uncached sheet counts one lump, its first region,
  // which it answers for every index. Wire and type-1 vertex bodies have no lumps; asking an uncached one
  // raises the framework's assertion.
  int getNumberOfLumps() const;
  Ps_LumpTag* getLumpAt(int index) const;
  // The shells of a sheet body; none for other types when uncached.
  int getNumberOfShells() const;
  Ps_ShellTag* getShellAt(int index) const;
  // Shells holding wire edges; known only to the cache.
  int getNumberOfWireFrameShells() const;
  Ps_ShellTag* getWireFrameShellAt(int index) const;
  // The vertices of a vertex body; uncached, only those of a point body (type 0).
  int getNumberOfDotVertices() const;
  Ps_VertexTag* getDotVertexAt(int index) const;
  // The faces of a sheet body; none for other types.
  int getNumberOfTrimFaces() const;
  Ps_FaceTag* getTrimFaceAt(int index) const;

  // From the kernel, in its order.
  ZORQDynamicArray<Ps_FaceTag*> getFaces() const;
  ZORQDynamicArray<Ps_FaceTag*> getTrimFaces() const;
  ZORQDynamicArray<Ps_EdgeTag*> getEdges() const;
  ZORQDynamicArray<Ps_EdgeTag*> getWireEdges() const;
  ZORQDynamicArray<Ps_VertexTag*> getDotVertices() const;
  // Always null.
  Ps_VertexTag* getPointVertex() const { return nullptr; }

  // 1e-6 (just above) when some face-bounding edge is shorter, end to end, than 1e-5; else 1e-5.
  double getTopologyTolerance() const;
  // The body read as trimmed surfaces, for the framework; the caller owns the handle.
  Gk_EnvelopeHandle getEnvelope() const;

  // Deletes the body.
  void release();
  // A copy of the body; null when the kernel gives none.
  Ps_BodyTag* Copy() const;
  // Copies the source's attributes to each target in turn.
  static void transferAttribs(Ps_BodyTag* source, ZORQDynamicArray<Ps_BodyTag*>& targets);
  // Transforms the body in place by the morph (metres), then mends it.
  void apply(const ZORQMorph3D& morph);
  // The full repair by the older healer, with an open count of progress.
  void doRepair();
  // Numbers the faces in kernel order from the counter, which is left one past the last number given.
  void attachFaceIDs(int* counter);
  // Writes the body alone to a part file with the document's save options. Leaves every body uncached,
  // since a document is made and ended for it.
  bool dump(const char* path) const;
  // Recomputes each tolerant edge (one without a curve of its own, between two vertices) in a step of its
  // own, so that an edge whose reset fails is left as it was.
  void resetPrecisioninEdges();

  // One body holding all the bodies, which it consumes (below); null for an empty list, the body itself
  // for a list of one.
  static Ps_BodyTag* mergeBodies(ZORQDynamicArray<Ps_BodyTag*> bodies);
  // A new sheet body for every face, in face order (0 where the kernel gave none); the body is unchanged.
  ZORQDynamicArray<Ps_BodyTag*> explode() const;

  // Cuts every periodic face at its seam and at equal fractions of its period (pieces 2, or 1 for the
  // seam alone), gives ring edges vertices and, when asked, cuts periodic edge curves to what their edges
  // use; nothing when seam splitting is disabled ("ZORQDisableSeamEdges" when set, else the option
  // "/JGeneric/SplitPeriodic"). Changes topology in place; caches are not brought up to date.
  void splitPeriodics(bool force, int pieces);
  // Gives every ring edge a vertex at its start and one at its middle, under JGeneric_SplitRingEdge;
  // always 0.
  ZORQMILResult SplitRingEdges();
  static int splitPeriodicFacesImpl(int body, bool force, int pieces);
  // 0 when the face was split, 157 when nothing was done, else the kernel's result of a failed query;
  // faces, when given with count, receives a kernel array of the pieces for the caller to release.
  static ZORQMILResult splitPeriodicFace(int face, bool force, int pieces, int* count = nullptr, int** faces = nullptr);
  static ZORQDynamicArray<int> splitFaceAlongDirection(int face, bool inU, int pieces);
  static ZORQDynamicArray<int> splitFaceAtParameter(int face, double value, bool inU, bool* curveMade);
  static ZORQDynamicArray<int> imprintIsoCurve(int face, int curve, ZORQMILDomain domain, bool* done,
                                               bool checkIntersections);
  static int splitRingEdge(int* edge, bool* ring);
  static ZORQMILResult subsetPeriodicEdgeCurve(int* edge, bool* subset);

  // Converts the faces' surfaces to B-splines (all, or only the non-analytic ones), splitting seams first
  // unless told not to; with JGeneric_UseNativeRegion it records native trimmed geometry instead.
  void bspline(bool skipSeamSplit, bool allowRational, bool nonAnalyticOnly);
  // Records the native trimmed geometry of every face on the face and its fins; always true.
  bool regionConverter();
  // Removes what regionConverter recorded.
  static void releaseNativeRegionNodes(Ps_BodyTag* body);

 protected:
  Ps_BodyTag() = default;
  ~Ps_BodyTag() = default;
};

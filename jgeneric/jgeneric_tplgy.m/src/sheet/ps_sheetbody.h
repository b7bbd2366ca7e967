// One face of another format's B-rep made into one or more kernel sheet bodies, for the trimmed-face route
// of the writer road: the face's surface is imported, the parameter curves of its loops are collected on it
// (from the coedges' own parameter curves or from the edges' 3D curves projected onto it), and the kernel
// makes the trimmed sheet from them over a ladder of tolerances, with the repairs the sheet states ask for.
//
// One object serves one face and one call of seed or CreateFaceFromFreeSurface. It owns the parameter
// curves it collects (each exactly once: a copy owns copies); the sheets it hands out are the caller's;
// the imported surface stays in the kernel, since every sheet is made on a copy of it.
#pragma once

#include <vector>

#include "jmil/values.h"
#include "sheet/ps_trimimportcontext.h"
#include "zorqdynamicarray.h"
#include "zorqhashmap.h"
#include "zorqidentifier.h"

class Gk_Domain;
class Gk_ImportContext;
class Ps_BodyTag;
class Ps_PCurveTag;
class ZORQBRepExporter;
class ZORQGeometryExporter;

class Ps_SheetBody {
 public:
  explicit Ps_SheetBody(Gk_ImportContext* context);
  Ps_SheetBody(const Ps_SheetBody& other);
  Ps_SheetBody& operator=(const Ps_SheetBody& other);
  ~Ps_SheetBody();

  // The sheet or sheets of a face with loops; true when getBodyVect holds them.
  bool seed(const ZORQIdentifier& face, ZORQBRepExporter* exporter);
  // The untrimmed sheet of a face without loops, over the face's span.
  bool CreateFaceFromFreeSurface(const ZORQIdentifier& face, ZORQBRepExporter* exporter);

  Ps_BodyTag* getBody() const { return body; }
  ZORQDynamicArray<Ps_BodyTag*> getBodyVect() const { return bodies; }
  void SetBrepExporter(ZORQBRepExporter* source) { exporter = source; }
  void SetImpFacePtr(void* face) { importedFace = face; }

  // The number of distinct loops among the collected parameter curves.
  int numLoops() const;
  // For a sheet of one loop whose boundary crosses itself at a corner: shortens the collected curves to
  // their crossings (dropping a curve cut off between two others) when a sheet from them keeps the area
  // within 10 %; true when the collected curves were replaced. Never changes the body.
  bool removeSelfIntersectionAtCorners(double area);

 private:
  friend class Ps_SheetBodyProbe;  // the tests' view of the steps

  // A per-loop sheet of the exclusive-loop split, over curves that the new object owns.
  Ps_SheetBody(int surface, bool surfaceSense, ZORQDynamicArray<int> pcurves, ZORQDynamicArray<ZORQMILDomain> domains,
               ZORQDynamicArray<int> loopIds, ZORQDynamicArray<int> trimFlags, Ps_TrimImportContext trimContext);

  // Coedge curve import.
  bool seedWithLoop(const ZORQIdentifier& loop, ZORQBRepExporter* source);
  bool seedWithPCurve(const ZORQIdentifier& pcurve, Gk_Domain domain, ZORQBRepExporter* source);
  bool createEdgeCurve(const ZORQIdentifier& edge, ZORQBRepExporter* source, Gk_Domain& domain, bool sameSense);
  struct CheckedCurves;  // the geometry check's faults of the curves met so far, in ps_sheetloops.cpp
  // Appends the projected pieces in the loop's order; true when an invalid piece had the edge rebuilt from its 3D
  // curve instead, which took that curve.
  bool appendProjected(int curve, const std::vector<int>& projected, bool healing, CheckedCurves& checked);
  // Records the edge's projected pieces, and deletes those that joined no array.
  void recordEdgePCurves(const ZORQIdentifier& edge, const std::vector<int>& projected);

  // The sheet from the collected curves, and its repairs.
  struct Ladder;  // the climb over the tolerances, in ps_sheetcreate.cpp
  bool createSheetBody();
  ZORQMILResult rectifySheet();
  bool seedBySubtraction(const ZORQIdentifier& face, ZORQBRepExporter* source);
  // The sheet of each loop alone: the first loop's is the outer one.
  void sheetOfEachLoop(const ZORQIdentifier& face, ZORQBRepExporter* source, int& outer, std::vector<int>& inners);

  // Parameter-curve preparation.
  ZORQMILResult preProcess2DCurves(int& curve, ZORQMILDomain& domain, ZORQDynamicArray<int>& pieces);
  ZORQMILResult make2Dbcurve(const int& bcurve, int& curve);
  void fillTrimData(int n, int* curves);
  bool regenerateSPCurvesfrom3d(const int& curve, const int& onSurface);
  bool regenerateSpCurves(const int& curve, const int& onSurface);
  bool SimplifyPCurve(Ps_PCurveTag* curve, const int& onSurface);

  void FireTranslateEntityEvent(int sheet);

  // Deletes the collected curves (the surface is first replaced by a copy of itself) and empties the four
  // per-curve arrays.
  void cleanPCurs();
  void appendCurve(int curve, const ZORQMILDomain& domain);
  void removeLastCurves(int n);
  void reverseCurveArrays();
  // The seeding passes of seed: every loop of the face in order; false when one could not be seeded.
  bool seedLoops(const ZORQIdentifier& face, ZORQBRepExporter* source, bool testContours,
                 ZORQDynamicArray<int>& loopEnds);
  // The other steps of seed: the face's surface imported (false, said on the sink, when none); the sheet made
  // again from the other coedge geometry after a missing or faulty first one (false when a loop could not be
  // seeded); and the sheet handed out, or its pieces once slivers are cut off.
  bool importFaceSurface(const ZORQIdentifier& face, ZORQBRepExporter* source, ZORQGeometryExporter* geometry);
  struct FirstSheet;
  bool rebuildFromOtherGeometry(const ZORQIdentifier& face, ZORQBRepExporter* source, const FirstSheet& first,
                                ZORQDynamicArray<int>& loopEnds, ZORQDynamicArray<int>& seeded, bool& firstSurvived);
  bool handOutSheet(bool noHealing);
  bool loopHasPreferredGeometry(const ZORQIdentifier& loop, ZORQBRepExporter* source) const;
  bool splitExclusiveLoops(const ZORQDynamicArray<int>& loopEnds);

  Ps_BodyTag* body = nullptr;
  ZORQDynamicArray<Ps_BodyTag*> bodies;
  int surface = 0;
  bool surfaceSense = false;
  ZORQDynamicArray<int> loopIds;
  int loopCount = 0;
  ZORQDynamicArray<int> trimFlags;
  ZORQDynamicArray<int> pcurves;
  ZORQDynamicArray<ZORQMILDomain> domains;
  int geometryPreference = 0;
  int curveCounter = 1;
  Ps_TrimImportContext trimContext;
  ZORQHashMap<ZORQIdentifier, ZORQDynamicArray<int>> edgePCurves{17};
  ZORQHashMap<int, int> pcurveMap{17};
  bool edgeCurveFailed = false;
  ZORQBRepExporter* exporter = nullptr;
  void* importedFace = nullptr;
};

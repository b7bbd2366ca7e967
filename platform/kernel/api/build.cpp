// Bodies from relations, from a point, and the sheet copy of faces.
#include "jmil/build.h"

#include <algorithm>
#include <map>

#include "api/call.h"
#include "api/faces_by_body.h"
#include "api/output.h"
#include "store/geometry.h"
#include "topology/relations.h"
#include "topology/restructure.h"

using namespace kernel;

namespace {

// Shared by the solid, sheet and wire entry points, which differ only in the recorded name and the
// BuildKind. Relation i is read across parents[i], children[i] and senses[i], so the three arrays
// must have the same length, nRelations.
ZORQMILResult buildTplgy(const char* name, BuildKind kind, int nClasses, const int* classes, int nRelations,
                         const int* parents, const int* children, const ZORQMILTplgySenseEnm* senses, ZORQMILTag* body,
                         ZORQMILTag* created, ZORQMILBodyFaultsEnm* fault, int* faultIndex) {
  return change(name, [&](Session& s) -> ZORQMILResult {
    needPointer(body);
    // Counts are tested before the arrays are copied, because a negative count would put the end
    // of a range ahead of its start.
    if (nClasses < 0 || nRelations < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    // A null array is accepted when its count is zero; the range built from it below is then
    // empty.
    if (nClasses) needPointer(classes);
    if (nRelations) needPointer(parents), needPointer(children), needPointer(senses);
    Relations r{{classes, classes + nClasses},
                {parents, parents + nRelations},
                {children, children + nRelations},
                {senses, senses + nRelations}};
    BuildOutcome made = buildFromRelations(s.store, kind, r);
    // Both fault outputs are optional and are written before the outcome is judged, since a caller
    // needs them when the call returns ZORQMIL_ERR_BAD_TOPOLOGY.
    writeOut(fault, made.fault);
    writeOut(faultIndex, made.faultIndex);
    *body = made.body.tag();
    // Returning the code does the same as refusing with it: change undoes the model for a result
    // other than ZORQMIL_OK, so whatever the faulty build put in the store is rolled back.
    if (made.fault != ZORQMIL_BODYFAULT_GOOD) return ZORQMIL_ERR_BAD_TOPOLOGY;
    // Reached only after a good build. No length comes with created, so the caller must provide
    // room for all the tags in made.created.
    if (created) std::copy(made.created.begin(), made.created.end(), created);
    return ZORQMIL_OK;
  });
}

}  // namespace

ZORQMILResult ZORQMILCreateSolidTplgy(int nClasses, const int* classes, int nRelations, const int* parents,
                                      const int* children, const ZORQMILTplgySenseEnm* senses, ZORQMILTag* body,
                                      ZORQMILTag* created, ZORQMILBodyFaultsEnm* fault, int* faultIndex) {
  return buildTplgy("ZORQMILCreateSolidTplgy", BuildKind::Solid, nClasses, classes, nRelations, parents, children,
                    senses, body, created, fault, faultIndex);
}

ZORQMILResult ZORQMILCreateSheetTplgy(int nClasses, const int* classes, int nRelations, const int* parents,
                                      const int* children, const ZORQMILTplgySenseEnm* senses, ZORQMILTag* body,
                                      ZORQMILTag* created, ZORQMILBodyFaultsEnm* fault, int* faultIndex) {
  return buildTplgy("ZORQMILCreateSheetTplgy", BuildKind::Sheet, nClasses, classes, nRelations, parents, children,
                    senses, body, created, fault, faultIndex);
}

ZORQMILResult ZORQMILBodyCreateWireTplgy(int nClasses, const int* classes, int nRelations, const int* parents,
                                         const int* children, const ZORQMILTplgySenseEnm* senses, ZORQMILTag* body,
                                         ZORQMILTag* created, ZORQMILBodyFaultsEnm* fault, int* faultIndex) {
  return buildTplgy("ZORQMILBodyCreateWireTplgy", BuildKind::Wire, nClasses, classes, nRelations, parents, children,
                    senses, body, created, fault, faultIndex);
}

ZORQMILResult ZORQMILCreatePointMinimumBody(ZORQMILTag point, ZORQMILTag* body) {
  return change("ZORQMILCreatePointMinimumBody", [&](Session& s) {
    needPointer(body);
    // The class test comes first and the liveness test only picks the code: a live curve tag gives
    // the wrong-class code, a dead tag gives ZORQMIL_ERR_NOT_AN_ENTITY.
    if (s.store.classOf(point) != ZORQMIL_CLASS_POINT)
      refuse(s.store.alive(point) ? ZORQMIL_ERR_WRONG_CLASS : ZORQMIL_ERR_NOT_AN_ENTITY);
    TopologyEditor edit(s.store);
    Body b = edit.makeBody();
    Vertex v = edit.addVertex(b);
    // A failed edit refuses, and change then takes back the body and vertex made above, so no
    // half-built body stays in the model.
    check(edit.attachPoint(v, point));
    // The vertex is tied in twice: to its point, and to a new shell in the body's outside region.
    // The vertex must exist before the shell can name it.
    check(edit.setAcornVertex(edit.addShell(b.outside()), v));
    *body = b.tag();
  });
}

ZORQMILResult ZORQMILFaceMakeSheetBody(int count, const ZORQMILTag* faces, ZORQMILTag* body) {
  return change("ZORQMILFaceMakeSheetBody", [&](Session& s) {
    needPointer(body);
    // A count of zero is an error here, unlike in the builders above, and it is reported before
    // faces is looked at.
    if (count <= 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    needPointer(faces);
    const std::vector<std::pair<Body, Piece>> sources = facesByBody(s.store, count, faces);
    Body sheet;
    for (const auto& [source, piece] : sources) {
      // The work is done on a copy of the piece, so rebuildAsSheet never alters the source body.
      Body copy = take(copyPiece(s.store, source, piece));
      rebuildAsSheet(s.store, copy);
      // The first copy becomes the result and later ones are emptied into its outside region. With
      // two entries in sources, the second copy is rebuilt as a sheet first and then moved, and
      // the caller gets one body.
      if (!sheet) {
        sheet = copy;
      } else {
        check(moveContents(s.store, copy, sheet.outside()));
      }
    }
    *body = sheet.tag();
  });
}

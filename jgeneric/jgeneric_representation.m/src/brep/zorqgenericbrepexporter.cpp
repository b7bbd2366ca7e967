/*
 * Answers the framework's walk over a B-rep body by passing each question to the kernel tag inside
 * the identifier. An identifier comes in, ask turns its entity field into the tag class the
 * question expects, the tag answers, and identify wraps a resulting entity with the kind that the
 * next question down will rely on. Nothing is recorded between navigation calls, and indexes go to
 * the tags unchecked, so a caller takes the count first and stays below it. Around the walk,
 * ProcessUserOptions turns user options into internal ones and may set the document's unit, and
 * DoPreProcess prepares the document's entities.
 */
#include "brep/zorqgenericbrepexporter.h"
#include "preprocessing/zorqgenericpreprocessutils.h"

#include "attribute/zorqgenericattributeexporter.h"
#include "brep/ps_exportedtag.h"
#include "document/ps_documenttag.h"
#include "options/ps_optiondoc.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_coedgetag.h"
#include "topology/ps_edgetag.h"
#include "topology/ps_facetag.h"
#include "topology/ps_looptag.h"
#include "topology/ps_lumptag.h"
#include "topology/ps_shelltag.h"
#include "topology/ps_vertextag.h"
#include "zorqgkgeometryexporter.h"
#include "zorqoptionname.h"
#include "zorqtranslationevents.h"

namespace {

using Kind = ZORQGenericBRepExporter::Kind;

// There is no kind of its own for a wire or an acorn: wires leave as Shell and acorns as Body, so
// their type constant alone does not tell them from ordinary shells and bodies.
constexpr Kind Body{ZORQBRepExporter::ZORQBRepTypeBody, "Ps_BodyTag"};
constexpr Kind Lump{ZORQBRepExporter::ZORQBRepTypeLump, "Ps_LumpTag"};
// Shares the tag class name with Lump, because GetVolumeFromLumpAt wraps the very pointer the lump
// came with. The type constant is all that separates the two identifiers.
constexpr Kind Volume{ZORQBRepExporter::ZORQBRepTypeVolume, "Ps_LumpTag"};
constexpr Kind Shell{ZORQBRepExporter::ZORQBRepTypeShell, "Ps_ShellTag"};
constexpr Kind Face{ZORQBRepExporter::ZORQBRepTypeFace, "Ps_FaceTag"};
// The class name in each row has to match the template argument that later questions give to ask
// for this kind. A loop leaves as Ps_LoopTag and is read back as Ps_LoopTag; changing one side
// alone would make the tag be read as the wrong class.
constexpr Kind Loop{ZORQBRepExporter::ZORQBRepTypeLoop, "Ps_LoopTag"};
constexpr Kind Coedge{ZORQBRepExporter::ZORQBRepTypeCoedge, "Ps_CoedgeTag"};
constexpr Kind Edge{ZORQBRepExporter::ZORQBRepTypeEdge, "Ps_EdgeTag"};
constexpr Kind Vertex{ZORQBRepExporter::ZORQBRepTypeVertex, "Ps_VertexTag"};

// The pattern of every navigation question: an invalid identifier fails with the outputs untouched; a valid
// one is answered from its tag.
template <class Tag, class Answer>
ZORIResult ask(const ZORQIdentifier& identifier, Answer answer) {
  // Tested before the tag is fetched, so the answer callback never runs for an invalid identifier
  // and the caller's outputs keep their old values.
  if (!identifier.IsValid()) return ZORIResult::Failure;
  // The callback runs here, before ask returns, which is why the callers can capture their output
  // parameters by reference.
  answer(Ps_ExportedTag<Tag>(identifier));
  // Success says only that the identifier was valid. What the tag returned is not looked at, so a
  // caller has to judge the output itself.
  return ZORIResult::Success;
}

// How a user option's value reaches its internal option.
enum class Mapping { Same, FlavorThree, ScaleFactor };

// One row of the table below: the value is read under the user name and written under the internal
// name. Two rows may share an internal name, in which case the later row wins.
struct UserOption {
  const char* user;
  const char* internal;
  Mapping mapping;
};

// In this order: the second surface-to-spline option overrides the first when both are given.
constexpr UserOption userOptions[] = {
    {"ConvertAnalyticalSurfacesAndCurvesToSpline", "TrimSurf/Bsurf", Mapping::Same},
    {"ConvertAnalyticalSurfacesToSpline", "TrimSurf/Bsurf", Mapping::Same},
    {"SplitPeriodicinBothParams", "SplitinBothParams", Mapping::Same},
    {"SplitAnalytics", "SplitAnalytics/JTovu", Mapping::Same},
    {"Flavor", "ConvertToSpline", Mapping::FlavorThree},
    {"ExposeDegeneracies", "ExposeDegeneracies", Mapping::Same},
    {"ConvertOffsetSurfacesToSpline", "Export/Surface/OffsetAsApproximate", Mapping::Same},
    {"ConvertPlaneSurfacesToSpline", "Export/Surface/PlaneAsApproximate", Mapping::Same},
    {"ConvertSpunSurfacesToSpline", "Export/Surface/SpunAsApproximate", Mapping::Same},
    {"ConvertSweepSurfacesToSpline", "Export/Surface/SweepAsApproximate", Mapping::Same},
    {ZORQOptionName::AttachFaceId, ZORQOptionName::AttachFaceId, Mapping::Same},
    {ZORQOptionName::CleanModel, "Export/Preprocess/CleanModel", Mapping::Same},
    {"ExportScaleFactor", "GenericFileUnitValue", Mapping::ScaleFactor},
    {"TranslateOldTovuGenericAttributes", "TranslateOldTovuGenericAttributes", Mapping::Same},
    {"FlattenAssembly", "Export/Mode/Assem.true/Flatten", Mapping::Same},
    {"DoCheckGenericModel", "CheckBody", Mapping::Same},
};

// The answer to a user-option mapping that has no document to map for.
constexpr int NoDocumentToMap = 0x1000008;

// The one flavour that asks for splines everywhere.
constexpr int SplineFlavor = 3;

// Fired by mapScaleFactor as a warning only; ProcessUserOptions still answers success afterwards.
constexpr const char* WrongScaleFactor =
    "\nWrong value set as Scaling Factor!\nPlease refer to the Documentation for valid values of scale "
    "factor.\nIgnoring the invalid value for scale factor and default scaling will be done.\n";

// The exporter's scale factor is in millimetres per document unit.
constexpr double MillimetresPerMetre = 1000.0;

}  // namespace

// The attribute exporter is always made here, the geometry exporter only when the old geometry is
// not asked for. Otherwise geometryExporter_ stays null until GetGeometryExporter is called.
ZORQGenericBRepExporter::ZORQGenericBRepExporter(Ps_DocumentTag* document)
    : ZORQDefaultBRepExporter(document), document_(document), attributeExporter_(new ZORQGenericAttributeExporter) {
  if (!ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::UseOldGeometry))
    geometryExporter_ = new ZORQGkGeometryExporter(GetDocument());
}

// Both helper exporters die with this object, so pointers handed out by GetAttributeExporter and
// GetGeometryExporter must not outlive it. The geometry exporter may never have been made, and
// deleting null does nothing. The document is not deleted here, only let go.
ZORQGenericBRepExporter::~ZORQGenericBRepExporter() {
  delete attributeExporter_;
  document_ = nullptr;
  delete geometryExporter_;
}

// The one place where entities get wrapped, so owner and kind stay consistent across all
// questions. The cast drops const only because the identifier's constructor takes a plain pointer;
// the tag is not changed here.
ZORQIdentifier ZORQGenericBRepExporter::identify(const void* tag, const Kind& kind) {
  return ZORQIdentifier(const_cast<void*>(tag), kind.type, this, kind.typeName);
}

// Hands out the same object on every call and keeps ownership, so the caller must not delete it.
ZORIResult ZORQGenericBRepExporter::GetAttributeExporter(ZORQAttributeExporter*& exporter) {
  exporter = attributeExporter_;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepExporter::GetGeometryExporter(ZORQGeometryExporter*& exporter) {
  // Fills the gap left by the constructor when the old geometry is in use. Later calls find the
  // pointer set and hand out the same object, which remains owned here.
  if (!geometryExporter_) geometryExporter_ = new ZORQGkGeometryExporter(GetDocument());
  exporter = geometryExporter_;
  return ZORIResult::Success;
}

// The document decides which options are needed. The explicit ZORIResult gives both arms of the
// conditional the same type.
ZORIResult ZORQGenericBRepExporter::GetRequiredOptions(ZORQOptions& options) {
  return document_ ? document_->GetRequiredOptions(options) : ZORIResult(ZORIResult::Failure);
}

ZORIResult ZORQGenericBRepExporter::ProcessUserOptions() {
  // Besides giving the answer for a missing document, this guards mapScaleFactor, which uses
  // document_ without a test of its own.
  if (!document_) return NoDocumentToMap;
  for (const UserOption& row : userOptions) {
    ZORQOption* option = nullptr;
    // An option the user did not give is skipped, not reset, so the internal option keeps whatever
    // value it had.
    if (!GetUserOption(row.user, option).isSuccess() || !option) continue;
    ZORQValue value;
    // A value that cannot be read is skipped in the same way, and the remaining rows are still
    // mapped.
    if (!option->GetValue(value).isSuccess()) continue;
    switch (row.mapping) {
      case Mapping::Same: SetOption(row.internal, value); break;
      case Mapping::FlavorThree: {
        int flavor = 0;
        // Only flavour 3 writes anything. With flavour 2, ConvertToSpline is left as it was; it is
        // not set to false.
        if (value.GetValue(flavor).isSuccess() && flavor == SplineFlavor) SetOption(row.internal, ZORQValue(true));
        break;
      }
      case Mapping::ScaleFactor: {
        double factor = 0.0;
        if (!value.GetValue(factor).isSuccess()) break;
        // The option receives the number as the user gave it, in millimetres, while mapScaleFactor
        // does its own division. A factor of 25.4 is stored as 25.4 but looked up as 0.0254.
        SetOption(row.internal, ZORQValue(factor));
        mapScaleFactor(factor);
        break;
      }
    }
  }
  return ZORIResult::Success;
}

// A factor the framework knows as a unit becomes the document's unit; metres, the kernel's own, need nothing.
void ZORQGenericBRepExporter::mapScaleFactor(double millimetresPerUnit) {
  // Starts as unset so that a lookup that succeeds without finding a unit can be told from a real
  // match below.
  ZORQUnit unit = ZORQUnitUnset;
  // GetZORQUnit is asked in metres per unit: 10 becomes 0.01, and 1000 becomes 1. A failed lookup
  // leaves quietly, as metres do; the warning is kept for a lookup that succeeds but leaves the
  // unit unset.
  if (!GetZORQUnit(millimetresPerUnit / MillimetresPerMetre, unit).isSuccess() || unit == ZORQUnitMetre) return;
  if (unit == ZORQUnitUnset) {
    ZORQWarningEvent::Fire(WrongScaleFactor);
    return;
  }
  // Relies on ProcessUserOptions having returned early when there is no document.
  document_->SetUnit(unit);
}

ZORIResult ZORQGenericBRepExporter::DoPreProcess() {
  // Takes the document from the base class, not from document_. The cast gives null both for no
  // document and for one of another class, and either ends in failure.
  auto* document = dynamic_cast<Ps_DocumentTag*>(GetDocument());
  if (!document) return ZORIResult::Failure;
  // Has to stay ahead of preProcessEntities, so that the entities are prepared with the option
  // unit already updated.
  document->UpdatePs_OptionDocUnit();
  return ZORQGenericPreprocessUtils::preProcessEntities(document);
}

// No work per body is needed here: DoPreProcess has one call that handles the entities of the
// whole document.
ZORIResult ZORQGenericBRepExporter::PreProcessBody(const ZORQIdentifier&) { return ZORIResult::Success; }

ZORIResult ZORQGenericBRepExporter::PostProcessBody(const ZORQIdentifier&) { return ZORIResult::Success; }

// The copy leaves as an ordinary body identifier, open to the same questions as the original. This
// exporter keeps no record of it and does not free it.
ZORIResult ZORQGenericBRepExporter::Copy(const ZORQIdentifier& body, ZORQIdentifier& copy) {
  return ask<Ps_BodyTag>(body, [&](Ps_BodyTag* tag) { copy = identify(tag->Copy(), Body); });
}

ZORIResult ZORQGenericBRepExporter::GetNumberOfBodies(int& count) {
  // Without a document the count is not written and the answer is still success, so a caller
  // should set it to 0 beforehand.
  if (document_) count = document_->GetNumberOfSolids();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepExporter::GetBodyAt(int index, ZORQIdentifier& body) {
  if (document_) body = identify(document_->GetSolidAt(index), Body);
  return ZORIResult::Success;
}

// Does not go through ask, because a valid body can fail too: only solid and general bodies are
// counted by lumps. Every other type, a sheet for example, answers failure and leaves the count
// untouched.
ZORIResult ZORQGenericBRepExporter::GetNumberOfLumpsFromBody(const ZORQIdentifier& body, int& count) {
  if (!body.IsValid()) return ZORIResult::Failure;
  Ps_BodyTag* tag = Ps_ExportedTag<Ps_BodyTag>(body);
  const int type = tag->getBodyType();
  if (type != ZORQMIL_BODY_SOLID && type != ZORQMIL_BODY_GENERAL) return ZORIResult::Failure;
  count = tag->getNumberOfLumps();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepExporter::GetLumpFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& lump) {
  return ask<Ps_BodyTag>(body, [&](Ps_BodyTag* tag) { lump = identify(tag->getLumpAt(index), Lump); });
}

// The counterpart of the lump count: only sheet bodies offer shells directly. As the accepted body
// types do not overlap, a body answers one of the two counts at most, and the shells of a solid
// are reached through its volumes.
ZORIResult ZORQGenericBRepExporter::GetNumberOfShellsFromBody(const ZORQIdentifier& body, int& count) {
  if (!body.IsValid()) return ZORIResult::Failure;
  Ps_BodyTag* tag = Ps_ExportedTag<Ps_BodyTag>(body);
  if (tag->getBodyType() != ZORQMIL_BODY_SHEET) return ZORIResult::Failure;
  count = tag->getNumberOfShells();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericBRepExporter::GetShellFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& shell) {
  return ask<Ps_BodyTag>(body, [&](Ps_BodyTag* tag) { shell = identify(tag->getShellAt(index), Shell); });
}

// Unlike lumps and shells, wires are counted for a body of any type, so a general body can report
// lumps and wires together.
ZORIResult ZORQGenericBRepExporter::GetNumberOfWiresFromBody(const ZORQIdentifier& body, int& count) {
  return ask<Ps_BodyTag>(body, [&](Ps_BodyTag* tag) { count = tag->getNumberOfWireFrameShells(); });
}

ZORIResult ZORQGenericBRepExporter::GetWireFromBodyAt(const ZORQIdentifier& body, int index, ZORQIdentifier& wire) {
  // The wire leaves as a Shell, and GetNumberOfEdgesFromWire and GetEdgeFromWireAt read it back as
  // a Ps_ShellTag.
  return ask<Ps_BodyTag>(body, [&](Ps_BodyTag* tag) { wire = identify(tag->getWireFrameShellAt(index), Shell); });
}

ZORIResult ZORQGenericBRepExporter::GetNumberOfAcornsFromBody(const ZORQIdentifier& body, int& count) {
  // All loose vertices of a body are gathered in one acorn. A body with 5 dot vertices reports 1
  // acorn, and GetNumberOfVerticesFromAcorn then reports 5; a body with none reports 0.
  return ask<Ps_BodyTag>(body, [&](Ps_BodyTag* tag) { count = tag->getNumberOfDotVertices() > 0 ? 1 : 0; });
}

// The index is ignored because there is at most one acorn. Since the body's own tag is wrapped,
// the acorn questions must go on reading their identifier as a Ps_BodyTag.
ZORIResult ZORQGenericBRepExporter::GetAcornFromBodyAt(const ZORQIdentifier& body, int, ZORQIdentifier& acorn) {
  return ask<Ps_BodyTag>(body, [&](Ps_BodyTag* tag) { acorn = identify(tag, Body); });
}

// Faces are reached through lumps and shells only.
ZORIResult ZORQGenericBRepExporter::GetNumberOfFacesFromBody(const ZORQIdentifier& body, int& count) {
  // Written before the validity test, so the count is 0 even for an invalid identifier, which here
  // answers WrongNativeType instead of the usual failure.
  count = 0;
  return body.IsValid() ? ZORIResult::Success : ZORIResult::WrongNativeType;
}

// Fits the count of 0 above: no index is valid, so every request fails and the output is left
// alone.
ZORIResult ZORQGenericBRepExporter::GetFaceFromBodyAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::Failure;
}

ZORIResult ZORQGenericBRepExporter::GetNumberOfVerticesFromAcorn(const ZORQIdentifier& acorn, int& count) {
  return ask<Ps_BodyTag>(acorn, [&](Ps_BodyTag* tag) { count = tag->getNumberOfDotVertices(); });
}

ZORIResult ZORQGenericBRepExporter::GetVertexFromAcornAt(const ZORQIdentifier& acorn, int index,
                                                         ZORQIdentifier& vertex) {
  return ask<Ps_BodyTag>(acorn, [&](Ps_BodyTag* tag) { vertex = identify(tag->getDotVertexAt(index), Vertex); });
}

// A lump is one region, which is its one volume.
ZORIResult ZORQGenericBRepExporter::GetNumberOfVolumesFromLump(const ZORQIdentifier&, int& count) {
  // The lump is not looked at, so even an invalid identifier gets a count of 1. The validity test
  // comes in GetVolumeFromLumpAt.
  count = 1;
  return ZORIResult::Success;
}

// Only the kind changes from Lump to Volume. The index is ignored, as there is one volume.
ZORIResult ZORQGenericBRepExporter::GetVolumeFromLumpAt(const ZORQIdentifier& lump, int, ZORQIdentifier& volume) {
  return ask<Ps_LumpTag>(lump, [&](Ps_LumpTag* tag) { volume = identify(tag, Volume); });
}

// The volume carries the lump's tag, which is why it is read as a Ps_LumpTag.
ZORIResult ZORQGenericBRepExporter::GetNumberOfShellsFromVolume(const ZORQIdentifier& volume, int& count) {
  return ask<Ps_LumpTag>(volume, [&](Ps_LumpTag* tag) { count = tag->getNumberOfShells(); });
}

ZORIResult ZORQGenericBRepExporter::GetShellFromVolumeAt(const ZORQIdentifier& volume, int index,
                                                         ZORQIdentifier& shell) {
  return ask<Ps_LumpTag>(volume, [&](Ps_LumpTag* tag) { shell = identify(tag->getShellAt(index), Shell); });
}

ZORIResult ZORQGenericBRepExporter::GetNumberOfFacesFromShell(const ZORQIdentifier& shell, int& count) {
  return ask<Ps_ShellTag>(shell, [&](Ps_ShellTag* tag) { count = tag->getNumberOfFaces(); });
}

ZORIResult ZORQGenericBRepExporter::GetFaceFromShellAt(const ZORQIdentifier& shell, int index, ZORQIdentifier& face) {
  return ask<Ps_ShellTag>(shell, [&](Ps_ShellTag* tag) { face = identify(tag->getFaceAt(index), Face); });
}

ZORIResult ZORQGenericBRepExporter::GetNumberOfEdgesFromWire(const ZORQIdentifier& wire, int& count) {
  return ask<Ps_ShellTag>(wire, [&](Ps_ShellTag* tag) { count = tag->getNumberOfWireEdges(); });
}

ZORIResult ZORQGenericBRepExporter::GetEdgeFromWireAt(const ZORQIdentifier& wire, int index, ZORQIdentifier& edge) {
  return ask<Ps_ShellTag>(wire, [&](Ps_ShellTag* tag) { edge = identify(tag->getWireEdgeAt(index), Edge); });
}

ZORIResult ZORQGenericBRepExporter::GetFaceSurfaceOrientation(const ZORQIdentifier& face, bool& forward) {
  return ask<Ps_FaceTag>(face, [&](Ps_FaceTag* tag) { forward = tag->isForward(); });
}

ZORIResult ZORQGenericBRepExporter::GetFaceSpan(const ZORQIdentifier& face, double* u, double* v) {
  return ask<Ps_FaceTag>(face, [&](Ps_FaceTag* tag) { tag->getSpan().GetDoubles(u, v); });
}

ZORIResult ZORQGenericBRepExporter::GetNumberOfLoopsFromFace(const ZORQIdentifier& face, int& count) {
  return ask<Ps_FaceTag>(face, [&](Ps_FaceTag* tag) { count = tag->getNumberOfLoops(); });
}

ZORIResult ZORQGenericBRepExporter::GetLoopFromFaceAt(const ZORQIdentifier& face, int index, ZORQIdentifier& loop) {
  return ask<Ps_FaceTag>(face, [&](Ps_FaceTag* tag) { loop = identify(tag->getLoopAt(index), Loop); });
}

// Edges are always given their own 3D curves.
ZORIResult ZORQGenericBRepExporter::GetEdgeGeometryPreferenceFromFace(const ZORQIdentifier& face,
                                                                      ZORQEdgeGeometryPreference& preference) {
  // The preference is written in both cases, so an invalid face leaves PreferNone behind together
  // with the failure.
  preference = face.IsValid() ? Prefer3DCurves : PreferNone;
  return face.IsValid() ? ZORIResult::Success : ZORIResult::Failure;
}

ZORIResult ZORQGenericBRepExporter::GetNumberOfCoedgesFromLoop(const ZORQIdentifier& loop, int& count) {
  return ask<Ps_LoopTag>(loop, [&](Ps_LoopTag* tag) { count = tag->getNumberOfCoedges(); });
}

ZORIResult ZORQGenericBRepExporter::GetCoedgeFromLoopAt(const ZORQIdentifier& loop, int index, ZORQIdentifier& coedge) {
  return ask<Ps_LoopTag>(loop, [&](Ps_LoopTag* tag) { coedge = identify(tag->getCoedgeAt(index), Coedge); });
}

ZORIResult ZORQGenericBRepExporter::IsLoopDegenerate(const ZORQIdentifier& loop, bool& degenerate) {
  return ask<Ps_LoopTag>(loop, [&](Ps_LoopTag* tag) { degenerate = tag->isDegenerate(); });
}

ZORIResult ZORQGenericBRepExporter::IsLoopOuter(const ZORQIdentifier& loop, bool& outer) {
  return ask<Ps_LoopTag>(loop, [&](Ps_LoopTag* tag) { outer = tag->isOuterLoop(); });
}

ZORIResult ZORQGenericBRepExporter::GetFaceFromLoop(const ZORQIdentifier& loop, ZORQIdentifier& face) {
  return ask<Ps_LoopTag>(loop, [&](Ps_LoopTag* tag) { face = identify(tag->getFace(), Face); });
}

// Does not check that the loop is degenerate; the caller is expected to have asked
// IsLoopDegenerate first.
ZORIResult ZORQGenericBRepExporter::GetVertexFromDegenerateLoop(const ZORQIdentifier& loop, ZORQIdentifier& vertex) {
  return ask<Ps_LoopTag>(loop, [&](Ps_LoopTag* tag) { vertex = identify(tag->getVertex(), Vertex); });
}

ZORIResult ZORQGenericBRepExporter::GetCoedgeEdgeOrientation(const ZORQIdentifier& coedge, bool& forward) {
  return ask<Ps_CoedgeTag>(coedge, [&](Ps_CoedgeTag* tag) { forward = tag->isForward(); });
}

ZORIResult ZORQGenericBRepExporter::GetEdgeFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& edge) {
  return ask<Ps_CoedgeTag>(coedge, [&](Ps_CoedgeTag* tag) { edge = identify(tag->getEdge(), Edge); });
}

ZORIResult ZORQGenericBRepExporter::GetLoopFromCoedge(const ZORQIdentifier& coedge, ZORQIdentifier& loop) {
  return ask<Ps_CoedgeTag>(coedge, [&](Ps_CoedgeTag* tag) { loop = identify(tag->getLoop(), Loop); });
}

ZORIResult ZORQGenericBRepExporter::GetCoedgeDomain(const ZORQIdentifier& coedge, double* domain) {
  return ask<Ps_CoedgeTag>(coedge, [&](Ps_CoedgeTag* tag) {
    const Gk_Domain interval = tag->getDomain();
    domain[0] = interval.low();
    domain[1] = interval.high();
  });
}

// Gives a single partner. To visit all coedges around an edge, use GetNumberOfCoedgesFromEdge and
// GetCoedgeFromEdgeAt.
ZORIResult ZORQGenericBRepExporter::GetCoedgePartner(const ZORQIdentifier& coedge, ZORQIdentifier& partner) {
  return ask<Ps_CoedgeTag>(coedge, [&](Ps_CoedgeTag* tag) { partner = identify(tag->getPartner(), Coedge); });
}

ZORIResult ZORQGenericBRepExporter::GetNumberOfCoedgesFromEdge(const ZORQIdentifier& edge, int& count) {
  return ask<Ps_EdgeTag>(edge, [&](Ps_EdgeTag* tag) { count = tag->getNumberOfCoedges(); });
}

ZORIResult ZORQGenericBRepExporter::GetCoedgeFromEdgeAt(const ZORQIdentifier& edge, int index, ZORQIdentifier& coedge) {
  return ask<Ps_EdgeTag>(edge, [&](Ps_EdgeTag* tag) { coedge = identify(tag->getCoedgeAt(index), Coedge); });
}

ZORIResult ZORQGenericBRepExporter::GetEdgeStartVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) {
  return ask<Ps_EdgeTag>(edge, [&](Ps_EdgeTag* tag) { vertex = identify(tag->getStartVertex(), Vertex); });
}

ZORIResult ZORQGenericBRepExporter::GetEdgeEndVertex(const ZORQIdentifier& edge, ZORQIdentifier& vertex) {
  return ask<Ps_EdgeTag>(edge, [&](Ps_EdgeTag* tag) { vertex = identify(tag->getEndVertex(), Vertex); });
}

// Same layout as GetCoedgeDomain, but the interval is the edge's own; the two are asked of
// different tags and need not be taken as equal.
ZORIResult ZORQGenericBRepExporter::GetEdgeDomain(const ZORQIdentifier& edge, double* domain) {
  return ask<Ps_EdgeTag>(edge, [&](Ps_EdgeTag* tag) {
    const Gk_Domain interval = tag->getDomain();
    domain[0] = interval.low();
    domain[1] = interval.high();
  });
}

ZORIResult ZORQGenericBRepExporter::GetEdgeCurveOrientation(const ZORQIdentifier& edge, bool& forward) {
  return ask<Ps_EdgeTag>(edge, [&](Ps_EdgeTag* tag) { forward = tag->isForward(); });
}

ZORIResult ZORQGenericBRepExporter::GetNumberOfEdgesFromVertex(const ZORQIdentifier& vertex, int& count) {
  return ask<Ps_VertexTag>(vertex, [&](Ps_VertexTag* tag) { count = tag->getNumberOfEdges(); });
}

ZORIResult ZORQGenericBRepExporter::GetEdgeFromVertexAt(const ZORQIdentifier& vertex, int index, ZORQIdentifier& edge) {
  return ask<Ps_VertexTag>(vertex, [&](Ps_VertexTag* tag) { edge = identify(tag->getEdgeAt(index), Edge); });
}

// The short circuit keeps the tag from being fetched for an invalid identifier. There is no result
// code to report the problem, so test validity first where the difference matters.
bool ZORQGenericBRepExporter::IsWireBody(const ZORQIdentifier& body) {
  return !body.IsValid() || Ps_ExportedTag<Ps_BodyTag>(body)->IsWireBody();
}

// Follows the same rule as IsWireBody, so an invalid identifier answers true to both questions.
bool ZORQGenericBRepExporter::IsVertexBody(const ZORQIdentifier& body) {
  return !body.IsValid() || Ps_ExportedTag<Ps_BodyTag>(body)->IsVertexBody();
}

/*
 * Connects the part document to the conversion framework: it states which representations and
 * options the format supports, hands out the adapters that read or fill it, and keeps its unit,
 * header and entity lists. Several answers come from the tables near the top, which the methods
 * only look up or copy out. Bodies and assemblies enter through AddBody and AddAssembly, and the
 * later methods work on those two lists. Construction creates a partition and empties the
 * process-wide topology caches; destruction empties them again, deletes the entities of a captive
 * document and resets the partition.
 */
#include "document/ps_documenttag.h"

#include <cstdio>
#include <vector>

#include "document/ps_documentadapters.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "partition/zorqgenericpartitionmgr.h"
#include "session/ps_guardedcall.h"
#include "session/ps_system.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_bodytag.h"
#include "topology/ps_entitytag.h"
#include "zorqconverter.h"
#include "zorqdate.h"
#include "zorqmorph.h"
#include "zorqoptionname.h"
#include "zorqrepresentation.h"
#include "zorqunit.h"

// The six slots start null; until one is set, handOut answers MissingInput for its type.
Ps_DocumentAdapters::ExporterFactory Ps_DocumentAdapters::brepExporter = nullptr;
Ps_DocumentAdapters::ExporterFactory Ps_DocumentAdapters::assemblyExporter = nullptr;
Ps_DocumentAdapters::ExporterFactory Ps_DocumentAdapters::docFeatureExporter = nullptr;
Ps_DocumentAdapters::ImporterFactory Ps_DocumentAdapters::brepImporter = nullptr;
Ps_DocumentAdapters::ImporterFactory Ps_DocumentAdapters::assemblyImporter = nullptr;
Ps_DocumentAdapters::ImporterFactory Ps_DocumentAdapters::docFeatureImporter = nullptr;

namespace {

// A representation that the document makes itself, or loads by name from a sibling library.
template <class Factory>
struct AdapterRow {
  // The row refers to the type and to the factory slot instead of copying them, so a factory
  // registered after the table was built is still found.
  const ZORQRepType& type;
  Factory* factory;  // the registered factory of the type; null for a loaded representation
  // Library and creator are set together, and only in rows whose factory is null. A non-null
  // library is what makes handOut load the representation.
  const char* library;
  const char* creator;
};

// A type with no row gives UnsupportedRepresentation, a row whose slot is still null gives
// MissingInput, and otherwise the factory or the loader decides. PMI, for instance, goes to the
// loader when asked of the importer table but matches no row of the exporter table.
template <class Representation, class Factory, std::size_t rows>
ZORIResult handOut(const AdapterRow<Factory> (&table)[rows], const ZORQRepType& type, Ps_DocumentTag* document,
                   Representation*& representation) {
  Representation* made = nullptr;
  ZORIResult result = ZORIResult::UnsupportedRepresentation;
  for (const AdapterRow<Factory>& row : table) {
    if (!(row.type == type)) continue;
    if (row.library) {
      result = ZORQRepresentation::LoadRepresentation(row.library, row.creator, document, made);
    } else {
      made = *row.factory ? (*row.factory)(document) : nullptr;
      result = made ? ZORIResult::Success : ZORIResult::MissingInput;
    }
    break;
  }
  // Written whether or not a row matched, so the caller is not left with an old pointer: without a
  // match it becomes null.
  representation = made;
  return result;
}

// Holds the address of the option pointer, not the pointer itself, because the option objects are
// registered at engine start and ProcessUserOptions must see the one that is current when it runs.
struct UserOptionRow {
  const char* user;
  ZORQOption** internal;
};

// The reader's user options and the internal options that steer which parts of a file are translated.
const UserOptionRow userOptionMap[] = {
    {"TranslateFreePoints", &Ps_OptionDoc::_exportFreePoints},
    {"TranslateFreeCurves", &Ps_OptionDoc::_exportFreeCurves},
    {"TranslateSheetBodies", &Ps_OptionDoc::_translateSheetBodies},
    {"TranslateSolidBodies", &Ps_OptionDoc::_translateSolidBodies},
    {"TranslateAssemblies", &Ps_OptionDoc::_translateAssemblies},
    {"TranslateHiddenEntities", &Ps_OptionDoc::_translateHiddenEntities},
};

// The literal in a row picks the type that the ZORQValue is made from, so write 1000.0 and not
// 1000 for a real-valued option.
struct NamedValue {
  const char* name;
  ZORQValue value;
};

// What this format wants of another format's exporter that hands it data.
const std::vector<NamedValue>& exporterOptions() {
  static const std::vector<NamedValue> rows = {
      {"LoopCorrection", false},
      {"ReadProcessor", "GENERIC"},
      {"FixCurveDegeneracy", true},
      {"SewBodies", true},
      {"Export/FixSameSensePartnerCoedgesEvenIfNonmanifold", false},
      {"Export/Mode/SolidViaTrimStitch", true},
      {"PreprocessBodyPreProcess/JGeneric", true},
      {ZORQOptionName::UseNewPCurve, true},
      {"TranslateOldTovuGenericAttributes", true},
      {"Import/Explode/Class2Wires", true},
      {"Import/Explode/Class3Wires", true},
      {"Read/DoSubset", false},
      {"Read/MergeFaceLoops", true},
      {"Read/PropagateColDownwards", true},
      {"OptionProductID", true},
      {ZORQOptionName::UseOldGeometry, true},
      {ZORQOptionName::PreserveParameterRange, true},
      {ZORQOptionName::DisallowOrientedFaces, true},
      {ZORQOptionName::SurfaceFitTol, 0.0001},
      {ZORQOptionName::CurveFitTol, 1e-6},
      {ZORQOptionName::PreserveSurfaceParameterization, false},
      {"RemoveSmallEdges", true},
      {"UsePCurvesOnSurfaceType", 2},
      {"SupportsFaceShellSense", 0},
  };
  return rows;
}

// What this format requires of the conversion that writes it.
const std::vector<NamedValue>& requiredOptions() {
  static const std::vector<NamedValue> rows = {
      {"WriteProcessor", "GENERIC/IGES 3.0"},
      {"WriteTolInMm", 1e-5},
      {"DefaultWriteScaleFactor", 1000.0},
      {"WriteTrimCurvePreference", 2},
      {"WriteTrim2DCurvePreference", 1},
      {"CloseParametricLoop", true},
      {"Import/Mode/Solid/Tplgy!JGeneric", false},
      {"Import/Mode/Solid/Tplgy.false/Trim!JGeneric", true},
      {"Import/Mode/Solid/Tplgy.false/Wire!JGeneric", false},
      {ZORQOptionName::HealBodyPostProcess_JGeneric, true},
      {ZORQOptionName::JTovu_HealBodyPostProcess_JGeneric, true},
      {"Import/Repair", false},
      {ZORQOptionName::CreateIntCurve, true},
      {"CreateExactCurve", true},
      {"SetSpherePoleAndUVDir", true},
      {ZORQOptionName::FixNullEdgeAtApex, false},
      {ZORQOptionName::UseNewPCurve, true},
      {ZORQOptionName::FixNegativeFaceAreaProblem, true},
      {ZORQOptionName::UseNewApi, true},
      {ZORQOptionName::CheckConeAxisDirection, true},
      {"OverridePCurvesOnScarEdges", true},
      {ZORQOptionName::MakeG13dCrvAlways, false},
      {"ImportSingleFace2DShellAsTopology", true},
      {ZORQOptionName::DefaultUnitFactor, 1000.0},
      {"RemoveSmallEdges", true},
  };
  return rows;
}

// Asked of the writer only when the analytic surfaces of older targets are kept.
const std::vector<NamedValue>& analyticTargetOptions() {
  static const std::vector<NamedValue> rows = {
      {ZORQOptionName::SplitPeriodic, true},
      {"ManageExoticTopology", true},
      {"UseAnalyticPSV5", true},
  };
  return rows;
}

ZORQString formatted(const char* format, int a, int b, int c) {
  // Three ints take at most 11 characters each, 33 in all, and the formats used add at most three
  // more, so 64 bytes hold the longest text and its terminator.
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return ZORQString(text);
}

const char* documentTypeBySize(int solids, int assemblies) {
  if (solids > 0) return assemblies > 0 ? "Part+Assembly" : "Part";
  return assemblies > 0 ? "Assembly" : "Undetermined";
}

}  // namespace

// One pair of maps serves every document in the process, so constructing or destroying one
// document also drops the entries filled for another.
ZORQPSCacheMap Ps_DocumentTag::bodyCacheMap;
ZORQPSShellCacheMap Ps_DocumentTag::shellCacheMap;

Ps_DocumentTag::Ps_DocumentTag(bool reader, bool writer) : reader_(reader), writer_(writer) {
  emptyCaches();
  ZORQGenericPartitionMgr::GetInstance().CreatePartition();
}

// The outermost document's end throws away its partition and everything still in it.
Ps_DocumentTag::~Ps_DocumentTag() {
  preparedForExport_ = false;
  // The order matters: caches first, then entities, then the partition. No cache entry may outlive
  // the tag it is keyed by, and finalize must delete its entities while the partition still holds
  // them.
  emptyCaches();
  finalize();
  manufacturingPointBody_ = 0;
  ZORQGenericPartitionMgr::GetInstance().ResetPartition(false);
}

void Ps_DocumentTag::emptyCaches() {
  bodyCacheMap.clear();
  shellCacheMap.clear();
}

void Ps_DocumentTag::finalize() {
  if (!GetNativeDocumentCaptive()) return;
  // A captive document owns what it lists; an assembly goes with every part it places.
  for (Ps_BodyTag* solid : solids_) Ps_EntityTag::deleteEntity(Ps_TagOf(solid));
  // Each list is emptied right after its entities are deleted, so that no pointer to a deleted
  // entity stays behind.
  EmptyBodyVector();
  for (Ps_AssemblyTag* assembly : assemblies_) Ps_EntityTag::deleteEntity(Ps_TagOf(assembly));
  EmptyAssemblyVector();
}

ZORIResult Ps_DocumentTag::GetType(ZORQString& type) const {
  type = DocumentType;
  return ZORIResult::Success;
}

// Name and version are independent: either one alone is enough for Success, and only when both
// queries fail is the result Failure with an empty text. Version 3, 1, 25 is written as 3.1.25,
// followed by month, day and year.
ZORIResult Ps_DocumentTag::GetCADSystemKernelAndToolkitInfo(ZORQString& info) {
  info = ZORQString();
  ZORIResult result = ZORIResult::Failure;
  char name[50] = "";
  if (ZORQMILGetCADSystemName(name) == ZORQMIL_OK) {
    result = ZORIResult::Success;
    info = ZORQString(name) + " ";
  }
  ZORQMILNativeSystemVersion version;
  if (ZORQMILSessionGetNativeVersion(&version) != ZORQMIL_OK) return result;
  info += formatted("%d.%d.%d ", version.major, version.minor, version.patch);
  info += formatted("%d-%d-%d", version.month, version.day, version.year);
  return ZORIResult::Success;
}

// The caller passes its own array in native. Tags are appended after whatever it already holds,
// solids before assemblies, and the pointer itself is not changed.
ZORIResult Ps_DocumentTag::GetNativeDocument(void*& native, const ZORQString& type) {
  if (!(type == NativeEntities) || !native) return ZORIResult::Failure;
  auto& tags = *static_cast<ZORQDynamicArray<int>*>(native);
  for (Ps_BodyTag* solid : solids_) tags.add(Ps_TagOf(solid));
  for (Ps_AssemblyTag* assembly : assemblies_) tags.add(Ps_TagOf(assembly));
  return ZORIResult::Success;
}

// An option that the user did not set, or that does not yield a bool, leaves the internal option
// as it was. The internal options are shared by the process, so a value written here outlasts this
// document.
ZORIResult Ps_DocumentTag::ProcessUserOptions() {
  if (!reader_) return ZORIResult::Success;
  for (const UserOptionRow& row : userOptionMap) {
    ZORQOption* user = nullptr;
    bool value = false;
    if (GetUserOption(row.user, user) != ZORIResult::Success || !user) continue;
    if (user->GetValue(value) != ZORIResult::Success) continue;
    if (ZORQOption* internal = *row.internal) internal->SetValue(value);
  }
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::GetSupportedExportRepTypes(ZORQRepTypes& types) {
  if (!assemblies_.isEmpty() || ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::AddTopNodeForFreeParts))
    types.Add(ZORQRepType::Assembly);
  types.Add(ZORQRepType::BRep);
  ZORIResult result = types.Add(ZORQRepType::Header);
  result &= types.Add(ZORQRepType::DocumentFeature);
  return result;
}

// The accepted types are added in the order of this list, not of the offer, and offered types
// outside the list are left out without an error.
ZORIResult Ps_DocumentTag::GetSupportedImportRepTypes(const ZORQRepTypes& offered, ZORQRepTypes& accepted) {
  for (const ZORQRepType& type : {ZORQRepType::BRep, ZORQRepType::DocumentFeature, ZORQRepType::Assembly,
                                  ZORQRepType::PMI, ZORQRepType::Manufacturing})
    if (offered.Contains(type)) accepted.Add(type);
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::GetPreferredExportRepTypes(ZORQRepTypes& types) {
  // One free solid is enough to drop Assembly from the preferred types, though
  // GetSupportedExportRepTypes still offers it.
  if (!assemblies_.isEmpty() && solids_.isEmpty()) types.Add(ZORQRepType::Assembly);
  types.Add(ZORQRepType::BRep);
  return ZORIResult::Success;
}

// Other names are ignored and still give Success, so the result does not tell whether the value
// was taken.
ZORIResult Ps_DocumentTag::SetInternalOption(const ZORQString& name, const ZORQValue& value) {
  if (name == "AddTopNodeForFreeParts")
    if (ZORQOption* option = Ps_OptionDoc::AddTopNodeForFreeParts) option->SetValue(value);
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::GetTrevaneExportRep(ZORQRepType& type, ZORQExportRepresentation*& representation) {
  using Factory = Ps_DocumentAdapters::ExporterFactory;
  static const AdapterRow<Factory> exporters[] = {
      {ZORQRepType::BRep, &Ps_DocumentAdapters::brepExporter, nullptr, nullptr},
      {ZORQRepType::Assembly, &Ps_DocumentAdapters::assemblyExporter, nullptr, nullptr},
      {ZORQRepType::Header, nullptr, "ZORQDefaultHeaderExporter", "ZORQCreateDefaultHeaderExporter"},
      {ZORQRepType::DocumentFeature, &Ps_DocumentAdapters::docFeatureExporter, nullptr, nullptr},
  };
  return handOut(exporters, type, this, representation);
}

ZORIResult Ps_DocumentTag::GetTrevaneImportRep(ZORQRepType& type, ZORQImportRepresentation*& representation) {
  using Factory = Ps_DocumentAdapters::ImporterFactory;
  static const AdapterRow<Factory> importers[] = {
      {ZORQRepType::BRep, &Ps_DocumentAdapters::brepImporter, nullptr, nullptr},
      {ZORQRepType::Assembly, &Ps_DocumentAdapters::assemblyImporter, nullptr, nullptr},
      {ZORQRepType::DocumentFeature, &Ps_DocumentAdapters::docFeatureImporter, nullptr, nullptr},
      {ZORQRepType::Manufacturing, nullptr, "ZORQGenericManufacturingImporter",
       "ZORQCreateGenericManufacturingImporter"},
      {ZORQRepType::PMI, nullptr, "ZORQGenericPMIImporter", "ZORQCreateGenericPMIImporter"},
  };
  return handOut(importers, type, this, representation);
}

ZORIResult Ps_DocumentTag::SetTranslationContext(ZORQConverter* context) {
  // A fresh document has no unit until its header is loaded; only a document that was already in a
  // conversion settles its unit here.
  const bool hadContext = GetTranslationContext() != nullptr;
  // The earlier context has to be looked up before this call, which puts the new one in its place.
  ZORIResult result = ZORQDocument::SetTranslationContext(context);
  if (hadContext && reader_) result = unitAfterContext();
  return result;
}

// In a host application, a definite application unit replaces even a unit that the document
// already has. Otherwise an existing unit stays, and a document without one gets the default,
// metres. No body is rescaled here; that is the work of applyUnit.
ZORIResult Ps_DocumentTag::unitAfterContext() {
  ZORQUnit unit = ZORQUnitUnset;
  GetUnit(unit);
  if (!Ps_System::Instance.IsApplication()) {
    // Outside a host application nobody else can say what the lengths of a reader mean.
    return unit == ZORQUnitUnset ? ZORIResult::Failure : ZORIResult::Success;
  }
  const ZORQUnit application = ZORQUnitValue::GetApplicationUnit();
  if (application != ZORQUnitUnset && application != ZORQUnitUnspecified) {
    SetUnit(application);
  } else if (unit == ZORQUnitUnset && GetDefaultUnit(unit) == ZORIResult::Success) {
    SetUnit(unit);
  }
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::GetDefaultUnit(ZORQUnit& unit) {
  unit = ZORQUnitMetre;
  return ZORIResult::Success;
}

// The document type is taken from the list counts at the time of the call, so the lists must be
// filled by then. A document without a file still gets its version and type; only the name and the
// modification date need a path.
ZORIResult Ps_DocumentTag::UpdateFileHeaderInfo() {
  ZORQFileHeader* header = nullptr;
  if (GetFileHeader(header) != ZORIResult::Success || !header) {
    InitializeFileHeader();
    GetFileHeader(header);
  }
  if (header) {
    ZORQFilePath path;
    if (GetFileHandle().IsValid() && GetFileHandle()->GetFilePath(path) == ZORIResult::Success) {
      ZORQDate date;
      if (path.GetLastModificationDate(date) == ZORIResult::Success)
        header->SetValue(ZORQFileHeader::MODIFICATION_DATE, date.FormatDate());
      header->SetValue(ZORQFileHeader::FILE_NAME, path.GetPath());
    }
    header->SetValue(ZORQFileHeader::VERSION, GetVersionString());
    header->SetValue("Document Type", documentTypeBySize(solids_.count(), assemblies_.count()));
  }
  SetUnit(ZORQUnitMetre);
  return ZORIResult::Success;
}

// Number and name go into process-wide options, so they describe the last document that called
// this. Without a unit or a conversion they keep their earlier values.
void Ps_DocumentTag::UpdatePs_OptionDocUnit() {
  ZORQUnit unit = ZORQUnitUnset;
  Gk_Unit gkUnit;
  if (GetUnit(unit) != ZORIResult::Success || unit == ZORQUnitUnset) return;
  if (GetGkUnitFromZORQUnit(unit, gkUnit) != ZORIResult::Success) return;
  if (ZORQOption* psUnit = Ps_OptionDoc::PsUnit) psUnit->SetValue(gkUnit.millimetres);
  Ps_OptionDoc::PsUnitName = gkUnit.getName();
}

void Ps_DocumentTag::applyUnit(const Gk_Unit& target) {
  ZORQUnit targetUnit = ZORQUnitUnset, unit = ZORQUnitUnset;
  Gk_Unit current;
  if (GetZORQUnitFromGkUnit(target, targetUnit) != ZORIResult::Success) return;
  if (GetUnit(unit) != ZORIResult::Success || unit == targetUnit) return;
  if (GetGkUnitFromZORQUnit(unit, current) != ZORIResult::Success) return;
  // From millimetres to metres the factor is 0.001, so a length of 250 becomes 0.25.
  const ZORQMorph3D scaling(current.mapTo(target));
  for (Ps_BodyTag* body : solids_) body->apply(scaling);
  for (Ps_AssemblyTag* assembly : assemblies_) assembly->apply(scaling);
  // The unit changes only after the scaling. The returns above leave coordinates and unit as they
  // were, and a second call with the same target finds the units equal and does nothing.
  SetUnit(targetUnit);
}

// The pointer is cast without a type check, so the caller must pass a Ps_BodyTag. A body added
// twice is listed twice.
bool Ps_DocumentTag::AddBody(void* body) {
  if (!body) return false;
  solids_.add(static_cast<Ps_BodyTag*>(body));
  return true;
}

bool Ps_DocumentTag::AddAssembly(void* assembly) {
  assemblies_.add(static_cast<Ps_AssemblyTag*>(assembly));
  return true;
}

ZORIResult Ps_DocumentTag::SetExporterOptions(ZORQExportRepresentation* exporter) {
  if (!exporter) return ZORIResult::Failure;
  for (const NamedValue& row : exporterOptions()) exporter->SetOption(row.name, row.value);
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::GetRequiredOptions(ZORQOptions& options) {
  for (const NamedValue& row : requiredOptions()) options.AddOption(row.name, row.value);
  if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::UseAnalyticInPStoV5))
    for (const NamedValue& row : analyticTargetOptions()) options.AddOption(row.name, row.value);
  options.AddOption("Import/Mode/Solid/Point", true);
  return ZORIResult::Success;
}

// The argument is written only on success; on false it keeps its value.
bool Ps_DocumentTag::filePath(ZORQString& path) const {
  ZORQFilePath filePath;
  if (!GetFileHandle().IsValid() || GetFileHandle()->GetFilePath(filePath) != ZORIResult::Success) return false;
  if (!filePath.IsValid()) return false;
  path = filePath.GetPath();
  return true;
}

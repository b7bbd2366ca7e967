// The user options of the writer road mapped onto the internal import options, in the order of the table
// (later rows may override earlier ones: the trim choice decides over the wire choice).
#include <iterator>

#include "document/ps_documenttag.h"
#include "importer/zorqgenericbrepimporter.h"
#include "options/ps_optiondoc.h"
#include "zorqerror.h"
#include "zorqoptionname.h"
#include "zorqtranslationevents.h"

namespace {

// The answer to a user-option mapping that has no document to map for.
constexpr int NoDocumentToMap = 0x1000008;

// The deep-healing levels: off, the face-face fix only, the full repair.
enum DeepHealing : int { DeepHealingOff = 0, DeepHealingFaceFace = 1, DeepHealingFull = 2 };

constexpr double MillimetresPerMetre = 1000.0;
constexpr double MetresPerMillimetre = 0.001;

constexpr const char* Tplgy = "Import/Mode/Solid/Tplgy";
constexpr const char* TplgyFalseTrim = "Import/Mode/Solid/Tplgy.false/Trim";
constexpr const char* TplgyFalseTrimStitch = "Import/Mode/Solid/Tplgy.false/Trim.true/Stitch";
constexpr const char* TplgyFalseWire = "Import/Mode/Solid/Tplgy.false/Wire";
constexpr const char* TrimStitch = "Import/Mode/Solid/Trim.true/Stitch";

constexpr const char* ExclusiveChoices =
    "TranslateSolidAsSheets and TranslateSolidAsWires are mutually exclusive! TranslateSolidAsSheets will be used.";
constexpr const char* FixFaFaDeprecated =
    "\n FixFaFaInconsistency is deprecated option. Kindly use the option DeepHealing.\nSetting DeepHealing to true";

// How a row turns the user's value into internal options.
enum class Mapping {
  Same,             // the internal option takes the value as read
  Healing,          // and, for sources pre-processed as IGES, four healing steps with it
  WorkPlanes,       // straight into the work-plane option
  SolidAsWires,     // topology off, wires on
  SolidAsSheets,    // topology off, trimmed faces on, unsewn
  SewSheets,        // and the trim stitch of sources post-processed as VDA
  ClassVI,          // trimmed faces in place of topology
  ImportScale,      // a scale factor, reciprocal in metres
  ExportScale,      // a scale factor as it stands
  FixFaceFace,      // the old name of the face-face repair
  CheckReverse,     // straight into the reverse-body option
  DeepHealingLevel  // the healing level
};

struct Row {
  const char* user;
  const char* internal;
  Mapping mapping;
  const char* second = nullptr;  // a second internal option of the same value
};

const Row rows[] = {
    {"SplitSheetForExclusiveLoops", "SplitSheetForExclusiveLoops", Mapping::Same},
    {ZORQOptionName::OverrideFaceColorWithBodyColor, ZORQOptionName::OverrideFaceColorWithBodyColor, Mapping::Same},
    {"Healing", "DoHealing", Mapping::Healing},
    {"TranslateAttributes", "TransferAttribute", Mapping::Same},
    {"TranslateOldTovuGenericAttributes", "TranslateOldTovuGenericAttributes", Mapping::Same},
    {"TranslateWorkPlanes", nullptr, Mapping::WorkPlanes},
    {"EnableWideCharacter", "EnableWideCharacter", Mapping::Same},
    {ZORQOptionName::TranslateFreePoints, "Import/Mode/Point", Mapping::Same},
    {"TranslateFreeCurves", "Import/Mode/Solid/Wire", Mapping::Same},
    {"TranslateSolidBodies", Tplgy, Mapping::Same},
    {"TranslateSolidAsWires", nullptr, Mapping::SolidAsWires},
    {"TranslateSolidAsSheets", nullptr, Mapping::SolidAsSheets},
    {"TranslateLayersAndFilters", "TransferLayer", Mapping::Same},
    {ZORQOptionName::SaveVersion, ZORQOptionName::SaveVersion, Mapping::Same},
    {ZORQOptionName::SaveMode, ZORQOptionName::SaveMode, Mapping::Same},
    {"TranslateFreeAsAssembly", "Import/Mode/Free.true/Assem", Mapping::Same},
    {"SewSheetBodies", "SewBody", Mapping::SewSheets, TplgyFalseTrimStitch},
    {"SewFaces", TrimStitch, Mapping::Same},
    {ZORQOptionName::ClassVIAsTrimStitch, nullptr, Mapping::ClassVI},
    {"MaxSewingTol", "MaxSewTol", Mapping::Same},
    {"MinSewingTol", "MinSewTol", Mapping::Same},
    {"SewTolStep", "SewTolStep", Mapping::Same},
    {ZORQOptionName::RollbackSewOnError, "SewBody.true/RollbackSewOnError", Mapping::Same},
    {"RemoveSliverSheets", "RemoveSliverSheets", Mapping::Same},
    {ZORQOptionName::ExplodeIfFailed, "Import/ExplodeIfFailed", Mapping::Same},
    {"ImportScaleFactor", "GenericFileUnitValue", Mapping::ImportScale},
    {"ExportScaleFactor", "GenericFileUnitValue", Mapping::ExportScale},
    {"FixFaceFaceInconsistency", "FixFaFaInconsistency", Mapping::FixFaceFace},
    {"SimplifyBody", "SimplifyBodyBeforeHealing", Mapping::Same},
    {ZORQOptionName::MapLumpToRegion, "Import/MapLumpToRegion", Mapping::Same},
    {ZORQOptionName::StringentChecks, ZORQOptionName::StringentChecks, Mapping::Same},
    {ZORQOptionName::OutPutOnlyValidParts, ZORQOptionName::OutPutOnlyValidParts, Mapping::Same},
    {"TranslateSheetBodies", "Import/Mode/Solid/Trim", Mapping::Same},
    {ZORQOptionName::CleanModel, "Import/Postprocess/CleanModel", Mapping::Same},
    {"DoCheckGenericModel", "CheckBody", Mapping::Same},
    {"ClubAllWires", "ClubWireBodies", Mapping::Same},
    {"DisableAttributeNamesFix", "DisableAttributeNamesFix", Mapping::Same},
    {"CheckAndFixReverseBody", nullptr, Mapping::CheckReverse},
    {"DeepHealing", nullptr, Mapping::DeepHealingLevel},
};
static_assert(std::size(rows) == 39);

bool isTrue(const ZORQOption* option) { return ZORQOptionUtils::GetBoolValue(option); }

void setOptionValue(ZORQOption* option, const ZORQValue& value) {
  if (option) option->SetValue(value);
}

// The mapping of one pass over the rows: what an earlier row chose that a later one needs.
class UserOptionMapper {
 public:
  UserOptionMapper(ZORQGenericBRepImporter& importer, Ps_DocumentTag& document)
      : importer_(importer), document_(document) {}

  void map(const Row& row) {
    ZORQOption* option = nullptr;
    ZORQValue value;
    const bool read =
        importer_.GetUserOption(row.user, option).isSuccess() && option && option->GetValue(value).isSuccess();
    // The old face-face name still writes its option, false, when it cannot be read.
    if (row.mapping == Mapping::FixFaceFace) return fixFaceFace(row, read, value);
    if (!read) return;
    switch (row.mapping) {
      case Mapping::Same: set(row.internal, value); break;
      case Mapping::Healing: healing(row, value); break;
      case Mapping::WorkPlanes: setBool(Ps_OptionDoc::_transferWorkPlanes, value, true); break;
      case Mapping::SolidAsWires: solidAsWires(value); break;
      case Mapping::SolidAsSheets: solidAsSheets(value); break;
      case Mapping::SewSheets: sewSheets(row, value); break;
      case Mapping::ClassVI: classVI(value); break;
      case Mapping::ImportScale: importScale(row, value); break;
      case Mapping::ExportScale: exportScale(row, value); break;
      case Mapping::CheckReverse: setBool(Ps_OptionDoc::_checkAndFixReverseBody, value, false); break;
      case Mapping::DeepHealingLevel: deepHealing(value); break;
      case Mapping::FixFaceFace: break;
    }
  }

 private:
  void set(const char* internal, const ZORQValue& value) { importer_.SetOption(internal, value); }
  void set(const char* internal, bool value) { importer_.SetOption(internal, ZORQValue(value)); }

  static void setBool(ZORQOption* option, const ZORQValue& value, bool fallback) {
    bool flag = fallback;
    value.GetValue(flag);
    setOptionValue(option, ZORQValue(flag));
  }

  void healing(const Row& row, const ZORQValue& value) {
    set(row.internal, value);
    if (!isTrue(Ps_OptionDoc::PreprocessBodyPreProcessIges)) return;
    for (const char* step :
         {"RemoveSliverSheets", "FixSurfDegenracy", "SplitSheetForExclusiveLoops", "HealByMakeG1Surf"})
      set(step, value);
  }

  void solidAsWires(const ZORQValue& value) {
    bool wires = false;
    if (!value.GetValue(wires).isSuccess()) return;
    if (wires) {
      set(Tplgy, false);
      set(TplgyFalseWire, true);
      wiresChosen_ = true;
    } else {
      set(TplgyFalseWire, false);
    }
  }

  void solidAsSheets(const ZORQValue& value) {
    bool sheets = false;
    if (!value.GetValue(sheets).isSuccess()) return;
    set(Tplgy, !sheets);
    set(TplgyFalseTrim, sheets);
    set(TplgyFalseTrimStitch, !sheets);
    if (sheets && wiresChosen_) {
      ZORQWarning::Printf("%s", ExclusiveChoices);
      set(TplgyFalseWire, false);
    }
  }

  void sewSheets(const Row& row, const ZORQValue& value) {
    set(row.internal, value);
    set(row.second, value);
    if (isTrue(Ps_OptionDoc::HealBodyPostProcessVda)) set(TrimStitch, value);
  }

  void classVI(const ZORQValue& value) {
    bool trim = false;
    if (!value.GetValue(trim).isSuccess()) return;
    set(Tplgy, !trim);
    set(TplgyFalseTrim, trim);
  }

  // The import factor is the target's size of the source's unit: the file unit is its reciprocal in
  // millimetres per metre. A zero factor names no unit and is left out.
  void importScale(const Row& row, const ZORQValue& value) {
    double factor = 0.0;
    if (!value.GetValue(factor).isSuccess() || factor == 0.0) return;
    fileUnit(row, MillimetresPerMetre / (factor / MetresPerMillimetre));
  }

  void exportScale(const Row& row, const ZORQValue& value) {
    double factor = 0.0;
    if (!value.GetValue(factor).isSuccess()) return;
    fileUnit(row, factor);
  }

  // The file unit in millimetres, and the document unit when it names one other than the metre.
  void fileUnit(const Row& row, double millimetres) {
    set(row.internal, ZORQValue(millimetres));
    ZORQUnit unit = ZORQUnitUnset;
    if (GetZORQUnit(millimetres / MillimetresPerMetre, unit).isSuccess() && unit != ZORQUnitUnset &&
        unit != ZORQUnitMetre)
      document_.SetUnit(unit);
  }

  void fixFaceFace(const Row& row, bool read, const ZORQValue& value) {
    bool fix = false;
    if (read && !value.GetValue(fix).isSuccess()) fix = false;
    set(row.internal, fix);
    if (!read || !fix || ZORQOptionUtils::GetIntValue(Ps_OptionDoc::_deepHealing) == DeepHealingFull) return;
    setOptionValue(Ps_OptionDoc::_deepHealing, ZORQValue(int(DeepHealingFaceFace)));
    ZORQWarningEvent::Fire(FixFaFaDeprecated);
  }

  static void deepHealing(const ZORQValue& value) {
    int level = DeepHealingOff;
    const bool read = value.GetValue(level).isSuccess();
    const int current = ZORQOptionUtils::GetIntValue(Ps_OptionDoc::_deepHealing);
    if (level == DeepHealingFull) {
      setOptionValue(Ps_OptionDoc::_deepHealing, ZORQValue(int(DeepHealingFull)));
    } else if (level == DeepHealingOff && current == DeepHealingFull) {
      const int kept = isTrue(Ps_OptionDoc::FixFaFaInconsistency) ? DeepHealingFaceFace : DeepHealingOff;
      setOptionValue(Ps_OptionDoc::_deepHealing, ZORQValue(kept));
    } else if (Ps_OptionDoc::FixFaFaInconsistency && !isTrue(Ps_OptionDoc::FixFaFaInconsistency) && read) {
      setOptionValue(Ps_OptionDoc::_deepHealing, ZORQValue(level));
    }
  }

  ZORQGenericBRepImporter& importer_;
  Ps_DocumentTag& document_;
  bool wiresChosen_ = false;
};

}  // namespace

ZORIResult ZORQGenericBRepImporter::ProcessUserOptions() {
  if (!document_) return NoDocumentToMap;
  UserOptionMapper mapper(*this, *document_);
  for (const Row& row : rows) mapper.map(row);
  return ZORIResult::Success;
}

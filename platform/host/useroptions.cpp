/*
 * Turns the NAME=VALUE words of --option into typed option sets and prints the help text, both
 * from one table of names, types, defaults and meanings. parseOptions splits each word, converts
 * user options at once by the table's type, and sets keys that begin with a slash aside as text.
 * internalOverrides converts those later, by the type that ZORQInternalOptionManager gives for the
 * key. The default texts in the table are only printed; the two options the host asks for are the
 * only ones added without the user naming them.
 */
#include "useroptions.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <sstream>

#include "exitstatus.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoptionname.h"

namespace {

constexpr auto Bool = ZORQValue::Bool;
constexpr auto Int = ZORQValue::Int;
constexpr auto Double = ZORQValue::Double;

// Users expect names, colours and layers to be kept, so the host asks for them unless told otherwise.
constexpr const char* TranslateAttributes = "TranslateAttributes";
// Shared by the table row and by parseOptions, so that the option the host sets is spelled exactly
// as the one a user can give.
constexpr const char* TranslateLayersAndFilters = "TranslateLayersAndFilters";

// The defaults are those of the internal options each user option sets.
constexpr UserOption userOptions[] = {
    {"AddTopNodeForFreeParts", Bool, "false", "put the parts outside any assembly under one top node"},
    {ZORQOptionName::AttachFaceId, Bool, "false", "give each written face its identifier"},
    {ZORQOptionName::ClassVIAsTrimStitch, Bool, "false", "rebuild solids face by face from trimmed sheets, sewn"},
    {ZORQOptionName::CleanModel, Bool, "false on reading, true on writing", "clean the model up"},
    {"ClubAllWires", Bool, "true", "gather the wires into one body"},
    {"CheckAndFixReverseBody", Bool, "false", "turn inside-out solids the right way"},
    {"ConvertAnalyticalSurfacesAndCurvesToSpline", Bool, "false", "hand out surfaces and curves as B-splines"},
    {"ConvertAnalyticalSurfacesToSpline", Bool, "false", "hand out surfaces as B-splines"},
    {"ConvertOffsetSurfacesToSpline", Bool, "false", "hand out offset surfaces as B-splines"},
    {"ConvertPlaneSurfacesToSpline", Bool, "false", "hand out planes as B-splines"},
    {"ConvertSpunSurfacesToSpline", Bool, "false", "hand out spun surfaces as B-splines"},
    {"ConvertSweepSurfacesToSpline", Bool, "false", "hand out swept surfaces as B-splines"},
    {"DeepHealing", Int, "0", "healer of written bodies: 0 or 1 the current one, 2 the older one"},
    {"DisableAttributeNamesFix", Bool, "false", "keep attribute names as they come"},
    {"DoCheckGenericModel", Bool, "false", "check the bodies of the part file"},
    {"EnableWideCharacter", Bool, "false", "write names as wide characters"},
    {ZORQOptionName::ExplodeIfFailed, Bool, "false", "write the faces of a body that cannot be built"},
    {"ExportScaleFactor", Double, "1000", "millimetres per unit of the part file read"},
    {"ExposeDegeneracies", Bool, "false", "hand out degenerate edges"},
    {"FixFaceFaceInconsistency", Bool, "false", "deprecated: DeepHealing=1"},
    {"FlattenAssembly", Bool, "false", "hand out an assembly's parts without the tree"},
    {"Flavor", Int, "0", "3 hands out every surface and curve as a B-spline"},
    {"Healing", Bool, "true", "heal the written bodies"},
    {"ImportScaleFactor", Double, "0.001", "units of the part file written per millimetre"},
    {ZORQOptionName::MapLumpToRegion, Bool, "true", "write each lump as a region"},
    {"MaxSewingTol", Double, "0.01", "largest sewing tolerance"},
    {"MinSewingTol", Double, "1e-06", "smallest sewing tolerance"},
    {ZORQOptionName::OutPutOnlyValidParts, Bool, "false", "write only parts that pass the check"},
    {ZORQOptionName::OverrideFaceColorWithBodyColor, Bool, "false", "colour faces as their body"},
    {"RemoveSliverSheets", Bool, "false", "drop sliver sheets"},
    {ZORQOptionName::RollbackSewOnError, Bool, "true", "undo a sewing that fails"},
    {ZORQOptionName::SaveMode, Int, "0", "form of the part file written"},
    {ZORQOptionName::SaveVersion, Int, "0", "version of the part file written (0: current)"},
    {"SewFaces", Bool, "true", "sew faces taken as trimmed surfaces"},
    {"SewSheetBodies", Bool, "true", "sew sheets into solids"},
    {"SewTolStep", Double, "10", "factor between sewing tolerances"},
    {"SimplifyBody", Bool, "false", "simplify bodies before healing"},
    {"SplitAnalytics", Bool, "true", "split closed analytic faces"},
    {"SplitPeriodicinBothParams", Bool, "true", "split periodic faces in both directions"},
    {"SplitSheetForExclusiveLoops", Bool, "false", "split sheets whose loops exclude each other"},
    {ZORQOptionName::StringentChecks, Bool, "false", "check written bodies strictly"},
    {"TranslateAssemblies", Bool, "true", "hand out assemblies"},
    {"TranslateAssemblyFeatures", Bool, "true", "keep assembly features"},
    {TranslateAttributes, Bool, "true, set by quorbel", "keep names and colours"},
    {"TranslateFreeAsAssembly", Bool, "false", "write free bodies as an assembly"},
    {"TranslateFreeCurves", Bool, "true", "keep free curves"},
    {ZORQOptionName::TranslateFreePoints, Bool, "true", "keep free points"},
    {"TranslateHiddenEntities", Bool, "false", "hand out hidden entities"},
    {TranslateLayersAndFilters, Bool, "true, set by quorbel", "keep layers"},
    {"TranslateOldTovuGenericAttributes", Bool, "false", "read attributes in their older form"},
    {"TranslateSheetBodies", Bool, "true", "keep sheets"},
    {"TranslateSolidAsSheets", Bool, "false", "write solids as unsewn sheets"},
    {"TranslateSolidAsWires", Bool, "false", "write solids as their edges"},
    {"TranslateSolidBodies", Bool, "true", "keep solids"},
    {"TranslateWorkPlanes", Bool, "true", "keep working coordinate systems"},
};

const char* typeName(ZORQValue::Type type) {
  switch (type) {
    case ZORQValue::Bool: return "bool";
    case ZORQValue::Int: return "int";
    case ZORQValue::Double: return "double";
    case ZORQValue::String: return "text";
    case ZORQValue::None: break;
  }
  // Reached for None, which sets no particular type to ask for.
  return "any";
}

std::pair<std::string, std::string> splitAssignment(const std::string& word) {
  const auto equals = word.find('=');
  // The first equals sign splits the word, so "Name=a=b" gives "Name" and "a=b". One in front is
  // refused because parseOptions looks at the first character of the name. "Name=" passes here;
  // typedValue refuses its empty value.
  if (equals == std::string::npos || equals == 0) usageError("--option " + word + ": expected NAME=VALUE");
  return {word.substr(0, equals), word.substr(equals + 1)};
}

ZORQValue typedValue(const std::string& name, const std::string& text, ZORQValue::Type type) {
  ZORQValue value;
  // The text is wrapped in a ZORQValue and ConvertTo does the parsing; any result but Success is
  // refused, so a partial conversion is not taken. Empty text is refused for every type, text
  // included.
  if (text.empty() || ZORQValue(text.c_str()).ConvertTo(type, value) != ZORIResult::Success)
    usageError("--option " + name + "=" + text + ": the value must be of type " + typeName(type));
  return value;
}

// Names are exact; the one a user most likely meant differs only in case.
std::string spellingHint(const std::string& name) {
  // Runs once the exact lookup has failed, so a match here differs in case: "healing" brings up
  // "Healing". Without a match the hint is empty and the message reads on unchanged.
  for (const UserOption& option : userOptions)
    if (strcasecmp(option.name, name.c_str()) == 0) return std::string("; did you mean ") + option.name + "?";
  return {};
}

void addUserOption(ZORQOptions& options, const std::string& name, const std::string& text) {
  const UserOption* option = findUserOption(name);
  // The next statement reads option->type, so this relies on usageError not returning.
  if (!option) usageError("--option " + name + ": no such option" + spellingHint(name) + " (see --help)");
  options.AddOption(name.c_str(), typedValue(name, text, option->type));
}

void addHostDefault(ZORQOptions& options, const char* name) {
  // Tests whether the option is there, not its value, so a false given by the user stays false.
  if (!options.HasOption(name)) options.AddOption(name, ZORQValue(true));
}

}  // namespace

// Compares the characters, case included. The pointer leads into the constant table, so it stays
// valid for the whole run and callers must not free it; null means an unknown name.
const UserOption* findUserOption(std::string_view name) {
  for (const UserOption& option : userOptions)
    if (name == option.name) return &option;
  return nullptr;
}

std::string describeUserOptions() {
  std::ostringstream out;
  std::size_t width = 0;
  for (const UserOption& option : userOptions) width = std::max(width, std::strlen(option.name));
  std::vector<const UserOption*> sorted;
  for (const UserOption& option : userOptions) sorted.push_back(&option);
  // The table is constant and not in strict order (ClubAllWires stands before
  // CheckAndFixReverseBody), so pointers to its rows are sorted instead. The order is by byte
  // value, capitals before small letters.
  std::sort(sorted.begin(), sorted.end(),
            [](const UserOption* a, const UserOption* b) { return std::strcmp(a->name, b->name) < 0; });
  for (const UserOption* option : sorted) {
    // setw holds for the next item only and is therefore set again for the type, whose longest
    // word, "double", takes 6 columns; left stays in force.
    out << "  " << std::left << std::setw(static_cast<int>(width)) << option->name << "  " << std::setw(6)
        << typeName(option->type) << "  " << option->meaning << " [default " << option->byDefault << "]\n";
  }
  return out.str();
}

OptionRequest parseOptions(const std::vector<std::string>& words) {
  OptionRequest request;
  for (const std::string& word : words) {
    auto [name, text] = splitAssignment(word);
    // The type of an internal option is not known yet, so key and value are kept as given, in the
    // order of the command line, and a bad one is reported only by internalOverrides. User options
    // are checked here.
    if (name.front() == '/')
      request.internal.emplace_back(std::move(name), std::move(text));
    else
      addUserOption(request.user, name, text);
  }
  // The host's defaults must come after the loop: by then request.user holds what the user chose,
  // and addHostDefault leaves that alone.
  addHostDefault(request.user, TranslateAttributes);
  addHostDefault(request.user, TranslateLayersAndFilters);
  return request;
}

ZORQOptions internalOverrides(const OptionRequest& request) {
  ZORQOptions overrides;
  for (const auto& [key, text] : request.internal) {
    // The registered option supplies only the type for the conversion; the value goes into a
    // separate set, and the registered option is not changed here. The null check must come before
    // GetType.
    const ZORQOption* option = ZORQInternalOptionManager::GetOption(key.c_str());
    if (!option) usageError("--option " + key + ": no such internal option in the components used");
    overrides.AddOption(key.c_str(), typedValue(key, text, option->GetType()));
  }
  return overrides;
}

#include "options/ps_optiondoc.h"

#include <span>

#include "zorqinternaloptionmanager.h"
#include "zorqoptionname.h"

ZORQOption* Ps_OptionDoc::MaxSewTol = nullptr;
ZORQOption* Ps_OptionDoc::MinSewTol = nullptr;
ZORQOption* Ps_OptionDoc::SewTolStep = nullptr;
ZORQOption* Ps_OptionDoc::SewBody = nullptr;
ZORQOption* Ps_OptionDoc::TrimSurfBsurf = nullptr;
ZORQOption* Ps_OptionDoc::TrimSurfBsurfNonRational = nullptr;
ZORQOption* Ps_OptionDoc::TrimSurfBsurfMinTol = nullptr;
ZORQOption* Ps_OptionDoc::TrimSurfBsurfMaxTol = nullptr;
ZORQOption* Ps_OptionDoc::TrimSurfSpcurveMinTol = nullptr;
ZORQOption* Ps_OptionDoc::UseNativeRegion = nullptr;
ZORQOption* Ps_OptionDoc::CheckContourGeom = nullptr;
ZORQOption* Ps_OptionDoc::SplitSheetForExclusiveLoops = nullptr;
ZORQOption* Ps_OptionDoc::CureSpikes = nullptr;
ZORQOption* Ps_OptionDoc::UseOldGeometry = nullptr;
ZORQOption* Ps_OptionDoc::PCurvesForAnalyticSurf = nullptr;
ZORQOption* Ps_OptionDoc::HealByLoftingSurf = nullptr;
ZORQOption* Ps_OptionDoc::ResolveContainment = nullptr;
ZORQOption* Ps_OptionDoc::FixSurfDegenracy = nullptr;
ZORQOption* Ps_OptionDoc::FixCurveDegenracy = nullptr;
ZORQOption* Ps_OptionDoc::HealByMakeG1Surf = nullptr;
ZORQOption* Ps_OptionDoc::CheckForHoleLoops = nullptr;
ZORQOption* Ps_OptionDoc::SaveVersion = nullptr;
ZORQOption* Ps_OptionDoc::SaveMode = nullptr;
ZORQOption* Ps_OptionDoc::PsUnit = nullptr;
ZORQOption* Ps_OptionDoc::SplitBody = nullptr;
ZORQOption* Ps_OptionDoc::ConvertToSpline = nullptr;
ZORQOption* Ps_OptionDoc::SplineAsRational = nullptr;
ZORQOption* Ps_OptionDoc::MakeG1 = nullptr;
ZORQOption* Ps_OptionDoc::ChkSeam = nullptr;
ZORQOption* Ps_OptionDoc::OffsetAsApproximate = nullptr;
ZORQOption* Ps_OptionDoc::PlaneAsApproximate = nullptr;
ZORQOption* Ps_OptionDoc::SpunAsApproximate = nullptr;
ZORQOption* Ps_OptionDoc::SweepAsApproximate = nullptr;
ZORQOption* Ps_OptionDoc::ApproxSurfTolMin = nullptr;
ZORQOption* Ps_OptionDoc::ApproxSurfTolMax = nullptr;
ZORQOption* Ps_OptionDoc::ApproxSurfTolIncr = nullptr;
ZORQOption* Ps_OptionDoc::SplineApproximatedOnly = nullptr;
ZORQOption* Ps_OptionDoc::AddPropEdge = nullptr;
ZORQOption* Ps_OptionDoc::RollbackSewOnError = nullptr;
ZORQOption* Ps_OptionDoc::MapLumpToRegion = nullptr;
ZORQOption* Ps_OptionDoc::SetSewTolerancesFromFaceAreas = nullptr;
ZORQOption* Ps_OptionDoc::RemoveSliverSheets = nullptr;
ZORQOption* Ps_OptionDoc::DoMenden = nullptr;
ZORQOption* Ps_OptionDoc::DoFullTolModAlways = nullptr;
ZORQOption* Ps_OptionDoc::TrimOnlyBlendsf = nullptr;
ZORQOption* Ps_OptionDoc::AppOrigToltoSpcurve = nullptr;
ZORQOption* Ps_OptionDoc::_importFreePoints = nullptr;
ZORQOption* Ps_OptionDoc::TranslateSuppressedEntities = nullptr;
ZORQOption* Ps_OptionDoc::FixFaceSelfIntnAtCorners = nullptr;
ZORQOption* Ps_OptionDoc::MkG1UsingDiffRoute = nullptr;
ZORQOption* Ps_OptionDoc::SplitinBothParams = nullptr;
ZORQOption* Ps_OptionDoc::NoSpecialTorus = nullptr;
ZORQOption* Ps_OptionDoc::ClubWireBodies = nullptr;
ZORQOption* Ps_OptionDoc::ExposeDegeneracies = nullptr;
ZORQOption* Ps_OptionDoc::CheckLevel = nullptr;
ZORQOption* Ps_OptionDoc::SplitAnalytics = nullptr;
ZORQOption* Ps_OptionDoc::SplitSpline = nullptr;
ZORQOption* Ps_OptionDoc::DoHealing = nullptr;
ZORQOption* Ps_OptionDoc::RedundTopolRemOnProbSheets = nullptr;
ZORQOption* Ps_OptionDoc::SubsetSpinCurve = nullptr;
ZORQOption* Ps_OptionDoc::EdgeResetPrecision = nullptr;
ZORQOption* Ps_OptionDoc::FixFaFaInconsistency = nullptr;
ZORQOption* Ps_OptionDoc::ChkForSurfDegenracy = nullptr;
ZORQOption* Ps_OptionDoc::CheckOffsetBeforeTrimming = nullptr;
ZORQOption* Ps_OptionDoc::SimplifyBodyBeforeHealing = nullptr;
ZORQOption* Ps_OptionDoc::FixCurveGeomErrors = nullptr;
ZORQOption* Ps_OptionDoc::SplitRingEdge = nullptr;
ZORQOption* Ps_OptionDoc::ChkImprintCrvInterSection = nullptr;
ZORQOption* Ps_OptionDoc::TransferLayer = nullptr;
ZORQOption* Ps_OptionDoc::TransferAttribute = nullptr;
ZORQOption* Ps_OptionDoc::_transferWorkPlanes = nullptr;
ZORQOption* Ps_OptionDoc::SplitPeriodic = nullptr;
ZORQOption* Ps_OptionDoc::UseGenericPCurves = nullptr;
ZORQOption* Ps_OptionDoc::CreateIntersectionCurve = nullptr;
ZORQOption* Ps_OptionDoc::CreateBlendSurface = nullptr;
ZORQOption* Ps_OptionDoc::_SupportSurfaceSharing = nullptr;
ZORQOption* Ps_OptionDoc::_exportFreePoints = nullptr;
ZORQOption* Ps_OptionDoc::_exportFreeCurves = nullptr;
ZORQOption* Ps_OptionDoc::_translateSheetBodies = nullptr;
ZORQOption* Ps_OptionDoc::_translateSolidBodies = nullptr;
ZORQOption* Ps_OptionDoc::_translateAssemblies = nullptr;
ZORQOption* Ps_OptionDoc::_translateHiddenEntities = nullptr;
ZORQOption* Ps_OptionDoc::SubsetPeriodicCurves = nullptr;
ZORQOption* Ps_OptionDoc::ForFlatConeDoSpline = nullptr;
ZORQOption* Ps_OptionDoc::SplitenOnWire = nullptr;
ZORQOption* Ps_OptionDoc::AttachFaceId = nullptr;
ZORQOption* Ps_OptionDoc::TranslateOldTovuGenericAttributes = nullptr;
ZORQOption* Ps_OptionDoc::OutPutOnlyValidParts = nullptr;
ZORQOption* Ps_OptionDoc::StringentChecks = nullptr;
ZORQOption* Ps_OptionDoc::DoDoublePoleSetting = nullptr;
ZORQOption* Ps_OptionDoc::StitchSheetBodies = nullptr;
ZORQOption* Ps_OptionDoc::AbsolutelyNoHealing = nullptr;
ZORQOption* Ps_OptionDoc::PreprocessBodyPreProcessV4 = nullptr;
ZORQOption* Ps_OptionDoc::PreprocessBodyPreProcessV5 = nullptr;
ZORQOption* Ps_OptionDoc::PreprocessBodyPreProcessStep = nullptr;
ZORQOption* Ps_OptionDoc::PreprocessBodyPreProcessVda = nullptr;
ZORQOption* Ps_OptionDoc::PreprocessBodyPreProcessIges = nullptr;
ZORQOption* Ps_OptionDoc::PreprocessBodyPreProcessIdeas = nullptr;
ZORQOption* Ps_OptionDoc::PreprocessBodyPreProcessTovu = nullptr;
ZORQOption* Ps_OptionDoc::CheckBody = nullptr;
ZORQOption* Ps_OptionDoc::HealBodyPostProcessV4 = nullptr;
ZORQOption* Ps_OptionDoc::HealBodyPostProcessIges = nullptr;
ZORQOption* Ps_OptionDoc::HealBodyPostProcessV5 = nullptr;
ZORQOption* Ps_OptionDoc::HealBodyPostProcessStep = nullptr;
ZORQOption* Ps_OptionDoc::HealBodyPostProcessVda = nullptr;
ZORQOption* Ps_OptionDoc::HealBodyPostProcessUg = nullptr;
ZORQOption* Ps_OptionDoc::HealBodyPostProcessProe = nullptr;
ZORQOption* Ps_OptionDoc::HealBodyPostProcessTovu = nullptr;
ZORQOption* Ps_OptionDoc::HealBodyPostProcessIdeas = nullptr;
ZORQOption* Ps_OptionDoc::OverrideFaceColorWithBodyColor = nullptr;
ZORQOption* Ps_OptionDoc::ImportPCurveFailedFaces = nullptr;
ZORQOption* Ps_OptionDoc::ImportFaceWithChkErrThanDistorted = nullptr;
ZORQOption* Ps_OptionDoc::DisableAttributeNamesFix = nullptr;
ZORQOption* Ps_OptionDoc::ImportSingleFace2DShellAsTopology = nullptr;
ZORQOption* Ps_OptionDoc::ImportWireUsingTopolRoute = nullptr;
ZORQOption* Ps_OptionDoc::ImportSolidAsSheetUsingTopolRoute = nullptr;
ZORQOption* Ps_OptionDoc::AddTopNodeForFreeParts = nullptr;
ZORQOption* Ps_OptionDoc::UseAnalyticInPStoV5 = nullptr;
ZORQOption* Ps_OptionDoc::_translateAssemblyFeatures = nullptr;
ZORQOption* Ps_OptionDoc::_checkAndFixReverseBody = nullptr;
ZORQOption* Ps_OptionDoc::EnableWideCharacter = nullptr;
ZORQOption* Ps_OptionDoc::_deepHealing = nullptr;
ZORQOption* Ps_OptionDoc::_importFreeCurves = nullptr;
ZORQOption* Ps_OptionDoc::DeleteRedundantTopol = nullptr;

Gk_ObsWraper Ps_OptionDoc::WritePhase;
Gk_ObsWraper Ps_OptionDoc::ReadPhase;
Gk_ObsWraper Ps_OptionDoc::SplitPeriodicPhase;
Gk_ObsWraper Ps_OptionDoc::SplinePhase;
Gk_ObsWraper Ps_OptionDoc::ImportPhase;
Gk_ObsWraper Ps_OptionDoc::ImportSurfacePhase;
Gk_ObsWraper Ps_OptionDoc::ImportCurvePhase;
Gk_ObsWraper Ps_OptionDoc::ImportVertexPhase;
Gk_ObsWraper Ps_OptionDoc::HealPhase;
Gk_ObsWraper Ps_OptionDoc::StitchPhase;
Gk_ObsWraper Ps_OptionDoc::ErrorMsg;
Gk_ObsWraper Ps_OptionDoc::ImportPCurvePhase;

Gk_String Ps_OptionDoc::PsUnitName("meter");

namespace {

// One registration: an option with its default, or an observable with its observer type. An option without
// a member is found by its key alone.
struct Registration {
  const char* key;
  ZORQValue defaultValue;
  ZORQOption** option = nullptr;
  Gk_ObsWraper* observable = nullptr;
  int observerType = 0;
};

Registration option(const char* key, const ZORQValue& defaultValue, ZORQOption** held) {
  return {key, defaultValue, held, nullptr, 0};
}

Registration observe(const char* key, Gk_Observer::Type type, Gk_ObsWraper* held) {
  return {key, ZORQValue(), nullptr, held, type};
}

// The registry, in the order of registration.
std::span<const Registration> registrations() {
  static const Registration table[] = {
      option(ZORQOptionName::JGeneric_MaxSewTol, 0.01, &Ps_OptionDoc::MaxSewTol),
      option(ZORQOptionName::JGeneric_MinSewTol, 1e-6, &Ps_OptionDoc::MinSewTol),
      option(ZORQOptionName::JGeneric_SewTolStep, 10.0, &Ps_OptionDoc::SewTolStep),
      option(ZORQOptionName::JGeneric_SewBody, true, &Ps_OptionDoc::SewBody),
      option(ZORQOptionName::JGeneric_TrimSurf_Bsurf, false, &Ps_OptionDoc::TrimSurfBsurf),
      option(ZORQOptionName::JGeneric_TrimSurf_Bsurf_NonRational, false, &Ps_OptionDoc::TrimSurfBsurfNonRational),
      option(ZORQOptionName::JGeneric_TrimSurf_Bsurf_MinTol, 1e-6, &Ps_OptionDoc::TrimSurfBsurfMinTol),
      option(ZORQOptionName::JGeneric_TrimSurf_Bsurf_MaxTol, 0.0001, &Ps_OptionDoc::TrimSurfBsurfMaxTol),
      option(ZORQOptionName::JGeneric_TrimSurf_Bsurf_SpCurveMinTol, 1e-6, &Ps_OptionDoc::TrimSurfSpcurveMinTol),
      option(ZORQOptionName::JGeneric_UseNativeRegion, false, &Ps_OptionDoc::UseNativeRegion),
      option(ZORQOptionName::JGeneric_CheckContourGeom, false, &Ps_OptionDoc::CheckContourGeom),
      option(ZORQOptionName::JGeneric_SplitSheetForExclusiveLoops, false, &Ps_OptionDoc::SplitSheetForExclusiveLoops),
      option(ZORQOptionName::JGeneric_CureSpikes, false, &Ps_OptionDoc::CureSpikes),
      option(ZORQOptionName::JGeneric_UseOldGeometry, true, &Ps_OptionDoc::UseOldGeometry),
      option(ZORQOptionName::JGeneric_PCurvesForAnalyticSurf, false, &Ps_OptionDoc::PCurvesForAnalyticSurf),
      option(ZORQOptionName::JGeneric_HealByLoftingSurf, false, &Ps_OptionDoc::HealByLoftingSurf),
      option(ZORQOptionName::JGeneric_ResolveContainment, false, &Ps_OptionDoc::ResolveContainment),
      option(ZORQOptionName::JGeneric_FixSurfDegenracy, false, &Ps_OptionDoc::FixSurfDegenracy),
      option(ZORQOptionName::JGeneric_FixCurveDegenracy, false, &Ps_OptionDoc::FixCurveDegenracy),
      option(ZORQOptionName::JGeneric_HealByMakeG1Surf, false, &Ps_OptionDoc::HealByMakeG1Surf),
      option(ZORQOptionName::JGeneric_CheckForHoleLoops, false, &Ps_OptionDoc::CheckForHoleLoops),
      option(ZORQOptionName::JGeneric_SaveVersion, 0, &Ps_OptionDoc::SaveVersion),
      option(ZORQOptionName::JGeneric_SaveMode, 0, &Ps_OptionDoc::SaveMode),
      option(ZORQOptionName::JGeneric_GenericFileUnitValue, 1000.0, &Ps_OptionDoc::PsUnit),
      option(ZORQOptionName::JGeneric_SplitBody, true, &Ps_OptionDoc::SplitBody),
      option(ZORQOptionName::JGeneric_ConvertToSpline, false, &Ps_OptionDoc::ConvertToSpline),
      option(ZORQOptionName::JGeneric_ConvertToSpline_true_SplineAsRational, false, &Ps_OptionDoc::SplineAsRational),
      option(ZORQOptionName::JGeneric_MakeG1, true, &Ps_OptionDoc::MakeG1),
      option(ZORQOptionName::JGeneric_ChkSeam, true, &Ps_OptionDoc::ChkSeam),
      option(ZORQOptionName::JGeneric_Export_Surface_OffsetAsApproximate, false, &Ps_OptionDoc::OffsetAsApproximate),
      option(ZORQOptionName::JGeneric_Export_Surface_PlaneAsApproximate, false, &Ps_OptionDoc::PlaneAsApproximate),
      option(ZORQOptionName::JGeneric_Export_Surface_SpunAsApproximate, false, &Ps_OptionDoc::SpunAsApproximate),
      option(ZORQOptionName::JGeneric_Export_Surface_SweepAsApproximate, false, &Ps_OptionDoc::SweepAsApproximate),
      option(ZORQOptionName::JGeneric_Export_ApxSurface_MinTol, 1e-6, &Ps_OptionDoc::ApproxSurfTolMin),
      option(ZORQOptionName::JGeneric_Export_ApxSurface_MaxTol, 0.001, &Ps_OptionDoc::ApproxSurfTolMax),
      option(ZORQOptionName::JGeneric_Export_ApxSurface_IncrTol, 10.0, &Ps_OptionDoc::ApproxSurfTolIncr),
      option(ZORQOptionName::JGeneric_Export_ApxSurface_ApproximatedOnly, false, &Ps_OptionDoc::SplineApproximatedOnly),
      option(ZORQOptionName::JGeneric_Import_Preprocess_Split_PropEdge, false, &Ps_OptionDoc::AddPropEdge),
      option(ZORQOptionName::JGeneric_SewBody_true_RollbackSewOnError, true, &Ps_OptionDoc::RollbackSewOnError),
      option(ZORQOptionName::JGeneric_Import_MapLumpToRegion, true, &Ps_OptionDoc::MapLumpToRegion),
      option(ZORQOptionName::JGeneric_SewingTolerances_FromFaceAreas, false,
             &Ps_OptionDoc::SetSewTolerancesFromFaceAreas),
      option(ZORQOptionName::JGeneric_RemoveSliverSheets, false, &Ps_OptionDoc::RemoveSliverSheets),
      option(ZORQOptionName::JGeneric_DoMenden, true, &Ps_OptionDoc::DoMenden),
      option(ZORQOptionName::JGeneric_DoFullTolModAlways, false, &Ps_OptionDoc::DoFullTolModAlways),
      option(ZORQOptionName::JGeneric_TrimOnlyBlendsf, false, &Ps_OptionDoc::TrimOnlyBlendsf),
      option(ZORQOptionName::JGeneric_AppOrigToltoSpcurve, false, &Ps_OptionDoc::AppOrigToltoSpcurve),
      option(ZORQOptionName::JGeneric_Import_Mode_Point, true, &Ps_OptionDoc::_importFreePoints),
      option(ZORQOptionName::JUg_TranslateSuppressedEntities, false, &Ps_OptionDoc::TranslateSuppressedEntities),
      option(ZORQOptionName::JGeneric_FixFaceSelfIntnAtCorners, false, &Ps_OptionDoc::FixFaceSelfIntnAtCorners),
      option(ZORQOptionName::JGeneric_MkG1UsingDiffRoute, false, &Ps_OptionDoc::MkG1UsingDiffRoute),
      option(ZORQOptionName::JGeneric_SplitinBothParams, true, &Ps_OptionDoc::SplitinBothParams),
      option(ZORQOptionName::JGeneric_NoSpecialTorus, false, &Ps_OptionDoc::NoSpecialTorus),
      option(ZORQOptionName::JGeneric_ClubWireBodies, true, &Ps_OptionDoc::ClubWireBodies),
      option(ZORQOptionName::JGeneric_ExposeDegeneracies, false, &Ps_OptionDoc::ExposeDegeneracies),
      option(ZORQOptionName::JGeneric_CheckLevel, false, &Ps_OptionDoc::CheckLevel),
      option(ZORQOptionName::JGeneric_SplitAnalytics_JTovu, true, &Ps_OptionDoc::SplitAnalytics),
      option(ZORQOptionName::JGeneric_Import_Preprocess_Split_SplineCnt, false, &Ps_OptionDoc::SplitSpline),
      option(ZORQOptionName::JGeneric_DoHealing, true, &Ps_OptionDoc::DoHealing),
      option(ZORQOptionName::JGeneric_TryRedundTopolRemOnProbSheets, false, &Ps_OptionDoc::RedundTopolRemOnProbSheets),
      option(ZORQOptionName::JGeneric_SubsetSpinCurve, false, &Ps_OptionDoc::SubsetSpinCurve),
      option(ZORQOptionName::JGeneric_EdgeResetPrecision, false, &Ps_OptionDoc::EdgeResetPrecision),
      option(ZORQOptionName::JGeneric_FixFaFaInconsistency, false, &Ps_OptionDoc::FixFaFaInconsistency),
      option(ZORQOptionName::JGeneric_ChkForSurfDegenracy, false, &Ps_OptionDoc::ChkForSurfDegenracy),
      option(ZORQOptionName::JGeneric_CheckOffsetBeforeTrimming, false, &Ps_OptionDoc::CheckOffsetBeforeTrimming),
      option(ZORQOptionName::JGeneric_SimplifyBodyBeforeHealing, false, &Ps_OptionDoc::SimplifyBodyBeforeHealing),
      option(ZORQOptionName::JGeneric_FixCurveGeomErrors, false, &Ps_OptionDoc::FixCurveGeomErrors),
      option(ZORQOptionName::JGeneric_SplitRingEdge, true, &Ps_OptionDoc::SplitRingEdge),
      option(ZORQOptionName::JGeneric_ChkImprintCrvInterSection, true, &Ps_OptionDoc::ChkImprintCrvInterSection),
      option(ZORQOptionName::JGeneric_TransferLayer, false, &Ps_OptionDoc::TransferLayer),
      option(ZORQOptionName::JGeneric_TransferAttribute, false, &Ps_OptionDoc::TransferAttribute),
      option("/JGeneric/TransferWorkPlanes", true, &Ps_OptionDoc::_transferWorkPlanes),
      option("/JGeneric/SplitPeriodic", true, &Ps_OptionDoc::SplitPeriodic),
      option("/JGeneric/UseGenericPCurves", true, &Ps_OptionDoc::UseGenericPCurves),
      option("/JGeneric/CreateIntersectionCurve", false, &Ps_OptionDoc::CreateIntersectionCurve),
      option("/JGeneric/CreateBlendSurface", false, &Ps_OptionDoc::CreateBlendSurface),
      option("/JGeneric/SupportSurfaceSharing", false, &Ps_OptionDoc::_SupportSurfaceSharing),
      option("/JGeneric/ExportFreePoints", true, &Ps_OptionDoc::_exportFreePoints),
      option("/JGeneric/ExportFreeCurves", true, &Ps_OptionDoc::_exportFreeCurves),
      option("/JGeneric/TranslateSheetBodies", true, &Ps_OptionDoc::_translateSheetBodies),
      option("/JGeneric/TranslateSolidBodies", true, &Ps_OptionDoc::_translateSolidBodies),
      option("/JGeneric/TranslateAssemblies", true, &Ps_OptionDoc::_translateAssemblies),
      option("/JGeneric/TranslateHiddenEntities", false, &Ps_OptionDoc::_translateHiddenEntities),
      option("/JGeneric/SubsetPeriodicCurves", false, &Ps_OptionDoc::SubsetPeriodicCurves),
      option("/JGeneric/ForFlatConeDoSpline", false, &Ps_OptionDoc::ForFlatConeDoSpline),
      option("/JGeneric/SplitenOnWire", true, &Ps_OptionDoc::SplitenOnWire),
      option("/JGeneric/AttachFaceId", false, &Ps_OptionDoc::AttachFaceId),
      option("/JGeneric/TranslateOldTovuGenericAttributes", false, &Ps_OptionDoc::TranslateOldTovuGenericAttributes),
      option("/JGeneric/OutPutOnlyValidParts", false, &Ps_OptionDoc::OutPutOnlyValidParts),
      option("/JGeneric/StringentChecks", false, &Ps_OptionDoc::StringentChecks),
      option("/JGeneric/DoDoublePoleSetting", true, &Ps_OptionDoc::DoDoublePoleSetting),
      option(ZORQOptionName::JGeneric_StitchSheetBodies, false, &Ps_OptionDoc::StitchSheetBodies),
      option("/JGeneric/AbsolutelyNoHealing", false, &Ps_OptionDoc::AbsolutelyNoHealing),
      option(ZORQOptionName::JGeneric_PreprocessBodyPreProcess_JMerin, false,
             &Ps_OptionDoc::PreprocessBodyPreProcessV4),
      option(ZORQOptionName::JGeneric_PreprocessBodyPreProcess_JMerinV5_and_V6, false,
             &Ps_OptionDoc::PreprocessBodyPreProcessV5),
      option(ZORQOptionName::JGeneric_PreprocessBodyPreProcess_JStep, false,
             &Ps_OptionDoc::PreprocessBodyPreProcessStep),
      option(ZORQOptionName::JGeneric_PreprocessBodyPreProcess_JVda, false, &Ps_OptionDoc::PreprocessBodyPreProcessVda),
      option(ZORQOptionName::JGeneric_PreprocessBodyPreProcess_JIges, false,
             &Ps_OptionDoc::PreprocessBodyPreProcessIges),
      option(ZORQOptionName::JGeneric_PreprocessBodyPreProcess_JIdeas, false,
             &Ps_OptionDoc::PreprocessBodyPreProcessIdeas),
      option(ZORQOptionName::JGeneric_PreprocessBodyPreProcess_JTovu, false,
             &Ps_OptionDoc::PreprocessBodyPreProcessTovu),
      option(ZORQOptionName::JGeneric_CheckBody, false, &Ps_OptionDoc::CheckBody),
      option("/JGeneric/HealBodyPostProcess|JMerinV4", false, &Ps_OptionDoc::HealBodyPostProcessV4),
      option("/JGeneric/HealBodyPostProcess|JIges", false, &Ps_OptionDoc::HealBodyPostProcessIges),
      option("/JGeneric/HealBodyPostProcess|JMerinV5", false, &Ps_OptionDoc::HealBodyPostProcessV5),
      option("/JGeneric/HealBodyPostProcess|JStep", false, &Ps_OptionDoc::HealBodyPostProcessStep),
      option("/JGeneric/HealBodyPostProcess|JVda", false, &Ps_OptionDoc::HealBodyPostProcessVda),
      option("/JGeneric/HealBodyPostProcess|JUg", false, &Ps_OptionDoc::HealBodyPostProcessUg),
      option("/JGeneric/HealBodyPostProcess|JProe", false, &Ps_OptionDoc::HealBodyPostProcessProe),
      option("/JGeneric/HealBodyPostProcess|JTovu", false, &Ps_OptionDoc::HealBodyPostProcessTovu),
      option("/JGeneric/HealBodyPostProcess|JIdeas", false, &Ps_OptionDoc::HealBodyPostProcessIdeas),
      option("/JGeneric/OverrideFaceColorWithBodyColor", false, &Ps_OptionDoc::OverrideFaceColorWithBodyColor),
      option("/JGeneric/PCurveFailedFaces", false, &Ps_OptionDoc::ImportPCurveFailedFaces),
      option("/JGeneric/FaceWithChkErrThanDistorted", false, &Ps_OptionDoc::ImportFaceWithChkErrThanDistorted),
      option("/JGeneric/DisableAttributeNamesFix", false, &Ps_OptionDoc::DisableAttributeNamesFix),
      option("/JGeneric/ImportSingleFace2DShellAsTopology", false, &Ps_OptionDoc::ImportSingleFace2DShellAsTopology),
      option("/JGeneric/ImportWireUsingTopolRoute", false, &Ps_OptionDoc::ImportWireUsingTopolRoute),
      option("/JGeneric/ImportSolidAsSheetUsingTopolRoute", false, &Ps_OptionDoc::ImportSolidAsSheetUsingTopolRoute),
      option("/JGeneric/AddTopNodeForFreeParts", false, &Ps_OptionDoc::AddTopNodeForFreeParts),
      option("/JGeneric/UseAnalyticInPStoV5", true, &Ps_OptionDoc::UseAnalyticInPStoV5),
      option("TranslateAssemblyFeatures", true, &Ps_OptionDoc::_translateAssemblyFeatures),
      option("CheckAndFixReverseBody", false, &Ps_OptionDoc::_checkAndFixReverseBody),
      option("/JGeneric/EnableWideCharacter", false, &Ps_OptionDoc::EnableWideCharacter),
      option("DeepHealing", 0, &Ps_OptionDoc::_deepHealing),
      observe(ZORQOptionName::JGeneric_WritePhase, Gk_Observer::Progress, &Ps_OptionDoc::WritePhase),
      observe(ZORQOptionName::JGeneric_ReadPhase, Gk_Observer::Progress, &Ps_OptionDoc::ReadPhase),
      observe(ZORQOptionName::JGeneric_SplitPeriodicPhase, Gk_Observer::Progress, &Ps_OptionDoc::SplitPeriodicPhase),
      observe(ZORQOptionName::JGeneric_SplinePhase, Gk_Observer::Progress, &Ps_OptionDoc::SplinePhase),
      observe(ZORQOptionName::JGeneric_Import, Gk_Observer::Progress, &Ps_OptionDoc::ImportPhase),
      observe(ZORQOptionName::JGeneric_Import_Surface, Gk_Observer::Progress, &Ps_OptionDoc::ImportSurfacePhase),
      observe(ZORQOptionName::JGeneric_Import_Curve, Gk_Observer::Progress, &Ps_OptionDoc::ImportCurvePhase),
      observe(ZORQOptionName::JGeneric_Import_Vertex, Gk_Observer::Progress, &Ps_OptionDoc::ImportVertexPhase),
      observe(ZORQOptionName::JGeneric_Import_Heal, Gk_Observer::Progress, &Ps_OptionDoc::HealPhase),
      observe(ZORQOptionName::JGeneric_Import_Stitch, Gk_Observer::Progress, &Ps_OptionDoc::StitchPhase),
      observe(ZORQOptionName::JGeneric_ErrorMsg, Gk_Observer::Message, &Ps_OptionDoc::ErrorMsg),
      option(ZORQOptionName::JGeneric_Import_ApplyScale, false, nullptr),
      option(ZORQOptionName::JGeneric_Import_ApplyScale_true_Value, 0.001, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Free, true, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy, true, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Trim, false, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Trim_true_Stitch, true, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Wire, false, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Solid_Trim, true, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Solid_Trim_true_Stitch, true, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Free_true_Assem, false, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Solid_Wire, true, &Ps_OptionDoc::_importFreeCurves),
      option(ZORQOptionName::JGeneric_Import_Mode_Solid_Wire_JTovu, true, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Assem, true, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Assem_JMerin, false, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Assem_JVda, false, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Assem_true_Free, false, nullptr),
      option(ZORQOptionName::JGeneric_Import_Mode_Assem_true_Flatten, false, nullptr),
      option(ZORQOptionName::JGeneric_Import_Repair, true, nullptr),
      option(ZORQOptionName::JGeneric_Import_Preprocess_Split, false, nullptr),
      option(ZORQOptionName::JGeneric_Import_Preprocess_Split_JVda, true, nullptr),
      option(ZORQOptionName::JGeneric_Import_Repair_FixSelfIntersectingFaces, true, nullptr),
      option(ZORQOptionName::JGeneric_Export_Preprocess_CleanModel, false, nullptr),
      option(ZORQOptionName::JGeneric_Import_Postprocess_CleanModel, true, nullptr),
      option(ZORQOptionName::JGeneric_Export_Mode_Assem_true_Flatten, false, nullptr),
      option(ZORQOptionName::JGeneric_Import_ExplodeIfFailed, false, nullptr),
  };
  return table;
}

void registerOne(const Registration& entry) {
  if (entry.observable) {
    *entry.observable = Gk_ObservableDoc::addObservable(entry.key, entry.observerType);
    return;
  }
  ZORQOption* made = ZORQInternalOptionManager::AddOption(entry.key, entry.defaultValue);
  if (entry.option) *entry.option = made;
}

}  // namespace

void Ps_OptionDoc::initialize() {
  for (const Registration& entry : registrations()) registerOne(entry);
}

// The component's internal options and progress phases, process-wide. No option exists before the first
// engine start; every start registers them all again with their defaults, so a value set during one
// conversion lasts until the next start. Readers go through ZORQOptionUtils, which answers a fallback for an
// option that is still null. Some options are registered without a member and are found by name only.
#pragma once

#include "gk_observable.h"
#include "zorqoption.h"
#include "zorqstring.h"

class Ps_OptionDoc {
 public:
  Ps_OptionDoc& operator=(const Ps_OptionDoc&) { return *this; }

  // Registers every option with its default and makes the observables, in a fixed order.
  static void initialize();

  static ZORQOption* MaxSewTol;
  static ZORQOption* MinSewTol;
  static ZORQOption* SewTolStep;
  static ZORQOption* SewBody;
  static ZORQOption* TrimSurfBsurf;
  static ZORQOption* TrimSurfBsurfNonRational;
  static ZORQOption* TrimSurfBsurfMinTol;
  static ZORQOption* TrimSurfBsurfMaxTol;
  static ZORQOption* TrimSurfSpcurveMinTol;
  static ZORQOption* UseNativeRegion;
  static ZORQOption* CheckContourGeom;
  static ZORQOption* SplitSheetForExclusiveLoops;
  static ZORQOption* CureSpikes;
  static ZORQOption* UseOldGeometry;
  static ZORQOption* PCurvesForAnalyticSurf;
  static ZORQOption* HealByLoftingSurf;
  static ZORQOption* ResolveContainment;
  static ZORQOption* FixSurfDegenracy;
  static ZORQOption* FixCurveDegenracy;
  static ZORQOption* HealByMakeG1Surf;
  static ZORQOption* CheckForHoleLoops;
  static ZORQOption* SaveVersion;
  static ZORQOption* SaveMode;
  static ZORQOption* PsUnit;
  static ZORQOption* SplitBody;
  static ZORQOption* ConvertToSpline;
  static ZORQOption* SplineAsRational;
  static ZORQOption* MakeG1;
  static ZORQOption* ChkSeam;
  static ZORQOption* OffsetAsApproximate;
  static ZORQOption* PlaneAsApproximate;
  static ZORQOption* SpunAsApproximate;
  static ZORQOption* SweepAsApproximate;
  static ZORQOption* ApproxSurfTolMin;
  static ZORQOption* ApproxSurfTolMax;
  static ZORQOption* ApproxSurfTolIncr;
  static ZORQOption* SplineApproximatedOnly;
  static ZORQOption* AddPropEdge;
  static ZORQOption* RollbackSewOnError;
  static ZORQOption* MapLumpToRegion;
  static ZORQOption* SetSewTolerancesFromFaceAreas;
  static ZORQOption* RemoveSliverSheets;
  static ZORQOption* DoMenden;
  static ZORQOption* DoFullTolModAlways;
  static ZORQOption* TrimOnlyBlendsf;
  static ZORQOption* AppOrigToltoSpcurve;
  static ZORQOption* _importFreePoints;
  static ZORQOption* TranslateSuppressedEntities;
  static ZORQOption* FixFaceSelfIntnAtCorners;
  static ZORQOption* MkG1UsingDiffRoute;
  static ZORQOption* SplitinBothParams;
  static ZORQOption* NoSpecialTorus;
  static ZORQOption* ClubWireBodies;
  static ZORQOption* ExposeDegeneracies;
  static ZORQOption* CheckLevel;
  static ZORQOption* SplitAnalytics;
  static ZORQOption* SplitSpline;
  static ZORQOption* DoHealing;
  static ZORQOption* RedundTopolRemOnProbSheets;
  static ZORQOption* SubsetSpinCurve;
  static ZORQOption* EdgeResetPrecision;
  static ZORQOption* FixFaFaInconsistency;
  static ZORQOption* ChkForSurfDegenracy;
  static ZORQOption* CheckOffsetBeforeTrimming;
  static ZORQOption* SimplifyBodyBeforeHealing;
  static ZORQOption* FixCurveGeomErrors;
  static ZORQOption* SplitRingEdge;
  static ZORQOption* ChkImprintCrvInterSection;
  static ZORQOption* TransferLayer;
  static ZORQOption* TransferAttribute;
  static ZORQOption* _transferWorkPlanes;
  static ZORQOption* SplitPeriodic;
  static ZORQOption* UseGenericPCurves;
  static ZORQOption* CreateIntersectionCurve;
  static ZORQOption* CreateBlendSurface;
  static ZORQOption* _SupportSurfaceSharing;
  static ZORQOption* _exportFreePoints;
  static ZORQOption* _exportFreeCurves;
  static ZORQOption* _translateSheetBodies;
  static ZORQOption* _translateSolidBodies;
  static ZORQOption* _translateAssemblies;
  static ZORQOption* _translateHiddenEntities;
  static ZORQOption* SubsetPeriodicCurves;
  static ZORQOption* ForFlatConeDoSpline;
  static ZORQOption* SplitenOnWire;
  static ZORQOption* AttachFaceId;
  static ZORQOption* TranslateOldTovuGenericAttributes;
  static ZORQOption* OutPutOnlyValidParts;
  static ZORQOption* StringentChecks;
  static ZORQOption* DoDoublePoleSetting;
  static ZORQOption* StitchSheetBodies;
  static ZORQOption* AbsolutelyNoHealing;
  static ZORQOption* PreprocessBodyPreProcessV4;
  static ZORQOption* PreprocessBodyPreProcessV5;
  static ZORQOption* PreprocessBodyPreProcessStep;
  static ZORQOption* PreprocessBodyPreProcessVda;
  static ZORQOption* PreprocessBodyPreProcessIges;
  static ZORQOption* PreprocessBodyPreProcessIdeas;
  static ZORQOption* PreprocessBodyPreProcessTovu;
  static ZORQOption* CheckBody;
  static ZORQOption* HealBodyPostProcessV4;
  static ZORQOption* HealBodyPostProcessIges;
  static ZORQOption* HealBodyPostProcessV5;
  static ZORQOption* HealBodyPostProcessStep;
  static ZORQOption* HealBodyPostProcessVda;
  static ZORQOption* HealBodyPostProcessUg;
  static ZORQOption* HealBodyPostProcessProe;
  static ZORQOption* HealBodyPostProcessTovu;
  static ZORQOption* HealBodyPostProcessIdeas;
  static ZORQOption* OverrideFaceColorWithBodyColor;
  static ZORQOption* ImportPCurveFailedFaces;
  static ZORQOption* ImportFaceWithChkErrThanDistorted;
  static ZORQOption* DisableAttributeNamesFix;
  static ZORQOption* ImportSingleFace2DShellAsTopology;
  static ZORQOption* ImportWireUsingTopolRoute;
  static ZORQOption* ImportSolidAsSheetUsingTopolRoute;
  static ZORQOption* AddTopNodeForFreeParts;
  static ZORQOption* UseAnalyticInPStoV5;
  static ZORQOption* _translateAssemblyFeatures;
  static ZORQOption* _checkAndFixReverseBody;
  static ZORQOption* EnableWideCharacter;
  static ZORQOption* _deepHealing;
  static ZORQOption* _importFreeCurves;
  // Kept for callers of an older interface; never registered, so it stays null.
  static ZORQOption* DeleteRedundantTopol;

  static Gk_ObsWraper WritePhase;
  static Gk_ObsWraper ReadPhase;
  static Gk_ObsWraper SplitPeriodicPhase;
  static Gk_ObsWraper SplinePhase;
  static Gk_ObsWraper ImportPhase;
  static Gk_ObsWraper ImportSurfacePhase;
  static Gk_ObsWraper ImportCurvePhase;
  static Gk_ObsWraper ImportVertexPhase;
  static Gk_ObsWraper HealPhase;
  static Gk_ObsWraper StitchPhase;
  static Gk_ObsWraper ErrorMsg;
  // Never made: its phase is reported through ImportCurvePhase.
  static Gk_ObsWraper ImportPCurvePhase;

  // The name of the document's length unit, kept with the option PsUnit.
  static Gk_String PsUnitName;

 private:
  Ps_OptionDoc() = default;
};

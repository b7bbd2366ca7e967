/*
 * Supplies the text keys under which options are put into a ZORQOptions set and looked up again.
 * Each key is a bare C string: the option's type comes from the value passed when it is added, and
 * a reader brings its own fallback for an option that is absent. The set holds its options in one
 * flat array and a ZORQOption has no link to another, so the path and its conditions live purely
 * in the text of the name. The members are static constexpr, hence implicitly inline, and the
 * header can be included in many sources without a separate definition.
 */
#pragma once

// The keys of the options. A key is a path: "/JGeneric/A/B.true/C" is the option C that matters when A/B is
// true, and its constant is JGeneric_A_B_true_C. Options of the conversion's user interface have bare names.
struct ZORQOptionName {
  // What reaches the option set is the text, not the constant's name. Renaming a constant only
  // touches the sources that use it, while changing a character of the text names a different
  // option. Compare keys as text: == between two of these pointers compares addresses. The
  // constants are sorted by name with capitals before small letters, which is why
  // FixFaFaInconsistency precedes FixFaceSelfIntnAtCorners; keeping that order makes a duplicate
  // easy to spot.
  static constexpr const char* JGeneric_AppOrigToltoSpcurve = "/JGeneric/AppOrigToltoSpcurve";
  static constexpr const char* JGeneric_CheckBody = "/JGeneric/CheckBody";
  static constexpr const char* JGeneric_CheckContourGeom = "/JGeneric/CheckContourGeom";
  static constexpr const char* JGeneric_CheckForHoleLoops = "/JGeneric/CheckForHoleLoops";
  static constexpr const char* JGeneric_CheckLevel = "/JGeneric/CheckLevel";
  static constexpr const char* JGeneric_CheckOffsetBeforeTrimming = "/JGeneric/CheckOffsetBeforeTrimming";
  static constexpr const char* JGeneric_ChkForSurfDegenracy = "/JGeneric/ChkForSurfDegenracy";
  static constexpr const char* JGeneric_ChkImprintCrvInterSection = "/JGeneric/ChkImprintCrvInterSection";
  static constexpr const char* JGeneric_ChkSeam = "/JGeneric/ChkSeam";
  static constexpr const char* JGeneric_ClubWireBodies = "/JGeneric/ClubWireBodies";
  static constexpr const char* JGeneric_ConvertToSpline = "/JGeneric/ConvertToSpline";
  // The condition is written into the key with a dot, and the dot becomes an underscore in the
  // constant. The key is an option of its own beside JGeneric_ConvertToSpline: adding or changing
  // one does not touch the other, so the two have to be read separately.
  static constexpr const char* JGeneric_ConvertToSpline_true_SplineAsRational =
      "/JGeneric/ConvertToSpline.true/SplineAsRational";
  static constexpr const char* JGeneric_CureSpikes = "/JGeneric/CureSpikes";
  static constexpr const char* JGeneric_DoFullTolModAlways = "/JGeneric/DoFullTolModAlways";
  static constexpr const char* JGeneric_DoHealing = "/JGeneric/DoHealing";
  static constexpr const char* JGeneric_DoMenden = "/JGeneric/DoMenden";
  static constexpr const char* JGeneric_EdgeResetPrecision = "/JGeneric/EdgeResetPrecision";
  static constexpr const char* JGeneric_ErrorMsg = "/JGeneric/ErrorMsg";
  // The inner levels Export and ApxSurface only group names here; the option is identified by the
  // whole path. The last part alone is not enough: MaxTol and MinTol also end the keys under
  // TrimSurf/Bsurf.
  static constexpr const char* JGeneric_Export_ApxSurface_ApproximatedOnly =
      "/JGeneric/Export/ApxSurface/ApproximatedOnly";
  static constexpr const char* JGeneric_Export_ApxSurface_IncrTol = "/JGeneric/Export/ApxSurface/IncrTol";
  static constexpr const char* JGeneric_Export_ApxSurface_MaxTol = "/JGeneric/Export/ApxSurface/MaxTol";
  static constexpr const char* JGeneric_Export_ApxSurface_MinTol = "/JGeneric/Export/ApxSurface/MinTol";
  // The condition refers to the export path /JGeneric/Export/Mode/Assem.
  // JGeneric_Import_Mode_Assem has the same ending but is a different option, and so is its own
  // Flatten key.
  static constexpr const char* JGeneric_Export_Mode_Assem_true_Flatten = "/JGeneric/Export/Mode/Assem.true/Flatten";
  static constexpr const char* JGeneric_Export_Preprocess_CleanModel = "/JGeneric/Export/Preprocess/CleanModel";
  static constexpr const char* JGeneric_Export_Surface_OffsetAsApproximate =
      "/JGeneric/Export/Surface/OffsetAsApproximate";
  static constexpr const char* JGeneric_Export_Surface_PlaneAsApproximate =
      "/JGeneric/Export/Surface/PlaneAsApproximate";
  static constexpr const char* JGeneric_Export_Surface_SpunAsApproximate = "/JGeneric/Export/Surface/SpunAsApproximate";
  static constexpr const char* JGeneric_Export_Surface_SweepAsApproximate =
      "/JGeneric/Export/Surface/SweepAsApproximate";
  static constexpr const char* JGeneric_ExposeDegeneracies = "/JGeneric/ExposeDegeneracies";
  static constexpr const char* JGeneric_FixCurveDegenracy = "/JGeneric/FixCurveDegenracy";
  static constexpr const char* JGeneric_FixCurveGeomErrors = "/JGeneric/FixCurveGeomErrors";
  static constexpr const char* JGeneric_FixFaFaInconsistency = "/JGeneric/FixFaFaInconsistency";
  static constexpr const char* JGeneric_FixFaceSelfIntnAtCorners = "/JGeneric/FixFaceSelfIntnAtCorners";
  static constexpr const char* JGeneric_FixSurfDegenracy = "/JGeneric/FixSurfDegenracy";
  static constexpr const char* JGeneric_GenericFileUnitValue = "/JGeneric/GenericFileUnitValue";
  static constexpr const char* JGeneric_HealByLoftingSurf = "/JGeneric/HealByLoftingSurf";
  static constexpr const char* JGeneric_HealByMakeG1Surf = "/JGeneric/HealByMakeG1Surf";
  // This path is an option in its own right and also the leading part of the keys below it. A
  // search by prefix would therefore find many options where a search for the full text finds this
  // one.
  static constexpr const char* JGeneric_Import = "/JGeneric/Import";
  static constexpr const char* JGeneric_Import_ApplyScale = "/JGeneric/Import/ApplyScale";
  // Matters when JGeneric_Import_ApplyScale is true, yet it can be absent even then, because
  // adding the switch does not add the value. Reading it through ZORQOptionUtils covers that case:
  // GetDoubleValue(options.GetOption(key), 1.0) gives 1.0 when GetOption returns null.
  static constexpr const char* JGeneric_Import_ApplyScale_true_Value = "/JGeneric/Import/ApplyScale.true/Value";
  static constexpr const char* JGeneric_Import_Curve = "/JGeneric/Import/Curve";
  static constexpr const char* JGeneric_Import_ExplodeIfFailed = "/JGeneric/Import/ExplodeIfFailed";
  static constexpr const char* JGeneric_Import_Heal = "/JGeneric/Import/Heal";
  static constexpr const char* JGeneric_Import_MapLumpToRegion = "/JGeneric/Import/MapLumpToRegion";
  static constexpr const char* JGeneric_Import_Mode_Assem = "/JGeneric/Import/Mode/Assem";
  // No ".true" stands before the last part, so this key is a plain child of the Assem path and
  // states no condition, unlike the Flatten and Free keys that follow.
  static constexpr const char* JGeneric_Import_Mode_Assem_JMerin = "/JGeneric/Import/Mode/Assem/JMerin";
  static constexpr const char* JGeneric_Import_Mode_Assem_JVda = "/JGeneric/Import/Mode/Assem/JVda";
  static constexpr const char* JGeneric_Import_Mode_Assem_true_Flatten = "/JGeneric/Import/Mode/Assem.true/Flatten";
  // Not interchangeable with JGeneric_Import_Mode_Free_true_Assem: this is Free under the
  // condition that Assem is true, the other is Assem under the condition that Free is true. Both
  // also differ from the unconditional Assem and Free keys, which makes four separate options.
  static constexpr const char* JGeneric_Import_Mode_Assem_true_Free = "/JGeneric/Import/Mode/Assem.true/Free";
  static constexpr const char* JGeneric_Import_Mode_Free = "/JGeneric/Import/Mode/Free";
  static constexpr const char* JGeneric_Import_Mode_Free_true_Assem = "/JGeneric/Import/Mode/Free.true/Assem";
  static constexpr const char* JGeneric_Import_Mode_Point = "/JGeneric/Import/Mode/Point";
  static constexpr const char* JGeneric_Import_Mode_Solid_Tplgy = "/JGeneric/Import/Mode/Solid/Tplgy";
  // A condition can also be ".false": this Trim matters when Tplgy is false.
  // JGeneric_Import_Mode_Solid_Trim is another option, whose path does not mention Tplgy, so
  // setting one leaves the other as it was.
  static constexpr const char* JGeneric_Import_Mode_Solid_Tplgy_false_Trim =
      "/JGeneric/Import/Mode/Solid/Tplgy.false/Trim";
  // Conditions nest and read from left to right. With Tplgy false and the Trim below "Tplgy.false"
  // true, this Stitch matters; with Tplgy true, or with that Trim false, it does not. The Trim
  // meant is JGeneric_Import_Mode_Solid_Tplgy_false_Trim.
  static constexpr const char* JGeneric_Import_Mode_Solid_Tplgy_false_Trim_true_Stitch =
      "/JGeneric/Import/Mode/Solid/Tplgy.false/Trim.true/Stitch";
  static constexpr const char* JGeneric_Import_Mode_Solid_Tplgy_false_Wire =
      "/JGeneric/Import/Mode/Solid/Tplgy.false/Wire";
  static constexpr const char* JGeneric_Import_Mode_Solid_Trim = "/JGeneric/Import/Mode/Solid/Trim";
  // Depends on JGeneric_Import_Mode_Solid_Trim alone. It shares its ending "Trim.true/Stitch" with
  // the key below "Tplgy.false", so a comparison has to cover the whole path.
  static constexpr const char* JGeneric_Import_Mode_Solid_Trim_true_Stitch =
      "/JGeneric/Import/Mode/Solid/Trim.true/Stitch";
  static constexpr const char* JGeneric_Import_Mode_Solid_Wire = "/JGeneric/Import/Mode/Solid/Wire";
  static constexpr const char* JGeneric_Import_Mode_Solid_Wire_JTovu = "/JGeneric/Import/Mode/Solid/Wire/JTovu";
  static constexpr const char* JGeneric_Import_Postprocess_CleanModel = "/JGeneric/Import/Postprocess/CleanModel";
  static constexpr const char* JGeneric_Import_Preprocess_Split = "/JGeneric/Import/Preprocess/Split";
  static constexpr const char* JGeneric_Import_Preprocess_Split_JVda = "/JGeneric/Import/Preprocess/Split/JVda";
  static constexpr const char* JGeneric_Import_Preprocess_Split_PropEdge = "/JGeneric/Import/Preprocess/Split/PropEdge";
  static constexpr const char* JGeneric_Import_Preprocess_Split_SplineCnt =
      "/JGeneric/Import/Preprocess/Split/SplineCnt";
  static constexpr const char* JGeneric_Import_Repair = "/JGeneric/Import/Repair";
  // A child of the Repair path without a stated condition: the key does not say that
  // JGeneric_Import_Repair must be true for it to matter.
  static constexpr const char* JGeneric_Import_Repair_FixSelfIntersectingFaces =
      "/JGeneric/Import/Repair/FixSelfIntersectingFaces";
  static constexpr const char* JGeneric_Import_Stitch = "/JGeneric/Import/Stitch";
  static constexpr const char* JGeneric_Import_Surface = "/JGeneric/Import/Surface";
  static constexpr const char* JGeneric_Import_Vertex = "/JGeneric/Import/Vertex";
  static constexpr const char* JGeneric_MakeG1 = "/JGeneric/MakeG1";
  static constexpr const char* JGeneric_MaxSewTol = "/JGeneric/MaxSewTol";
  static constexpr const char* JGeneric_MinSewTol = "/JGeneric/MinSewTol";
  static constexpr const char* JGeneric_MkG1UsingDiffRoute = "/JGeneric/MkG1UsingDiffRoute";
  static constexpr const char* JGeneric_NoSpecialTorus = "/JGeneric/NoSpecialTorus";
  static constexpr const char* JGeneric_PCurvesForAnalyticSurf = "/JGeneric/PCurvesForAnalyticSurf";
  static constexpr const char* JGeneric_PreprocessBodyPreProcess_JIdeas = "/JGeneric/PreprocessBodyPreProcess/JIdeas";
  static constexpr const char* JGeneric_PreprocessBodyPreProcess_JIges = "/JGeneric/PreprocessBodyPreProcess/JIges";
  // The text of this key is also the beginning of the JMerinV5_and_V6 key, so matching by prefix
  // would confuse the two.
  static constexpr const char* JGeneric_PreprocessBodyPreProcess_JMerin = "/JGeneric/PreprocessBodyPreProcess/JMerin";
  // The underscores in "JMerinV5_and_V6" belong to the key itself and do not stand for slashes. A
  // key therefore cannot be rebuilt from its constant's name by replacing underscores; take the
  // text from the constant.
  static constexpr const char* JGeneric_PreprocessBodyPreProcess_JMerinV5_and_V6 =
      "/JGeneric/PreprocessBodyPreProcess/JMerinV5_and_V6";
  static constexpr const char* JGeneric_PreprocessBodyPreProcess_JStep = "/JGeneric/PreprocessBodyPreProcess/JStep";
  static constexpr const char* JGeneric_PreprocessBodyPreProcess_JTovu = "/JGeneric/PreprocessBodyPreProcess/JTovu";
  static constexpr const char* JGeneric_PreprocessBodyPreProcess_JVda = "/JGeneric/PreprocessBodyPreProcess/JVda";
  static constexpr const char* JGeneric_ReadPhase = "/JGeneric/ReadPhase";
  static constexpr const char* JGeneric_RemoveSliverSheets = "/JGeneric/RemoveSliverSheets";
  static constexpr const char* JGeneric_ResolveContainment = "/JGeneric/ResolveContainment";
  // The bare key SaveMode further down is a different text and so a different option; the same
  // holds for SaveVersion and UseOldGeometry. Nothing here ties the members of such a pair
  // together.
  static constexpr const char* JGeneric_SaveMode = "/JGeneric/SaveMode";
  static constexpr const char* JGeneric_SaveVersion = "/JGeneric/SaveVersion";
  static constexpr const char* JGeneric_SewBody = "/JGeneric/SewBody";
  // Matters when JGeneric_SewBody is true. The bare RollbackSewOnError carries no such condition
  // in its name.
  static constexpr const char* JGeneric_SewBody_true_RollbackSewOnError = "/JGeneric/SewBody.true/RollbackSewOnError";
  static constexpr const char* JGeneric_SewTolStep = "/JGeneric/SewTolStep";
  static constexpr const char* JGeneric_SewingTolerances_FromFaceAreas = "/JGeneric/SewingTolerances/FromFaceAreas";
  static constexpr const char* JGeneric_SimplifyBodyBeforeHealing = "/JGeneric/SimplifyBodyBeforeHealing";
  static constexpr const char* JGeneric_SplinePhase = "/JGeneric/SplinePhase";
  static constexpr const char* JGeneric_SplitAnalytics_JTovu = "/JGeneric/SplitAnalytics/JTovu";
  static constexpr const char* JGeneric_SplitBody = "/JGeneric/SplitBody";
  static constexpr const char* JGeneric_SplitPeriodicPhase = "/JGeneric/SplitPeriodicPhase";
  static constexpr const char* JGeneric_SplitRingEdge = "/JGeneric/SplitRingEdge";
  static constexpr const char* JGeneric_SplitSheetForExclusiveLoops = "/JGeneric/SplitSheetForExclusiveLoops";
  static constexpr const char* JGeneric_SplitinBothParams = "/JGeneric/SplitinBothParams";
  static constexpr const char* JGeneric_StitchSheetBodies = "/JGeneric/StitchSheetBodies";
  static constexpr const char* JGeneric_SubsetSpinCurve = "/JGeneric/SubsetSpinCurve";
  static constexpr const char* JGeneric_TransferAttribute = "/JGeneric/TransferAttribute";
  static constexpr const char* JGeneric_TransferLayer = "/JGeneric/TransferLayer";
  static constexpr const char* JGeneric_TrimOnlyBlendsf = "/JGeneric/TrimOnlyBlendsf";
  // Both an option and the parent path of the four keys that follow, which are stored as options
  // of their own.
  static constexpr const char* JGeneric_TrimSurf_Bsurf = "/JGeneric/TrimSurf/Bsurf";
  static constexpr const char* JGeneric_TrimSurf_Bsurf_MaxTol = "/JGeneric/TrimSurf/Bsurf/MaxTol";
  static constexpr const char* JGeneric_TrimSurf_Bsurf_MinTol = "/JGeneric/TrimSurf/Bsurf/MinTol";
  static constexpr const char* JGeneric_TrimSurf_Bsurf_NonRational = "/JGeneric/TrimSurf/Bsurf/NonRational";
  static constexpr const char* JGeneric_TrimSurf_Bsurf_SpCurveMinTol = "/JGeneric/TrimSurf/Bsurf/SpCurveMinTol";
  static constexpr const char* JGeneric_TryRedundTopolRemOnProbSheets = "/JGeneric/TryRedundTopolRemOnProbSheets";
  static constexpr const char* JGeneric_UseNativeRegion = "/JGeneric/UseNativeRegion";
  static constexpr const char* JGeneric_UseOldGeometry = "/JGeneric/UseOldGeometry";
  static constexpr const char* JGeneric_WritePhase = "/JGeneric/WritePhase";
  // The bar is part of the text and turns into an underscore in the constant, just as a slash
  // does. The path starts at /JTovu although the name ends in JGeneric, so code that picks out
  // options by the prefix "/JGeneric/" passes over it.
  static constexpr const char* JTovu_HealBodyPostProcess_JGeneric = "/JTovu/HealBodyPostProcess|JGeneric";
  static constexpr const char* JUg_TranslateSuppressedEntities = "/JUg/TranslateSuppressedEntities";
  // From here on the keys have no leading slash and the constant's name equals the text, except
  // where the text contains a bar. The sorting starts afresh with this group.
  static constexpr const char* AttachFaceId = "AttachFaceId";
  static constexpr const char* CheckConeAxisDirection = "CheckConeAxisDirection";
  static constexpr const char* ClassVIAsTrimStitch = "ClassVIAsTrimStitch";
  // Three keys end in CleanModel: this one, the one under Import/Postprocess and the one under
  // Export/Preprocess. They are separate options, so choose the constant by its full name.
  static constexpr const char* CleanModel = "CleanModel";
  static constexpr const char* CreateIntCurve = "CreateIntCurve";
  static constexpr const char* CurveFitTol = "CurveFitTol";
  static constexpr const char* DefaultUnitFactor = "DefaultUnitFactor";
  static constexpr const char* DisallowOrientedFaces = "DisallowOrientedFaces";
  static constexpr const char* ExplodeIfFailed = "ExplodeIfFailed";
  static constexpr const char* FixNegativeFaceAreaProblem = "FixNegativeFaceAreaProblem";
  static constexpr const char* FixNullEdgeAtApex = "FixNullEdgeAtApex";
  // Differs from JTovu_HealBodyPostProcess_JGeneric only by the missing "/JTovu/" in front. The
  // bar is kept in the text here too, so the constant's name cannot serve as the key.
  static constexpr const char* HealBodyPostProcess_JGeneric = "HealBodyPostProcess|JGeneric";
  static constexpr const char* MakeG13dCrvAlways = "MakeG13dCrvAlways";
  static constexpr const char* MapLumpToRegion = "MapLumpToRegion";
  static constexpr const char* OutPutOnlyValidParts = "OutPutOnlyValidParts";
  static constexpr const char* OverrideFaceColorWithBodyColor = "OverrideFaceColorWithBodyColor";
  static constexpr const char* PreserveParameterRange = "PreserveParameterRange";
  static constexpr const char* PreserveSurfaceParameterization = "PreserveSurfaceParameterization";
  static constexpr const char* RollbackSewOnError = "RollbackSewOnError";
  static constexpr const char* SaveMode = "SaveMode";
  static constexpr const char* SaveVersion = "SaveVersion";
  // Not the bare form of JGeneric_SplitPeriodicPhase: the last parts differ, "SplitPeriodic"
  // against "SplitPeriodicPhase", so dropping the path from that key does not give this one.
  static constexpr const char* SplitPeriodic = "SplitPeriodic";
  static constexpr const char* StringentChecks = "StringentChecks";
  static constexpr const char* SurfaceFitTol = "SurfaceFitTol";
  static constexpr const char* TranslateFreePoints = "TranslateFreePoints";
  static constexpr const char* UseNewApi = "UseNewApi";
  static constexpr const char* UseNewPCurve = "UseNewPCurve";
  static constexpr const char* UseOldGeometry = "UseOldGeometry";
};

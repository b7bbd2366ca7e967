/*
 * Gives each query of the interface a default that answers NotSupported and leaves its output
 * arguments untouched, so a derived exporter overrides what its source can deliver, and callers
 * must test the result before reading an output.
 */
#include "zorqassemblyfeatureexporter.h"

ZORQAssemblyFeatureExporter::~ZORQAssemblyFeatureExporter() = default;

ZORIResult ZORQAssemblyFeatureExporter::GetNumberOfFeatures(const ZORQIdentifier&, int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyFeatureExporter::GetFeatureAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyFeatureExporter::LoadFeatureToolBodies(const ZORQIdentifier&, ZORQDocumentHandle&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyFeatureExporter::GetNumberOfFeatureTargets(const ZORQIdentifier&, int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQAssemblyFeatureExporter::GetFeatureTargetAt(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}

#include <cstdio>
#include <memory>

#include "attributes/ps_attidentity.h"
#include "attributes/zorqgenericmfgattributetransfer.h"
#include "document/ps_documenttag.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_entitytag.h"
#include "zorqerror.h"

namespace {

constexpr ZORQMILFileFormatEnm readFormats[] = {ZORQMIL_FORMAT_TEXT, ZORQMIL_FORMAT_BINARY,
                                                ZORQMIL_FORMAT_TEXT_COMPRESSED, ZORQMIL_FORMAT_BINARY_COMPRESSED};

std::unique_ptr<char16_t[]> utf16(const ZORQString& text) {
  const int size = text.getConvertToUTF16Size();
  auto buffer = std::make_unique<char16_t[]>(size);
  text.convertToUTF16(buffer.get(), size);
  return buffer;
}

bool canOpenForReading(const ZORQString& path) {
  const int size = path.getConvertToUTF8Size();
  auto name = std::make_unique<char[]>(size);
  if (!path.convertToUTF8(name.get(), size)) return false;
  std::FILE* file = std::fopen(name.get(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// The translation options that decide which parts of a file the reader hands on.
struct PartFilter {
  bool freePoints = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::_exportFreePoints);
  bool freeCurves = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::_exportFreeCurves);
  bool sheets = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::_translateSheetBodies);
  bool solids = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::_translateSolidBodies);
  bool assemblies = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::_translateAssemblies);
  bool hidden = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::_translateHiddenEntities);

  bool keepsBody(int body, int type) const {
    switch (type) {
      case ZORQMIL_BODY_WIRE: return freeCurves;
      case ZORQMIL_BODY_POINT: return !isManufacturingPointBody(body) && freePoints;
      case ZORQMIL_BODY_ACORN: return freePoints;
      case ZORQMIL_BODY_SHEET: return sheets;
      case ZORQMIL_BODY_SOLID: return solids;
      default: return true;
    }
  }

  static bool isManufacturingPointBody(int body) {
    bool flag = false;
    return ZORQGenericMfgAttributeTransfer::GetAttMIPointBody(body, flag) && flag;
  }
};

bool isShown(int part) {
  int shown = 1;
  Ps_AttShow::Instance().get(part, shown);
  return shown == 1;
}

}  // namespace

ZORIResult Ps_DocumentTag::DoLoadHeader() {
  ZORIResult result = LoadPartsFromFile();
  if (result == ZORIResult::Success) result = PopulateEntities();
  UpdateFileHeaderInfo();
  return result;
}

ZORIResult Ps_DocumentTag::DoLoad() {
  EmptyAssemblyVector();
  EmptyBodyVector();
  return PopulateEntities();
}

ZORIResult Ps_DocumentTag::LoadPartsFromFile() {
  ZORQString path;
  if (!filePath(path)) return ZORIResult::MissingInput;
  SetFileHandle(GetFileHandle());
  if (!canOpenForReading(path)) return ZORIResult::CannotOpenFile;

  ZORQMILFileReadOpt readOptions;
  readOptions.strictVersion = false;
  ZORQMILNativeSystemVersion version;
  ZORQMILResult versionResult = ZORQMIL_ERR_UNREADABLE;
  ZORQMILResult readResult = ZORQMIL_ERR_UNREADABLE;
  for (ZORQMILFileFormatEnm format : readFormats) {
    if (versionResult == ZORQMIL_OK) break;
    const auto path16 = utf16(path);
    Ps_KernelArray<int> parts;
    readOptions.format = format;
    readResult = ZORQMILRead(path16.get(), &readOptions, parts.count(), parts.data());
    if (readResult == ZORQMIL_ERR_READ_RETRY) {
      parts.free();
      readOptions.retry = 1;
      readResult = ZORQMILRead(path16.get(), &readOptions, parts.count(), parts.data());
    }
    versionResult = ZORQMILPartReceiveVersion(path16.get(), format, &version);
    for (int part : parts) partTags_.add(part);
    saveType_ = static_cast<FileSaveType>(format);
  }
  versionString_ = ZORQString::FromInt(version.major) + " " + ZORQString::FromInt(version.minor) + " " +
                   ZORQString::FromInt(version.patch);
  // A file that says what wrote it may still fail to read (truncated, damaged): that is no load either.
  if (versionResult != ZORQMIL_OK || readResult != ZORQMIL_OK) return ZORIResult::MissingInput;
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::PopulateEntities() {
  const PartFilter filter;
  for (int part : partTags_) {
    if (!filter.hidden && !isShown(part)) continue;
    int partClass = ZORQMIL_CLASS_NONE;
    PS_CALL(ZORQMILEntityGetClass, part, &partClass);
    if (partClass == ZORQMIL_CLASS_BODY) {
      ZORQMILBodyTypeEnm type = ZORQMIL_BODY_POINT;
      ZORQMILBodyGetType(part, &type);
      if (filter.keepsBody(part, type)) solids_.add(Ps_AsTag<Ps_BodyTag>(part));
    } else if (partClass == ZORQMIL_CLASS_ASSEMBLY && filter.assemblies) {
      if (Ps_AsTag<Ps_AssemblyTag>(part)->IsFreePartAssemblyNode())
        appendAssemblyAsBodies(Ps_AsTag<Ps_AssemblyTag>(part));
      else
        assemblies_.add(Ps_AsTag<Ps_AssemblyTag>(part));
    }
  }
  return solids_.isEmpty() && assemblies_.isEmpty() ? ZORIResult::NothingDone : ZORIResult::Success;
}

bool Ps_DocumentTag::AddPart(int tag) {
  if (tag == 0) return false;
  partTags_.add(tag);
  return true;
}

bool Ps_DocumentTag::appendAssemblyAsBodies(Ps_AssemblyTag* assembly) {
  if (!assembly) return false;
  Ps_KernelArray<int> parts;
  ZORQMILAssemblyGetParts(Ps_TagOf(assembly), parts.count(), parts.data());
  for (int part : parts) solids_.add(Ps_AsTag<Ps_BodyTag>(part));
  return true;
}

bool Ps_DocumentTag::save() {
  ZORQMILFileSaveOpt saveOptions;
  Ps_OptionDoc::WritePhase.setMax(-1);
  saveOptions.version = ZORQOptionUtils::GetIntValue(Ps_OptionDoc::SaveVersion);
  const int mode = ZORQOptionUtils::GetIntValue(Ps_OptionDoc::SaveMode);
  if (mode >= ZORQMIL_FORMAT_TEXT && mode <= ZORQMIL_FORMAT_BINARY_COMPRESSED) saveOptions.mode = mode;

  ZORQDynamicArray<int> tags;
  for (Ps_BodyTag* solid : solids_) tags.add(Ps_TagOf(solid));
  for (Ps_AssemblyTag* assembly : assemblies_) tags.add(Ps_TagOf(assembly));

  ZORQString path;
  ZORQMILResult result = ZORQMIL_ERR_FILE;
  if (filePath(path)) {
    const auto path16 = utf16(path);
    result = ZORQMILSave(tags.count(), tags.data(), path16.get(), &saveOptions);
    if (result == ZORQMIL_ERR_CANNOT_SAVE) ZORQError::Printf("Save to PS version %d failed.", saveOptions.version);
  }
  Ps_OptionDoc::WritePhase.setOver();
  return result == ZORQMIL_OK;
}

ZORIResult Ps_DocumentTag::DoSave() { return save() ? ZORIResult::Success : ZORIResult::Failure; }

#include "attributes/ps_attribtransfer.h"

#include "attributes/ps_attidentity.h"
#include "attributes/ps_attname.h"
#include "options/ps_optiondoc.h"

namespace {

bool wideCharacters() { return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::EnableWideCharacter); }

bool firstNonEmpty(bool read, const ZORQString& text) { return read && !text.IsEmpty(); }

// The UTF-16 name when it is not empty, else the 8-bit one, else nothing.
bool readLabel(int entity, ZORQString& label) {
  ZORQString wide;
  if (firstNonEmpty(ZORQGenericAttUnicodeName::Instance().Get(entity, wide), wide)) {
    label = wide;
    return true;
  }
  return Ps_AttName::Instance().get(entity, label);
}

bool hasWideLabel(int entity) {
  ZORQString wide;
  return firstNonEmpty(ZORQGenericAttUnicodeName::Instance().Get(entity, wide), wide);
}

bool writeLabel(int entity, const ZORQString& label) {
  if (wideCharacters()) return ZORQGenericAttUnicodeName::Instance().Set(entity, label);
  const bool written = Ps_AttName::Instance().set(entity, label);
  // The reader prefers a UTF-16 name: an old one would hide the new label.
  if (hasWideLabel(entity)) return ZORQGenericAttUnicodeName::Instance().Set(entity, label) && written;
  return written;
}

}  // namespace

bool Ps_AttribTransfer::getAttLabel(int entity, ZORQString& label) { return readLabel(entity, label); }
bool Ps_AttribTransfer::setAttLabel(int entity, const ZORQString& label) { return writeLabel(entity, label); }

bool Ps_AttribTransfer::getAttColor(int entity, double* const rgb) { return Ps_AttColor::Instance().get(entity, rgb); }
bool Ps_AttribTransfer::setAttColor(int entity, const double* const rgb) {
  return Ps_AttColor::Instance().set(entity, rgb);
}

bool Ps_AttribTransfer::getAttLayer(int entity, int& layer) { return Ps_AttLayer::Instance().get(entity, layer); }
bool Ps_AttribTransfer::setAttLayer(int entity, int layer) { return Ps_AttLayer::Instance().set(entity, layer); }

bool Ps_AttribTransfer::getAttLayer(int entity, ZORQString& name) {
  if (firstNonEmpty(ZORQGenericAttLayerName::Instance().Get(entity, name), name)) return true;
  return firstNonEmpty(ZORQGenericAttLayerUnicodeName::Instance().Get(entity, name), name);
}

bool Ps_AttribTransfer::setAttLayer(int entity, const ZORQString& name) {
  if (wideCharacters()) return ZORQGenericAttLayerUnicodeName::Instance().Set(entity, name);
  return ZORQGenericAttLayerName::Instance().Set(entity, name);
}

bool Ps_AttribTransfer::getAttPartDefinition(int entity, ZORQString& text) {
  return ZORQGenericAttPartDefinition::Instance().Get(entity, text);
}
bool Ps_AttribTransfer::setAttPartDefinition(int entity, const ZORQString& text) {
  return ZORQGenericAttPartDefinition::Instance().Set(entity, text);
}

bool Ps_AttribTransfer::getAttStoragePath(int entity, ZORQString& path) {
  return Ps_AttStoragePath::Instance().get(entity, path);
}
bool Ps_AttribTransfer::setAttStoragePath(int entity, const ZORQString& path) {
  return Ps_AttStoragePath::Instance().set(entity, path);
}

bool Ps_AttribTransfer::setAttAlias(int entity, const ZORQString& alias) {
  if (wideCharacters()) return Ps_AttUnicodeAlias::Instance().set(entity, alias);
  return Ps_AttAlias::Instance().set(entity, alias);
}

bool Ps_AttribTransfer::GetAttMaterial(int entity, ZORQString& material) {
  return ZORQGenericAttMaterial::Instance().Get(entity, material);
}
bool Ps_AttribTransfer::SetAttMaterial(int entity, const ZORQString& material) {
  return ZORQGenericAttMaterial::Instance().Set(entity, material);
}

bool Ps_AttribTransfer::setAttString(const char* definitionName, int entity, const ZORQString& text) {
  if (wideCharacters()) return Ps_AttUnicodeString::Instance(definitionName).Set(entity, text);
  return Ps_AttString::Instance(definitionName).set(entity, text);
}

bool Ps_AttribTransfer::getAttLineType(int entity, int& type) { return Ps_AttLineType::Instance().get(entity, type); }
bool Ps_AttribTransfer::setAttLineType(int entity, int type) { return Ps_AttLineType::Instance().set(entity, type); }
bool Ps_AttribTransfer::getAttPick(int entity, int& pick) { return Ps_AttPick::Instance().get(entity, pick); }
bool Ps_AttribTransfer::setAttPick(int entity, int pick) { return Ps_AttPick::Instance().set(entity, pick); }
bool Ps_AttribTransfer::getAttShow(int entity, int& show) { return Ps_AttShow::Instance().get(entity, show); }
bool Ps_AttribTransfer::setAttShow(int entity, int show) { return Ps_AttShow::Instance().set(entity, show); }
bool Ps_AttribTransfer::getAttSuppressed(int entity, int& suppressed) {
  return Ps_AttSuppressed::Instance().get(entity, suppressed);
}
bool Ps_AttribTransfer::setAttSuppressed(int entity, int suppressed) {
  return Ps_AttSuppressed::Instance().set(entity, suppressed);
}
bool Ps_AttribTransfer::getAttMockupSolid(int entity, int& mockup) {
  return Ps_AttMockupSolid::Instance().get(entity, mockup);
}
bool Ps_AttribTransfer::setAttMockupSolid(int entity, int mockup) {
  return Ps_AttMockupSolid::Instance().set(entity, mockup);
}
bool Ps_AttribTransfer::getAttThickness(int entity, int& thickness) {
  return Ps_AttThickness::Instance().get(entity, thickness);
}
bool Ps_AttribTransfer::setAttThickness(int entity, int thickness) {
  return Ps_AttThickness::Instance().set(entity, thickness);
}
bool Ps_AttribTransfer::getAttThickness(int entity, double& thickness) {
  return Ps_AttThickness::Instance().get(entity, thickness);
}
bool Ps_AttribTransfer::setAttThickness(int entity, double thickness) {
  return Ps_AttThickness::Instance().set(entity, thickness);
}

bool Ps_AttribTransfer::SetPlaneUnboundedness(int face) { return Ps_AttUnboundPlane::Instance().set(face); }
bool Ps_AttribTransfer::getAttFaceId(int face, int& id) { return Ps_AttFaceID::Instance().get(face, &id); }
bool Ps_AttribTransfer::setAttFaceId(int face, int id) { return Ps_AttFaceID::Instance().set(face, id); }

bool Ps_AttribTransfer::getAttId(int entity, ZORQString& id) {
  if (firstNonEmpty(Ps_AttId::Instance().get(entity, id), id)) return true;
  return Ps_AttUniCodeId::Instance().Get(entity, id);
}

bool Ps_AttribTransfer::setAttId(int entity, const ZORQString& id) {
  if (wideCharacters()) return Ps_AttUniCodeId::Instance().Set(entity, id);
  return Ps_AttId::Instance().set(entity, id);
}

bool Ps_AttribTransfer::SetDefinitionName(int entity, const ZORQString& definitionName) {
  if (entity == 0 || definitionName.IsEmpty()) return false;
  ZORQString old;
  readLabel(entity, old);
  return writeLabel(entity, definitionName + ZORQString(";") + old);
}

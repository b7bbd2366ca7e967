#include "attributes/zorqgenericmfgattributetransfer.h"

wchar_t* Ps_AttFacade::newWideText(const ZORQString& text) {
  const int size = text.getConvertToWideCharacterSize();
  auto* wide = new wchar_t[static_cast<std::size_t>(size)];
  wide[0] = L'\0';
  text.convertToWideCharacter(wide, size);
  return wide;
}

bool ZORQGenericMfgAttributeTransfer::SetAttHoleTopFace(int entity) {
  int count = 1;
  int stored = 0;
  if (Ps_AttHoleTopFace::Instance().get(entity, stored)) count = stored + 1;
  return Ps_AttHoleTopFace::Instance().set(entity, count);
}

bool ZORQGenericMfgAttributeTransfer::SetAttRoughnessFieldAt(int entity, int index, const wchar_t* text) {
  return Ps_AttRoughness::Instance().setFieldAt(entity, index, ZORQString(text));
}

bool ZORQGenericMfgAttributeTransfer::GetAttRoughnessFieldAt(int entity, int index, wchar_t*& text) {
  text = nullptr;
  ZORQString read;
  const bool found = Ps_AttRoughness::Instance().getFieldAt(entity, index, read);
  text = Ps_AttFacade::newWideText(read);
  return found;
}

bool ZORQGenericMfgAttributeTransfer::SetAttLabel(int entity, const wchar_t* label) {
  return ZORQGenericAttUnicodeName::Instance().set(entity, ZORQString(label));
}

bool ZORQGenericMfgAttributeTransfer::GetAttLabel(int entity, wchar_t*& label) {
  label = nullptr;
  ZORQString read;
  const bool found = ZORQGenericAttUnicodeName::Instance().get(entity, read);
  label = Ps_AttFacade::newWideText(read);
  return found;
}

bool ZORQGenericMfgAttributeTransfer::GetAttName(int entity, char*& name) {
  name = nullptr;
  return Ps_AttName::Instance().get(entity, name);
}

bool ZORQGenericMfgAttributeTransfer::SetAttGroupType(int group, int type) {
  return Ps_AttGroupType::Instance().set(group, static_cast<Ps_AttGroupType::ZORQGenericGroupType>(type));
}

bool ZORQGenericMfgAttributeTransfer::GetAttGroupType(int group, int& type) {
  auto read = static_cast<Ps_AttGroupType::ZORQGenericGroupType>(type);
  const bool found = Ps_AttGroupType::Instance().get(group, read);
  type = read;
  return found;
}

bool ZORQGenericMfgAttributeTransfer::IsAssemblyCutFeature(int assembly) {
  return ZORQGenericAssemblyCutFeatureAttrib::Instance().IsAssemblyCutFeature(assembly);
}

bool ZORQGenericMfgAttributeTransfer::IsAssemblyCutTool(int body) {
  return ZORQGenericAssemblyCutToolAttrib::Instance().IsAssemblyCutTool(body);
}

bool ZORQGenericMfgAttributeTransfer::ReleaseMemoryOf(wchar_t*& text) {
  delete[] text;
  text = nullptr;
  return true;
}

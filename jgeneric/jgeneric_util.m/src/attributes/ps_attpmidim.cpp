#include "attributes/ps_attpmidim.h"

#include "jmil/attribute.h"
#include "session/ps_kernelarray.h"

bool Ps_AttPMIDimension::readText(int g, Field field, ZORQString& text) const {
  const int attribute = toRead(g);
  Ps_KernelArray<char16_t> wide;
  if (attribute == 0 || ZORQMILAttribGetUniCodeString(attribute, field, wide.data()) != ZORQMIL_OK) return false;
  text = wide.begin() ? ZORQString(wide.begin()) : ZORQString();
  return true;
}

bool Ps_AttPMIDimension::readText(int g, Field field, wchar_t*& text) const {
  ZORQString read;
  if (!readText(g, field, read)) return false;
  text = nullptr;
  if (!read.IsEmpty()) getText(g, field, text);
  return true;
}

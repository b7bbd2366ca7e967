#include "attributes/ps_attname.h"

#include <cstring>

#include "options/ps_optiondoc.h"
#include "zorqenvironment.h"
#include "zorqtranslationevents.h"

namespace Ps_AttNameFix {

namespace {

constexpr char16_t invalidInNames[] = {u'*', u'/', u'\\', u'?', u':', u'"', u'<', u'>', u'|'};
constexpr char16_t replacement = u'_';
constexpr const char* warning = "Invalid character in Name attribute, changed from %s to %s";

}  // namespace

bool isDisabled() {
  bool disabled = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::DisableAttributeNamesFix);
  bool fromEnvironment = false;
  if (ZORQEnvironment::GetVariable("DisableAttributeNamesFix", fromEnvironment) == ZORIResult::Success)
    disabled = fromEnvironment;
  return disabled;
}

ZORQString apply(const ZORQString& text) {
  ZORQString fixed = text;
  int replaced = 0;
  for (char16_t invalid : invalidInNames) replaced += fixed.Replace(invalid, replacement);
  if (replaced > 0) {
    const ZORQStringAsciiCharUtil before(text), after(fixed);
    ZORQWarningEvent::Fire(std::strlen(warning) + 2 * static_cast<std::size_t>(text.GetLength()), warning, before.get(),
                           after.get());
  }
  return fixed;
}

}  // namespace Ps_AttNameFix

namespace {

ZORQString fixedUnlessDisabled(const ZORQString& text) {
  return Ps_AttNameFix::isDisabled() ? text : Ps_AttNameFix::apply(text);
}

}  // namespace

bool Ps_AttName::set(int entity, const ZORQString& name) const {
  const int attribute = toWrite(entity, Ps_AttSetter::Reusing);
  if (attribute == 0) return false;
  if (name.IsEmpty()) return true;
  return Ps_AttField::setText(tag_, attribute, 0, fixedUnlessDisabled(name), true);
}

bool Ps_AttAlias::set(int entity, const ZORQString& alias) const {
  const int attribute = toWrite(entity, Ps_AttSetter::Plain);
  if (attribute == 0) return false;
  if (alias.IsEmpty()) return true;
  return Ps_AttField::setText(tag_, attribute, 0, fixedUnlessDisabled(alias));
}

bool Ps_AttUnicodeAlias::set(int entity, const ZORQString& alias) const {
  const int attribute = toWrite(entity, Ps_AttSetter::Plain);
  if (attribute == 0) return false;
  if (alias.IsEmpty()) return true;
  return Ps_AttField::setText(tag_, attribute, 0, fixedUnlessDisabled(alias));
}

#include "zorqoption.h"

#include <cmath>

namespace {

bool parseBool(const ZORQString& text, bool& value) {
  ZORQString word = text.ToLower();
  if (word == "true" || word == "1") return value = true, true;
  if (word == "false" || word == "0") return value = false, true;
  return false;
}

}  // namespace

ZORIResult ZORQValue::GetValue(bool& value) const {
  switch (type_) {
    case Bool:
    case Int: value = int_ != 0; return ZORIResult::Success;
    case Double: value = double_ != 0.0; return ZORIResult::Success;
    case String: return parseBool(text_, value) ? ZORIResult::Success : ZORIResult::Failure;
    case None: break;
  }
  return ZORIResult::Failure;
}

ZORIResult ZORQValue::GetValue(int& value) const {
  switch (type_) {
    case Bool:
    case Int: value = int_; return ZORIResult::Success;
    case Double:
      if (!std::isfinite(double_) || std::fabs(double_) > 2147483647.0) return ZORIResult::Failure;
      value = static_cast<int>(std::lround(double_));
      return ZORIResult::Success;
    case String: return text_.ToInt(value) ? ZORIResult::Success : ZORIResult::Failure;
    case None: break;
  }
  return ZORIResult::Failure;
}

ZORIResult ZORQValue::GetValue(double& value) const {
  switch (type_) {
    case Bool:
    case Int: value = int_; return ZORIResult::Success;
    case Double: value = double_; return ZORIResult::Success;
    case String: return text_.ToDouble(value) ? ZORIResult::Success : ZORIResult::Failure;
    case None: break;
  }
  return ZORIResult::Failure;
}

ZORIResult ZORQValue::GetValue(ZORQString& value) const {
  switch (type_) {
    case Bool: value = int_ ? "true" : "false"; return ZORIResult::Success;
    case Int: value = ZORQString::FromInt(int_); return ZORIResult::Success;
    case Double: value = ZORQString::FromDouble(double_); return ZORIResult::Success;
    case String: value = text_; return ZORIResult::Success;
    case None: break;
  }
  return ZORIResult::Failure;
}

ZORIResult ZORQValue::ConvertTo(Type type, ZORQValue& converted) const {
  ZORIResult result = ZORIResult::Failure;
  switch (type) {
    case Bool: {
      bool b = false;
      if ((result = GetValue(b)) == ZORIResult::Success) converted = ZORQValue(b);
      break;
    }
    case Int: {
      int i = 0;
      if ((result = GetValue(i)) == ZORIResult::Success) converted = ZORQValue(i);
      break;
    }
    case Double: {
      double d = 0.0;
      if ((result = GetValue(d)) == ZORIResult::Success) converted = ZORQValue(d);
      break;
    }
    case String: {
      ZORQString s;
      if ((result = GetValue(s)) == ZORIResult::Success) converted = ZORQValue(s);
      break;
    }
    case None:
      converted = *this;
      result = ZORIResult::Success;
      break;
  }
  return result;
}

bool ZORQValue::operator==(const ZORQValue& other) const {
  if (type_ != other.type_) return false;
  switch (type_) {
    case Bool:
    case Int: return int_ == other.int_;
    case Double: return double_ == other.double_;
    case String: return text_ == other.text_;
    case None: break;
  }
  return true;
}

ZORQOption::ZORQOption(const ZORQString& name, const ZORQValue& defaultValue)
    : name_(name), default_(defaultValue), value_(defaultValue) {}

ZORIResult ZORQOption::GetValue(ZORQValue& value) const {
  if (value_.IsNone()) return ZORIResult::Failure;
  value = value_;
  return ZORIResult::Success;
}

ZORIResult ZORQOption::SetValue(const ZORQValue& value) {
  if (GetType() == ZORQValue::None) {
    value_ = value;
    return ZORIResult::Success;
  }
  ZORQValue converted;
  ZORIResult result = value.ConvertTo(GetType(), converted);
  if (result == ZORIResult::Success) value_ = converted;
  return result;
}

void ZORQOption::SetDefault(const ZORQValue& defaultValue) { default_ = value_ = defaultValue; }

bool ZORQOptionUtils::GetBoolValue(const ZORQOption* option, bool fallback) {
  bool value = fallback;
  if (option && option->GetValue(value) != ZORIResult::Success) value = fallback;
  return value;
}

int ZORQOptionUtils::GetIntValue(const ZORQOption* option, int fallback) {
  int value = fallback;
  if (option && option->GetValue(value) != ZORIResult::Success) value = fallback;
  return value;
}

double ZORQOptionUtils::GetDoubleValue(const ZORQOption* option, double fallback) {
  double value = fallback;
  if (option && option->GetValue(value) != ZORIResult::Success) value = fallback;
  return value;
}

ZORQOptions::ZORQOptions(const ZORQOptions& other) { Append(other); }

ZORQOptions& ZORQOptions::operator=(const ZORQOptions& other) {
  if (this != &other) {
    Clear();
    Append(other);
  }
  return *this;
}

ZORQOptions::~ZORQOptions() { Clear(); }

int ZORQOptions::indexOf(const ZORQString& name) const {
  for (int i = 0; i < options_.count(); ++i)
    if (options_[i]->GetName() == name) return i;
  return -1;
}

ZORIResult ZORQOptions::AddOption(const ZORQString& name, const ZORQValue& value) {
  int index = indexOf(name);
  if (index < 0)
    options_.add(new ZORQOption(name, value));
  else
    options_[index]->SetDefault(value);
  return ZORIResult::Success;
}

ZORQOption* ZORQOptions::GetOption(const ZORQString& name) const {
  int index = indexOf(name);
  return index < 0 ? nullptr : options_[index];
}

ZORIResult ZORQOptions::GetOption(const ZORQString& name, ZORQOption*& option) const {
  ZORQOption* found = GetOption(name);
  if (!found) return ZORIResult::Failure;
  option = found;
  return ZORIResult::Success;
}

ZORIResult ZORQOptions::GetValue(const ZORQString& name, ZORQValue& value) const {
  ZORQOption* found = GetOption(name);
  return found ? found->GetValue(value) : ZORIResult::Failure;
}

void ZORQOptions::Append(const ZORQOptions& other) {
  if (this == &other) return;
  for (ZORQOption* option : other.options_) {
    AddOption(option->GetName(), option->GetDefault());
    GetOption(option->GetName())->SetValue(option->GetValue());
  }
}

void ZORQOptions::Clear() {
  for (ZORQOption* option : options_) delete option;
  options_.clear();
}

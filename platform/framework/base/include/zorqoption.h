#pragma once

#include "zoriresult.h"
#include "zorqdynamicarray.h"
#include "zorqstring.h"

// A value of an option: nothing, a bool, an int, a double or a text. Reading converts between the numeric
// kinds (a bool reads as 0 or 1, a number as a bool when not 0) and parses a text ("true", "false", numbers).
class ZORQValue {
 public:
  enum Type : int { None = 0, Bool = 1, Int = 2, Double = 3, String = 4 };

  ZORQValue() = default;
  ZORQValue(bool value) : type_(Bool), int_(value ? 1 : 0) {}
  ZORQValue(int value) : type_(Int), int_(value) {}
  ZORQValue(double value) : type_(Double), double_(value) {}
  ZORQValue(const char* text) : type_(String), text_(text) {}
  ZORQValue(const ZORQString& text) : type_(String), text_(text) {}

  Type GetType() const { return type_; }
  bool IsNone() const { return type_ == None; }
  ZORIResult GetValue(bool& value) const;
  ZORIResult GetValue(int& value) const;
  ZORIResult GetValue(double& value) const;
  ZORIResult GetValue(ZORQString& value) const;
  // This value converted to the given type, when it can be.
  ZORIResult ConvertTo(Type type, ZORQValue& converted) const;
  bool operator==(const ZORQValue& other) const;

 private:
  Type type_ = None;
  int int_ = 0;
  double double_ = 0.0;
  ZORQString text_;
};

// A named option with a default. Setting a value converts it to the option's type and is seen at once by
// everyone holding the option.
class ZORQOption {
 public:
  ZORQOption(const ZORQString& name, const ZORQValue& defaultValue);

  const ZORQString& GetName() const { return name_; }
  ZORQValue::Type GetType() const { return default_.GetType(); }
  const ZORQValue& GetValue() const { return value_; }
  const ZORQValue& GetDefault() const { return default_; }
  ZORIResult GetValue(ZORQValue& value) const;
  ZORIResult GetValue(bool& value) const { return value_.GetValue(value); }
  ZORIResult GetValue(int& value) const { return value_.GetValue(value); }
  ZORIResult GetValue(double& value) const { return value_.GetValue(value); }
  ZORIResult GetValue(ZORQString& value) const { return value_.GetValue(value); }
  // Fails, keeping the value, when the value cannot be converted to the option's type (that of its default).
  // An option whose default is no value takes any value.
  ZORIResult SetValue(const ZORQValue& value);
  ZORIResult SetValue(bool value) { return SetValue(ZORQValue(value)); }
  ZORIResult SetValue(int value) { return SetValue(ZORQValue(value)); }
  ZORIResult SetValue(double value) { return SetValue(ZORQValue(value)); }
  ZORIResult SetValue(const char* value) { return SetValue(ZORQValue(value)); }
  // A new default, which also becomes the value.
  void SetDefault(const ZORQValue& defaultValue);
  void ResetToDefault() { value_ = default_; }

 private:
  ZORQString name_;
  ZORQValue default_;
  ZORQValue value_;
};

// Reads of an option that may not exist: a null option gives the fallback.
class ZORQOptionUtils {
 public:
  static bool GetBoolValue(const ZORQOption* option, bool fallback = false);
  static int GetIntValue(const ZORQOption* option, int fallback = 0);
  static double GetDoubleValue(const ZORQOption* option, double fallback = 0.0);
};

// A set of named options, such as the user options of a conversion, in the order they were first added.
// Copies are independent.
class ZORQOptions {
 public:
  ZORQOptions() = default;
  ZORQOptions(const ZORQOptions& other);
  ZORQOptions& operator=(const ZORQOptions& other);
  ~ZORQOptions();

  // Adds the option, or gives an existing one of that name the value (and its type).
  ZORIResult AddOption(const ZORQString& name, const ZORQValue& value);
  // Null when absent.
  ZORQOption* GetOption(const ZORQString& name) const;
  // ZORIResult::Failure and option untouched when absent.
  ZORIResult GetOption(const ZORQString& name, ZORQOption*& option) const;
  ZORIResult GetValue(const ZORQString& name, ZORQValue& value) const;
  bool HasOption(const ZORQString& name) const { return GetOption(name) != nullptr; }
  // Adds or overrides with every option of the other set.
  void Append(const ZORQOptions& other);
  void Clear();
  int Count() const { return options_.count(); }
  ZORQOption* GetOptionAt(int index) const { return options_[index]; }

 private:
  int indexOf(const ZORQString& name) const;

  ZORQDynamicArray<ZORQOption*> options_;
};

// The options as a framework interface object, as handed between converters.
class ZORIOptions {
 public:
  ZORIResult Add(const ZORQString& name, const ZORQValue& value) { return options_.AddOption(name, value); }
  const ZORQOptions& GetOptions() const { return options_; }
  ZORQOptions& GetOptions() { return options_; }

 private:
  ZORQOptions options_;
};

// A boolean option set for the length of a scope.
#pragma once

#include "zorqoption.h"

namespace jgeneric::testing {

class OptionOn {
 public:
  explicit OptionOn(ZORQOption* option, bool value = true) : option_(option) {
    option_->GetValue(before_);
    option_->SetValue(ZORQValue(value));
  }
  ~OptionOn() { option_->SetValue(ZORQValue(before_)); }
  OptionOn(const OptionOn&) = delete;
  OptionOn& operator=(const OptionOn&) = delete;

 private:
  ZORQOption* option_;
  bool before_ = false;
};

}  // namespace jgeneric::testing

// The user options of a conversion: the names the components read, with the value that holds when the user
// gives none, and the internal options a user may set by key ("/JGeneric/...").
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zorqoption.h"

struct UserOption {
  const char* name;
  ZORQValue::Type type;
  const char* byDefault;  // what holds when the option is not given
  const char* meaning;
};

const UserOption* findUserOption(std::string_view name);
// The table for --help: name, type, default and meaning, one option a line.
std::string describeUserOptions();

struct OptionRequest {
  ZORQOptions user;                                           // with the host's own defaults added
  std::vector<std::pair<std::string, std::string>> internal;  // key and value as given
};

// From the words NAME=VALUE of the command line. An unknown name or an unreadable value is a usage error.
OptionRequest parseOptions(const std::vector<std::string>& words);

// The internal options asked for, typed as the components registered them. Call once the components are
// loaded and their documents made: an unknown key or a value of the wrong kind is a usage error.
ZORQOptions internalOverrides(const OptionRequest& request);

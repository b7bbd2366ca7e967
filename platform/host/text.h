// Framework texts and result codes as the user reads them.
#pragma once

#include <string>

#include "zoriresult.h"
#include "zorqstring.h"

std::string utf8(const ZORQString& text);
std::string utf8(const std::wstring& text);
// "0x100000d (cannot open the file)"; the number alone for a code without a name.
std::string describeResult(ZORIResult result);

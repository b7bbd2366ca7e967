// The convert command: IN through the reader of its format and the writer of OUT's, saved beside OUT and put
// in its place only when the conversion succeeded.
#pragma once

#include "commandline.h"
#include "exitstatus.h"

// Converted, or Incomplete when something was lost on the way; failures and usage errors are thrown.
ExitStatus convertModel(const Command& command);

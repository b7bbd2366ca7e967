// The info command: what the reader road of a file hands out, through the exporters a writer would use:
// the header, the assembly tree, and each body's name, kind, counts and box.
#pragma once

#include "commandline.h"
#include "exitstatus.h"

ExitStatus showInfo(const Command& command);

// The result list of a healer that splits faces off a body as sheets: each split leaves the split-off sheet and
// one rest sheet of the body's other faces, and the rest sheet of an earlier split is then out of date.
#pragma once

#include "zorqdynamicarray.h"

// The sheet and the new rest sheet (none when no face is left) join the result list; the earlier rest sheet
// leaves it and is deleted, and restSheet becomes the new one.
void Ps_ReplaceRestSheet(ZORQDynamicArray<int>& cocoon, int& restSheet, int sheet, int restMade);

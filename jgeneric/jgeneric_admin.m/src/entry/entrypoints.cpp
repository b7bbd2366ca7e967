#include "entry/entrypoints.h"

extern "C" int VOLDRANE_TESKILOR_VKB2_INTERNAL_ZORQGeneric() { return 1; }

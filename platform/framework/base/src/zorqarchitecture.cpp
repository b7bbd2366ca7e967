#include "zorqarchitecture.h"

int zorqNativeArchitecture() { return static_cast<int>(sizeof(void*) * 8); }

ZORQArchitectureFunction ZORQArchitecture_fct = zorqNativeArchitecture;
const ZORQArchitectureFunction ZORQArchitecture_fctBackup = zorqNativeArchitecture;

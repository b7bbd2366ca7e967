#pragma once

// The framework's hook that tells the platform's word size in bits. A plug-in's loader puts the pointer back
// to the backup, which always holds the framework's own function.
using ZORQArchitectureFunction = int (*)();

int zorqNativeArchitecture();
extern ZORQArchitectureFunction ZORQArchitecture_fct;
extern const ZORQArchitectureFunction ZORQArchitecture_fctBackup;

#include "entry/entrypoints.h"

#include "gk_system.h"
#include "session/ps_system.h"
#include "zorqarchitecture.h"

extern "C" int ZORQGenericLoader() {
  Gk_System::Instance().startEngine();
  Ps_System::Instance.startEngine();
  ZORQArchitecture_fct = ZORQArchitecture_fctBackup;
  return 0;
}

extern "C" int ZORQGenericUnloader() {
  Ps_System::Instance.stopEngine();
  Gk_System::Instance().stopEngine();
  return 0;
}

extern "C" int VOLDRANE_TESKILOR_VKB2_INTERNAL_ZORQGeneric() { return 1; }

#include "gk_system.h"

Gk_System& Gk_System::Instance() {
  static Gk_System system;
  return system;
}

void Gk_System::startEngine() { ++starts_; }

void Gk_System::stopEngine() {
  if (starts_ > 0) --starts_;
}

// The geometry core's session. Components start it when they load and stop it when they unload; starts
// and stops are counted, so the core runs while any component needs it.
#pragma once

class Gk_System {
 public:
  static Gk_System& Instance();

  void startEngine();
  // A stop without a start is ignored.
  void stopEngine();

 private:
  Gk_System() = default;
  int starts_ = 0;
};

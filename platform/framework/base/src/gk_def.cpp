#include "gk_def.h"

#include <cmath>

double Gk_Func::atan2(double y, double x) {
  double angle = std::atan2(y, x);
  return angle < 0.0 ? angle + 2.0 * Gk_Def::ZORQPI : angle;
}

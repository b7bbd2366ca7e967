// The snapping tolerance under which a sampled parameter curve counts as straight: a point snaps within
// the controller's tolerance, unit vectors and axis snapping keep the framework's defaults.
#pragma once

#include "zorqlineutil2d.h"

class Ps_SnapCntl : public ZORQSnapController2D {
 public:
  explicit Ps_SnapCntl(double tolerance) : tolerance_(tolerance) {}
  double getTol() const override { return tolerance_; }

 private:
  double tolerance_;
};

class Ps_Snapper : public ZORQSnapper2D {
 public:
  explicit Ps_Snapper(Ps_SnapCntl* controller) : ZORQSnapper2D(controller), controller_(controller) {}
  ZORQSnapController2D* getCntl() const override { return controller_; }

 private:
  Ps_SnapCntl* controller_;
};

// The base of objects that an entity's marker attribute may own.
#pragma once

class Ps_AttVDClass {
 public:
  virtual ~Ps_AttVDClass() = default;
};

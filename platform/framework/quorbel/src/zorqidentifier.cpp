#include "zorqidentifier.h"

#include <cstring>

bool ZORQIdentifier::IsOfType(const char* type) const {
  if (!type_ || !type) return type_ == type;
  return std::strcmp(type_, type) == 0;
}

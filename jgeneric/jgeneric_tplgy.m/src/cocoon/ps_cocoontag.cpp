#include "ps_cocoontag.h"

#include <source_location>

#include "gk_errmgr.h"

void Ps_CocoonTag::insertSolids(Ps_BodyTag* body) {
  if (!body) {
    const std::source_location where = std::source_location::current();
    Gk_ErrMgr::doAssert(where.file_name(), static_cast<int>(where.line()));
  }
  bodies_.add(body);
}

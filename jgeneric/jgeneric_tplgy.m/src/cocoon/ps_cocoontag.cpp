#include "ps_cocoontag.h"

#include "gk_errmgr.h"

namespace {
// Where the framework's assertion says a null body was listed.
constexpr const char* AssertFile = "ps_cocoontag";
constexpr int AssertLine = 120;
}  // namespace

void Ps_CocoonTag::insertSolids(Ps_BodyTag* body) {
  if (!body) Gk_ErrMgr::doAssert(AssertFile, AssertLine);
  bodies_.add(body);
}

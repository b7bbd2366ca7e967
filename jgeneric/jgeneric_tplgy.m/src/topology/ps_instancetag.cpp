#include "topology/ps_instancetag.h"

#include <source_location>

#include "gk_errmgr.h"
#include "jmil/assembly.h"

int Ps_InstanceTag::getPart() const {
  ZORQMILInstanceDef record;
  ZORQMILInstanceGetData(getDef(), &record);
  return record.part;
}

bool Ps_InstanceTag::isPsAssem() const {
  switch (Ps_ClassOf(getPart())) {
    case ZORQMIL_CLASS_ASSEMBLY: return true;
    case ZORQMIL_CLASS_BODY: return false;
    default: {
      const std::source_location where = std::source_location::current();
      Gk_ErrMgr::doAssert(where.file_name(), static_cast<int>(where.line()));
      return false;
    }
  }
}

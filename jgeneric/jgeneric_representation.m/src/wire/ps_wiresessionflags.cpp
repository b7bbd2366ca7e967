/*
 * Switches the kernel's general topology on, keeps the former setting and writes it back on
 * destruction.
 */
#include "wire/ps_wiresessionflags.h"

#include "jmil/session.h"

Ps_WireSessionFlags::Ps_WireSessionFlags() { ZORQMILSessionSetGeneralTplgyFlag(true, &general_); }

Ps_WireSessionFlags::~Ps_WireSessionFlags() { ZORQMILSessionSetGeneralTplgyFlag(general_); }

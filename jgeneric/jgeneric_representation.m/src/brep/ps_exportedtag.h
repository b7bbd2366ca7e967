// The kernel tag in the entity field of an identifier that an exporter handed out or was handed.
#pragma once

#include "topology/ps_entitytag.h"
#include "zorqidentifier.h"

template <class Tag>
Tag* Ps_ExportedTag(const ZORQIdentifier& identifier) {
  return Ps_AsTag<Tag>(static_cast<ZORQMILTag>(identifier.GetEntityValue()));
}

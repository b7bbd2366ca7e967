// The user data of one loop under one mark: a loop-level pointer and a pointer per coedge of the loop,
// kept on the loop by its marker attribute, which owns this object. The pointers are not owned.
#pragma once

#include "attributes/ps_attvdclass.h"
#include "zorqhashmap.h"

class Ps_CoedgeTag;

class Ps_LoopCoedgeMap : public Ps_AttVDClass {
 public:
  ZORQHashMap<const Ps_CoedgeTag*, void*> coedges;
  void* loop = nullptr;
};

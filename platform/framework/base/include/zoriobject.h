#pragma once

#include "zorqreferencecount.h"

// The implementation behind a framework interface object.
class ZORIObjectImpl : public ZORQReferenceCount {
 public:
  const char* GetName() const override { return "ZORIObjectImpl"; }
};

// A thin interface object that holds a handle to its implementation; it is valid while it has one.
class ZORIObject {
 public:
  ZORIObject() = default;
  explicit ZORIObject(ZORIObjectImpl* impl) : impl_(impl) {}
  virtual ~ZORIObject() = default;

  virtual bool IsValid() const { return impl_.IsValid(); }
  ZORIObjectImpl* GetImpl() const { return impl_.get(); }
  void SetImpl(ZORIObjectImpl* impl) { impl_.reset(impl); }

 private:
  ZORQReferenceHandleOf<ZORIObjectImpl> impl_;
};

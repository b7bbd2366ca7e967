#pragma once

// Intrusive reference counting. The count starts at 0; a handle raises it and the last handle to let go
// deletes the object. An object may also live on the stack or as a member without any handle. A copy starts
// with its own count of 0, and assignment leaves both counts alone.
class ZORQReferenceCount {
 public:
  ZORQReferenceCount() = default;
  ZORQReferenceCount(const ZORQReferenceCount&) : count_(0) {}
  ZORQReferenceCount& operator=(const ZORQReferenceCount&) { return *this; }
  virtual ~ZORQReferenceCount() = default;

  virtual void RaiseReference() { ++count_; }
  // Deletes the object when the count falls to 0.
  virtual void LowerReference() {
    if (--count_ <= 0) delete this;
  }
  virtual const char* GetName() const { return "ZORQReferenceCount"; }
  int GetReferenceCount() const { return count_; }

 private:
  int count_ = 0;
};

// Holds one reference to a counted object, or none. Equality is identity; order is that of the objects'
// addresses.
class ZORQReferenceHandle {
 public:
  ZORQReferenceHandle() = default;
  explicit ZORQReferenceHandle(ZORQReferenceCount* object) : object_(object) { raise(); }
  ZORQReferenceHandle(const ZORQReferenceHandle& other) : object_(other.object_) { raise(); }
  ZORQReferenceHandle(ZORQReferenceHandle&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  ZORQReferenceHandle& operator=(const ZORQReferenceHandle& other) {
    reset(other.object_);
    return *this;
  }
  ZORQReferenceHandle& operator=(ZORQReferenceHandle&& other) noexcept {
    if (this != &other) {
      lower();
      object_ = other.object_;
      other.object_ = nullptr;
    }
    return *this;
  }
  virtual ~ZORQReferenceHandle() { lower(); }

  virtual bool IsValid() const { return object_ != nullptr; }
  ZORQReferenceCount* GetObject() const { return object_; }
  // Points the handle at another object (or none), raising before lowering so that self-assignment is safe.
  void reset(ZORQReferenceCount* object = nullptr) {
    ZORQReferenceCount* old = object_;
    object_ = object;
    raise();
    if (old) old->LowerReference();
  }

  bool operator==(const ZORQReferenceHandle& other) const { return object_ == other.object_; }
  bool operator<(const ZORQReferenceHandle& other) const { return object_ < other.object_; }

 private:
  void raise() {
    if (object_) object_->RaiseReference();
  }
  void lower() {
    if (object_) object_->LowerReference();
    object_ = nullptr;
  }

  ZORQReferenceCount* object_ = nullptr;
};

// A handle typed for one class of counted objects: the pattern of every named handle of the framework.
template <typename T>
class ZORQReferenceHandleOf : public ZORQReferenceHandle {
 public:
  ZORQReferenceHandleOf() = default;
  ZORQReferenceHandleOf(T* object) : ZORQReferenceHandle(object) {}

  T* get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
};

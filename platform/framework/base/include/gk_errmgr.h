#pragma once

#include <exception>
#include <new>

// The geometry core's exception: a failed geometric operation that the caller may roll back and survive.
class Gk_Exception : public std::exception {
 public:
  explicit Gk_Exception(const char* text = "Gk_Exception") : text_(text) {}
  const char* what() const noexcept override { return text_; }

 private:
  const char* text_;  // a literal: exceptions must not allocate
};

// Memory ran out. Deliberately no Gk_Exception, so that handlers of geometric failures let it pass.
class ZORQAllocException : public std::bad_alloc {
 public:
  const char* what() const noexcept override { return "ZORQAllocException"; }
};

// The user asked to stop the conversion. No Gk_Exception either.
class ZORQAbortException : public std::exception {
 public:
  const char* what() const noexcept override { return "ZORQAbortException"; }
};

// Assertions and the abort check. An assertion reports and RETURNS: the caller goes on and acts on the result
// that raised it. The abort check throws ZORQAbortException once an abort was requested; it is a single
// test of a flag, cheap enough to follow every kernel call.
class Gk_ErrMgr {
 public:
  // Told of every assertion, for example by a converter that lists them for the user.
  using AssertionHandler = void (*)(const char* file, int line, void* context);

  static Gk_ErrMgr& Instance();

  static void doAssert(const char* file, int line);
  static void checkAbort() {
    if (abortRequested_) throwAbort();
  }
  [[noreturn]] static void raise(const Gk_Exception& exception);

  static void requestAbort() { abortRequested_ = true; }
  static void clearAbort() { abortRequested_ = false; }
  static bool isAbortRequested() { return abortRequested_; }

  static void setAssertionHandler(AssertionHandler handler, void* context);
  static int assertionCount();
  static const char* lastAssertionFile();
  static int lastAssertionLine();
  static void resetAssertions();

 private:
  Gk_ErrMgr() = default;
  [[noreturn]] static void throwAbort();

  static inline bool abortRequested_ = false;
};

#include "gk_errmgr.h"

#include "zorqerror.h"

namespace {

struct AssertionLog {
  Gk_ErrMgr::AssertionHandler handler = nullptr;
  void* context = nullptr;
  int count = 0;
  const char* lastFile = "";
  int lastLine = 0;
};

AssertionLog& log() {
  static AssertionLog instance;
  return instance;
}

}  // namespace

bool Gk_ErrMgr::abortRequested_ = false;

Gk_ErrMgr& Gk_ErrMgr::Instance() {
  static Gk_ErrMgr instance;
  return instance;
}

void Gk_ErrMgr::doAssert(const char* file, int line) {
  AssertionLog& l = log();
  ++l.count;
  l.lastFile = file ? file : "";
  l.lastLine = line;
  if (l.handler)
    l.handler(l.lastFile, line, l.context);
  else
    ZORQWarning::Printf("assertion failed at %s:%d", l.lastFile, line);
}

void Gk_ErrMgr::raise(const Gk_Exception& exception) { throw exception; }

void Gk_ErrMgr::throwAbort() { throw ZORQAbortException(); }

void Gk_ErrMgr::setAssertionHandler(AssertionHandler handler, void* context) {
  log().handler = handler;
  log().context = context;
}

int Gk_ErrMgr::assertionCount() { return log().count; }
const char* Gk_ErrMgr::lastAssertionFile() { return log().lastFile; }
int Gk_ErrMgr::lastAssertionLine() { return log().lastLine; }

void Gk_ErrMgr::resetAssertions() {
  log().count = 0;
  log().lastFile = "";
  log().lastLine = 0;
}

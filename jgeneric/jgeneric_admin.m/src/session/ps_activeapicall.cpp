#include "session/ps_activeapicall.h"

Ps_ActiveApiCall Ps_ActiveApiCall::Instance;

namespace {

Gk_String orUnknown(const char* text) { return Gk_String(text ? text : "Unknown"); }

}  // namespace

void Ps_ActiveApiCall::set(const char* call, const char* file, int line) {
  call_ = call;
  file_ = file;
  line_ = line;
}

void Ps_ActiveApiCall::reset() { *this = Ps_ActiveApiCall(); }

Gk_String Ps_ActiveApiCall::getPsCall() const { return orUnknown(call_); }

Gk_String Ps_ActiveApiCall::getFileName() const { return orUnknown(file_); }

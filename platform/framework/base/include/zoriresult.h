#pragma once

// The result code of every framework operation. Codes combine with &=, which keeps the more serious of the
// two: success yields to anything, and a failure (codes from 0x1000000 up) is never overwritten by a lesser
// code. It is deliberately not a bitwise and.
class ZORIResult {
 public:
  enum Code : int {
    Success = 0,
    PartialSuccess = 1,
    NothingDone = 2,
    Failure = 0x1000001,
    MissingInput = 0x1000002,  // also an unreadable file or a failed allocation
    UnsupportedRepresentation = 0x1000004,
    NotSupported = 0x1000005,
    InvalidObject = 0x100000a,
    WrongNativeType = 0x100000b,  // also an empty input
    CannotOpenFile = 0x100000d,
    ModelTooLarge = 0x1000011,
    ModelTooSmall = 0x1000012,
    SewingFailure = 0x1010001,
  };

  constexpr ZORIResult(int code = Success) : code_(code) {}
  constexpr operator int() const { return code_; }

  constexpr bool isSuccess() const { return code_ == Success; }
  constexpr bool isFailure() const { return isFailureCode(code_); }

  constexpr ZORIResult& operator&=(ZORIResult other) {
    code_ = combine(code_, other.code_);
    return *this;
  }

  static constexpr bool isFailureCode(int code) { return code >= 0x1000000; }

 private:
  static constexpr int combine(int mine, int theirs) {
    if (mine == Success) return theirs;
    if (theirs == Success || isFailureCode(mine)) return mine;
    return isFailureCode(theirs) ? theirs : mine;
  }

  int code_;
};

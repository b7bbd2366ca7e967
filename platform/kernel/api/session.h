// The kernel session behind the interface: the store and what the interface keeps beside it. At most one
// runs at a time; a later session goes on from the earlier one's tags, so that no tag is ever reused.
#pragma once

#include <cstdio>
#include <map>
#include <memory>

#include "algorithms/face_boundary.h"
#include "check/check_memo.h"
#include "jmil/attribute.h"
#include "jmil/session.h"
#include "store/store.h"

namespace kernel {

// What a caller registered for an attribute definition: the six slots and the events that call them.
struct AttributeHooks {
  ZORQMILAttribDefCallbackFunctions functions;
  ZORQMILAttribDefCallbackFlags flags;
};

class Session {
 public:
  explicit Session(int firstTag);
  ~Session();

  Store store;
  ZORQMILSessionRegisterFrustumOpt frustum;
  bool unicode = true;
  int errorHandlerCaptures = 0;                  // CaptureErrorHandler calls not yet matched by ReturnErrorHandler
  std::map<int, AttributeHooks> attributeHooks;  // by definition
  BoundaryCache boundaries;                      // faces' loops in their surfaces' parameters
  CheckMemo checks;                              // the last body checks, while nothing changed

  // Writes one line per interface call to the journal file, when one is open.
  void record(const char* function, int result);
  // Opens the journal file; false when it cannot be opened for writing.
  bool openJournal(const char* path);
  void flushJournal();

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, CloseFile> journal_;
};

// The running session, or null.
Session* runningSession();
// Starts a session; null when one is running already.
Session* startSession();
void endSession();

// The version this kernel reports and writes into part files.
ZORQMILNativeSystemVersion nativeVersion();

}  // namespace kernel

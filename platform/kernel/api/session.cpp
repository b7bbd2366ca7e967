// The session: its life, its settings, and what every new session is given.
#include "api/session.h"

#include <utf8.h>

#include <cstring>
#include <string>

#include "api/call.h"
#include "store/attribute_definition.h"

namespace kernel {
namespace {

// Owns the one session; null before the first start and after each end.
std::unique_ptr<Session> running;
// Where the next session's tags begin. The destructor of a session writes it and startSession
// reads it.
int nextFirstTag = 1;

constexpr char kSystemName[] = "JMIL solid modeller";
// The size includes the terminating null: 19 characters and the null make 20 bytes.
static_assert(sizeof(kSystemName) <= 50, "callers give a buffer of 50 bytes");

constexpr ZORQMILNativeSystemVersion kVersion{15, 1, 0, 2026, 12, 1};

// Every owner class an attribute of the component may be put on.
constexpr ClassCode kEveryOwner[] = {
    ZORQMIL_CLASS_ASSEMBLY, ZORQMIL_CLASS_INSTANCE, ZORQMIL_CLASS_BODY,   ZORQMIL_CLASS_REGION, ZORQMIL_CLASS_SHELL,
    ZORQMIL_CLASS_FACE,     ZORQMIL_CLASS_LOOP,     ZORQMIL_CLASS_COEDGE, ZORQMIL_CLASS_EDGE,   ZORQMIL_CLASS_VERTEX,
    ZORQMIL_CLASS_SURFACE,  ZORQMIL_CLASS_CURVE,    ZORQMIL_CLASS_POINT,  ZORQMIL_CLASS_GROUP};

struct Predefined {
  const char* name;
  FieldType field;
};

// Definitions that the component only looks up and never creates: without them it would store no
// colour, no name and no Unicode layer name.
constexpr Predefined kPredefined[] = {
    {"ATTRIB_JGENERIC_COLOUR", ZORQMIL_FIELD_DOUBLE},
    {"ATTRIB_JGENERIC_NAME", ZORQMIL_FIELD_STRING},
    {"ZORATTRIB_LAYER_UNICODENAME", ZORQMIL_FIELD_UNICODE},
};

// Gives a new store the definitions above, each with a single field and allowed on every class in
// kEveryOwner. The session's constructor calls it, so they exist before any interface call can
// look them up.
void predefineDefinitions(Store& store) {
  for (const Predefined& p : kPredefined) {
    AttributeDefinition definition;
    definition.name = p.name;
    definition.owners.assign(std::begin(kEveryOwner), std::end(kEveryOwner));
    definition.fieldTypes = {p.field};
    store.createDefinition(std::move(definition));
  }
}

// The session's own file hooks: a key is a UTF-16 path, used as given.
int openByKey(const char16_t* key, int forWrite, void** stream) {
  // Failures come back as result codes, and the stream is written only once the file is open.
  if (!key || !stream) return ZORQMIL_ERR_NULL_ARGUMENT;
  try {
    std::u16string path16(key);
    std::string path;
    // The conversion throws on malformed UTF-16, such as a lone 0xD800, which ends as a bad value
    // below.
    utf8::utf16to8(path16.begin(), path16.end(), std::back_inserter(path));
    // The read and the write hook share this function, so forWrite alone picks the mode. Opening
    // for writing empties an existing file.
    std::FILE* file = std::fopen(path.c_str(), forWrite ? "wb" : "rb");
    if (!file) return ZORQMIL_ERR_FILE;
    *stream = file;
    return ZORQMIL_OK;
  } catch (const utf8::exception&) {
    return ZORQMIL_ERR_BAD_VALUE;
  }
}

int closeStream(void* stream) {
  if (!stream) return ZORQMIL_ERR_NULL_ARGUMENT;
  // Closing writes out what is still buffered, so a failed write may show only here. The stream
  // must not be used again, whatever the result.
  return std::fclose(static_cast<std::FILE*>(stream)) == 0 ? ZORQMIL_OK : ZORQMIL_ERR_FILE;
}

// The no-session answer of the bool queries, which have no result to report it with.
template <class Get>
bool askFlag(const char* function, Get get) {
  // Stays false when the query cannot run, so a false answer means either that the flag is off or
  // that no session is running.
  bool value = false;
  kernel::query(function, [&](Session& s) { value = get(s.store.settings); });
  return value;
}

}  // namespace

// The store takes its first tag before the body runs, so the predefined definitions are already
// numbered from there.
Session::Session(int firstTag) : store(firstTag) {
  frustum.openUnicodeRead = openByKey;
  frustum.openUnicodeWrite = openByKey;
  frustum.close = closeStream;
  predefineDefinitions(store);
}

// The body of a destructor runs before the members are destroyed, so the store can still give out
// a tag. If that tag is 501, the next session begins at 501.
Session::~Session() { nextFirstTag = store.reserveTag(); }

void Session::record(const char* function, int result) {
  // Without an open journal the call is simply not recorded.
  if (journal_) std::fprintf(journal_.get(), "%s %d\n", function, result);
}

bool Session::openJournal(const char* path) {
  // Mode w empties an existing file. If the file cannot be opened the pointer becomes null, any
  // earlier journal is closed, and later records are skipped.
  journal_.reset(std::fopen(path, "w"));
  return journal_ != nullptr;
}

void Session::flushJournal() {
  if (journal_) std::fflush(journal_.get());
}

Session* runningSession() { return running.get(); }

Session* startSession() {
  if (running) return nullptr;
  // The previous session must be fully destroyed by now, since its destructor sets the first tag
  // used here.
  running = std::make_unique<Session>(nextFirstTag);
  return running.get();
}

// Destroying the session also closes its journal and saves the tag to go on from. Without a
// session this does nothing.
void endSession() { running.reset(); }

ZORQMILNativeSystemVersion nativeVersion() { return kVersion; }

}  // namespace kernel

using kernel::Session;
using kernel::writeOut;

// Runs outside the frame: it is what makes a session for the frame to find.
ZORQMILResult ZORQMILInitializeSession(bool startNew, const char* journal) {
  try {
    if (Session* adopted = kernel::runningSession()) {
      // A running session is adopted unless a new one was asked for, in which case it carries on
      // untouched and the call fails. Either way the journal path is ignored here.
      ZORQMILResult result = startNew ? ZORQMIL_ERR_SESSION_RUNNING : ZORQMIL_OK;
      adopted->record("ZORQMILInitializeSession", result);
      return result;
    }
    // Cannot be null, because the test above has just found no session running.
    Session* session = kernel::startSession();
    ZORQMILResult result = ZORQMIL_OK;
    // A journal that cannot be opened is reported, but the session stays started and runs without
    // one.
    if (journal && !session->openJournal(journal)) result = ZORQMIL_ERR_FILE;
    session->record("ZORQMILInitializeSession", result);
    return result;
  } catch (const std::bad_alloc&) {
    kernel::endSession();
    return ZORQMIL_ERR_OUT_OF_MEMORY;
  }
}

ZORQMILResult ZORQMILTerminateSession(bool stopSession) {
  ZORQMILResult result = kernel::query("ZORQMILTerminateSession", [](Session&) {});
  // The session is ended after the query has returned, not inside it, because the frame works on
  // that session until then. With stopSession false the call only reports whether the query
  // succeeded.
  if (result == ZORQMIL_OK && stopSession) kernel::endSession();
  return result;
}

// The frame undoes every failed change before it returns, so an exception leaves no half-made
// model behind; what is left to drop is buffered output.
ZORQMILResult ZORQMILCleanUpSession() {
  return kernel::query("ZORQMILCleanUpSession", [](Session& s) { s.flushJournal(); });
}

// The interface never aborts: errors always come back as results. Capture and return only pair up.
ZORQMILResult ZORQMILCaptureErrorHandler() {
  return kernel::query("ZORQMILCaptureErrorHandler", [](Session& s) { ++s.errorHandlerCaptures; });
}

ZORQMILResult ZORQMILReturnErrorHandler() {
  return kernel::query("ZORQMILReturnErrorHandler", [](Session& s) {
    // A return without an open capture is refused, which keeps the count from going below zero.
    if (s.errorHandlerCaptures == 0) kernel::refuse(ZORQMIL_ERR_BAD_VALUE);
    --s.errorHandlerCaptures;
  });
}

ZORQMILResult ZORQMILSessionAskPrecision(double* precision) {
  return kernel::query("ZORQMILSessionAskPrecision", [&](Session& s) {
    kernel::needPointer(precision);
    *precision = s.store.settings.precision;
  });
}

ZORQMILResult ZORQMILSessionAskAnglePrecision(double* precision) {
  return kernel::query("ZORQMILSessionAskAnglePrecision", [&](Session& s) {
    kernel::needPointer(precision);
    *precision = s.store.settings.anglePrecision;
  });
}

ZORQMILResult ZORQMILSessionAskUnicode(bool* unicode) {
  return kernel::query("ZORQMILSessionAskUnicode", [&](Session& s) {
    kernel::needPointer(unicode);
    *unicode = s.unicode;
  });
}

ZORQMILResult ZORQMILSessionAskFrustrum(ZORQMILSessionRegisterFrustumOpt* frustum) {
  return kernel::query("ZORQMILSessionAskFrustrum", [&](Session& s) {
    kernel::needPointer(frustum);
    *frustum = s.frustum;
  });
}

ZORQMILResult ZORQMILSessionGetNativeVersion(ZORQMILNativeSystemVersion* version) {
  return kernel::query("ZORQMILSessionGetNativeVersion", [&](Session&) {
    kernel::needPointer(version);
    *version = kernel::nativeVersion();
  });
}

ZORQMILResult ZORQMILGetCADSystemName(char* buffer) {
  return kernel::query("ZORQMILGetCADSystemName", [&](Session&) {
    kernel::needPointer(buffer);
    // The caller's buffer must hold at least the 20 bytes copied, terminating null included.
    std::memcpy(buffer, kernel::kSystemName, sizeof(kernel::kSystemName));
  });
}

ZORQMILResult ZORQMILSessionGetCurrentPartition(ZORQMILTag* partition) {
  return kernel::query("ZORQMILSessionGetCurrentPartition", [&](Session& s) {
    kernel::needPointer(partition);
    *partition = s.store.currentPartition();
  });
}

ZORQMILResult ZORQMILSessionGetRollbackStatus(bool* enabled) {
  return kernel::query("ZORQMILSessionGetRollbackStatus", [&](Session& s) {
    kernel::needPointer(enabled);
    *enabled = s.store.settings.rollbackEnabled;
  });
}

bool ZORQMILSessionIsContinuityCheckEnabled() {
  return kernel::askFlag("ZORQMILSessionIsContinuityCheckEnabled",
                         [](const kernel::SessionSettings& s) { return s.continuityCheck; });
}

// The flag takes effect on geometry checked from now on: applySessionChecks reads it from the
// store's settings each time. With this and the self-intersection flag both off, it skips the
// check altogether.
ZORQMILResult ZORQMILSessionSetContinuityCheckFlag(bool on) {
  return kernel::query("ZORQMILSessionSetContinuityCheckFlag",
                       [&](Session& s) { s.store.settings.continuityCheck = on; });
}

bool ZORQMILSessionIsSelf_X_CheckEnabled() {
  return kernel::askFlag("ZORQMILSessionIsSelf_X_CheckEnabled",
                         [](const kernel::SessionSettings& s) { return s.selfIntersectionCheck; });
}

// While on, curves and surfaces are checked at depth 2 instead of 0, and a self-intersection found
// is refused.
ZORQMILResult ZORQMILSessionSetSelf_X_CheckFlag(bool on) {
  return kernel::query("ZORQMILSessionSetSelf_X_CheckFlag",
                       [&](Session& s) { s.store.settings.selfIntersectionCheck = on; });
}

ZORQMILResult ZORQMILSessionSetGeneralTplgyFlag(bool on, bool* previous) {
  return kernel::query("ZORQMILSessionSetGeneralTplgyFlag", [&](Session& s) {
    // The old value has to be handed out before the next line overwrites it.
    writeOut(previous, s.store.settings.generalTopology);
    s.store.settings.generalTopology = on;
  });
}

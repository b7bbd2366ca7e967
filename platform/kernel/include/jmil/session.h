// The kernel session: start and stop, precisions, check flags and versions.
//
// One session runs per process. A host application may own it; the component then adopts it and
// leaves it running. A session may be stopped and started again within one process.
#pragma once

#include "jmil/types.h"

// The kernel's file input and output hooks. The two Unicode-key entries open part files by UTF-16
// keys; a session that reads UTF-16 paths has both set. A session we start sets all three: a key
// is a NUL-terminated UTF-16 path, the stream a std::FILE*, and the hooks answer 0 or
// ZORQMIL_ERR_FILE.
struct ZORQMILSessionRegisterFrustumOpt {
  using OpenUnicodeKey = int (*)(const char16_t* key, int forWrite, void** stream);
  using CloseStream = int (*)(void* stream);
  OpenUnicodeKey openUnicodeRead = nullptr;
  OpenUnicodeKey openUnicodeWrite = nullptr;
  CloseStream close = nullptr;
};

// Version of the kernel, or of the kernel that wrote a part file.
struct ZORQMILNativeSystemVersion {
  int major = 0;
  int minor = 0;
  int patch = 0;
  int year = 0;
  int month = 0;
  int day = 0;
};

// Starts a new session (startNew) or adopts the running one, starting one when none runs; journal:
// a file that records the calls, or null. Every new session predefines the attribute definitions
// "ATTRIB_JGENERIC_COLOUR" (one double), "ATTRIB_JGENERIC_NAME" (one 8-bit string) and
// "ZORATTRIB_LAYER_UNICODENAME" (one UTF-16 string), owned by every topological class. Results:
// ZORQMIL_ERR_SESSION_RUNNING when startNew and one runs already; adopting ignores the journal.
// ZORQMIL_ERR_FILE when the journal cannot be opened: the session runs all the same, unrecorded.
ZORQMILResult ZORQMILInitializeSession(bool startNew, const char* journal);
// Ends the session when stopSession; otherwise only lets it go, leaving it running for its owner.
ZORQMILResult ZORQMILTerminateSession(bool stopSession);
// Recovers the session after an exception inside a kernel call: keeps the partitions, milestones
// and rollback status; only transient state is dropped. Every failed call has been undone by the
// interface already, so this only flushes the journal.
ZORQMILResult ZORQMILCleanUpSession();
// Routes the kernel's error reports to the interface (results instead of aborts) until returned.
// This kernel never aborts, so captures only pair up with returns.
ZORQMILResult ZORQMILCaptureErrorHandler();
// Gives the error handling back to what it was before ZORQMILCaptureErrorHandler;
// ZORQMIL_ERR_BAD_VALUE without a capture to match.
ZORQMILResult ZORQMILReturnErrorHandler();

// Linear precision of the session, metres (1e-8). ZORQMIL_ERR_NO_SESSION when none runs.
ZORQMILResult ZORQMILSessionAskPrecision(double* precision);
// Angular precision of the session, radians.
ZORQMILResult ZORQMILSessionAskAnglePrecision(double* precision);
// Whether the session takes UTF-16 keys and texts (always true for a session we start).
ZORQMILResult ZORQMILSessionAskUnicode(bool* unicode);
// The file hooks in use.
ZORQMILResult ZORQMILSessionAskFrustrum(ZORQMILSessionRegisterFrustumOpt* frustum);
// Version of the running kernel.
ZORQMILResult ZORQMILSessionGetNativeVersion(ZORQMILNativeSystemVersion* version);
// Name of the kernel's system: at most 49 characters and a NUL into a buffer of 50 bytes.
ZORQMILResult ZORQMILGetCADSystemName(char* buffer);

// The partition in which new entities are made.
ZORQMILResult ZORQMILSessionGetCurrentPartition(ZORQMILTag* partition);
// Whether changes are journalled for milestones: on in every session we start.
ZORQMILResult ZORQMILSessionGetRollbackStatus(bool* enabled);

// The session's continuity check: creations refuse G1-discontinuous geometry while it is on
// (ZORQMIL_ERR_CONTINUITY_REFUSED). On at session start; the query answers false without a session.
bool ZORQMILSessionIsContinuityCheckEnabled();
ZORQMILResult ZORQMILSessionSetContinuityCheckFlag(bool on);
// The session's self-intersection check: creations and attachments refuse self-intersecting
// geometry while it is on (ZORQMIL_ERR_SELF_INTERSECTING). On at session start.
bool ZORQMILSessionIsSelf_X_CheckEnabled();
ZORQMILResult ZORQMILSessionSetSelf_X_CheckFlag(bool on);
// General topology: lets booleans and edits make non-manifold (general) bodies. Off at session
// start; previous, when not null, receives the value it had.
ZORQMILResult ZORQMILSessionSetGeneralTplgyFlag(bool on, bool* previous = nullptr);

// Part files: saving and reading bodies, assemblies and what they reach.
//
// Paths are NUL-terminated UTF-16, used as given, extension included. A save writes a temporary
// file beside the target, syncs it and renames it, so a failure leaves an earlier file whole and
// nothing else behind. A read validates everything before it makes any entity, and a read in
// the wrong format makes nothing. docs/part-file-format.md describes the format.
#pragma once

#include "jmil/session.h"
#include "jmil/types.h"

struct ZORQMILFileReadOpt {
  int format = ZORQMIL_FORMAT_TEXT;  // ZORQMILFileFormatEnm
  bool strictVersion = true;         // refuse files of an older schema version (as not readable)
  int retry = 0;                     // 1: fill in what an older schema version did not record
};

struct ZORQMILFileSaveOpt {
  int version = 0;                 // schema version to write: 0 the current one (2), or 1
  int mode = ZORQMIL_FORMAT_TEXT;  // ZORQMILFileFormatEnm
};

// Saves the parts (bodies and assemblies; count 0 writes an empty part file) and all they reach.
// ZORQMIL_ERR_CANNOT_SAVE when the version is unknown, or is 1 and a coedge's surface-parameter
// curve runs over less than its range or against the coedge; ZORQMIL_ERR_FILE when writing fails.
ZORQMILResult ZORQMILSave(int count, const ZORQMILTag* tags, const char16_t* path, const ZORQMILFileSaveOpt* options);
// Reads a part file into the current partition; parts receives its top-level parts only, in the
// order they were saved, and the definitions' receive hooks hear of the new attributes.
// ZORQMIL_ERR_UNREADABLE: not a part file of this format, or of a schema version not taken
// (strictVersion takes only the current one). ZORQMIL_ERR_READ_RETRY: a version 1 file whose
// coedges carry surface-parameter curves, read with retry 0; read again with retry 1.
// ZORQMIL_ERR_FILE: missing, cut short, altered or inconsistent. ZORQMIL_ERR_BAD_VALUE: a
// definition of the file has the name of one of the session's but other field types.
ZORQMILResult ZORQMILRead(const char16_t* path, const ZORQMILFileReadOpt* options, int* count, ZORQMILTag** parts);
// The version of the kernel that wrote the file. 0 only when the file is a whole part file of
// that format (a ZORQMILFileFormatEnm) and a schema version that some read takes;
// ZORQMIL_ERR_UNREADABLE otherwise. Its entities are not checked: that is the read's work.
ZORQMILResult ZORQMILPartReceiveVersion(const char16_t* path, int format, ZORQMILNativeSystemVersion* version);

// Name under which documents carry kernel parts as their native data.
inline constexpr char ZORQMILPart[] = "ZORQMILPart";

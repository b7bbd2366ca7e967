// Part files: saving and reading bodies, assemblies and what they reach.
//
// Paths are NUL-terminated UTF-16, used as given, extension included. A save writes a temporary
// file and renames it, so a failure leaves an earlier file whole. A read validates everything
// before it makes any entity, and a read in the wrong format makes nothing.
#pragma once

#include "jmil/session.h"
#include "jmil/types.h"

struct ZORQMILFileReadOpt {
  int format = ZORQMIL_FORMAT_TEXT;  // ZORQMILFileFormatEnm
  bool strictVersion = true;         // refuse files of another schema version
  int retry = 0;                     // 1: read again after ZORQMIL_ERR_READ_RETRY, mending what can be mended
};

struct ZORQMILFileSaveOpt {
  int version = 0;                 // schema version to write; 0 is the current one
  int mode = ZORQMIL_FORMAT_TEXT;  // ZORQMILFileFormatEnm
};

// Saves the entities and all they reach (count 0 writes an empty part file).
// ZORQMIL_ERR_CANNOT_SAVE when the version cannot be written; ZORQMIL_ERR_FILE when writing fails.
ZORQMILResult ZORQMILSave(int count, const ZORQMILTag* tags, const char16_t* path, const ZORQMILFileSaveOpt* options);
// Reads a part file into the current partition; parts receives its top-level entities only.
// ZORQMIL_ERR_READ_RETRY: read again with retry 1; ZORQMIL_ERR_UNREADABLE: not this format.
ZORQMILResult ZORQMILRead(const char16_t* path, const ZORQMILFileReadOpt* options, int* count, ZORQMILTag** parts);
// The version of the kernel that wrote the file. 0 only when the file is of that format (a
// ZORQMILFileFormatEnm); ZORQMIL_ERR_UNREADABLE otherwise.
ZORQMILResult ZORQMILPartReceiveVersion(const char16_t* path, int format, ZORQMILNativeSystemVersion* version);

// Name under which documents carry kernel parts as their native data.
inline constexpr char ZORQMILPart[] = "ZORQMILPart";

// The route decisions of an import, read from the target translator's "Import/Mode/..." options.
//
// Each test takes the target's and the source's translator types ("JGeneric", "JStep" ...), either of
// which may be null. The option for a source, "/<target>/Import/Mode/<mode>!<source>", wins over the
// target's general one, "/<target>/Import/Mode/<mode>"; an option absent or without a value leaves the
// default of the table in the source. A sub-mode ("Tplgy.false/Trim") only holds while its mode has the
// value it names.
#pragma once

#include "gk_observable.h"

class Gk_ImportMachine {
 public:
  // Bodies with lumps by their topology.
  static bool filterForTplgy(const char* target, const char* source);
  // Not by topology: as trimmed faces, then sewn or not.
  static bool adapterForTplgyToTrim(const char* target, const char* source);
  static bool flagForTplgyToTrimStitch(const char* target, const char* source);
  // Not by topology: as wires.
  static bool adapterForTplgyToWire(const char* target, const char* source);
  // Sheets (bodies given by shells) as trimmed faces, then sewn or not.
  static bool filterForTrim(const char* target, const char* source);
  static bool flagForTrimStitch(const char* target, const char* source);
  static bool filterForWire(const char* target, const char* source);
  static bool filterForPoint(const char* target, const char* source);

  // The observer of one kind of imported entity ("Face", "Edge", "TrimBody" ...), told of every pair of
  // source entity and made entity. Always usable: a null or unknown name gives an observer that ignores
  // what it is told. `restart` starts its progress afresh.
  static Gk_ObsWraper fetchCallbackForEntity(const char* entity, const char* target, const char* source, bool restart);
};

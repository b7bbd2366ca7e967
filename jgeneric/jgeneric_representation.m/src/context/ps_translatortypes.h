// The translator types of an import's two sides ("JGeneric", "JStep" ...), read once per route from the
// import context's documents. Either is null without a context, without that document, or for a document
// that names no type; the geometry core's route tests and entity observers take null as "unknown".
#pragma once

class Gk_ImportContext;

struct Ps_TranslatorTypes {
  const char* target = nullptr;
  const char* source = nullptr;

  static Ps_TranslatorTypes of(const Gk_ImportContext* context);
};

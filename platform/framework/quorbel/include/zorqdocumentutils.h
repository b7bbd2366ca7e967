// Helpers over documents.
#pragma once

class ZORQDocument;

class ZORQDocumentUtils {
 public:
  // The translator type of a document: "J" and its document type in title case ("GENERIC" gives
  // "JGeneric", "STEP" "JStep"). Null for no document or a document without a type. The text lives as long
  // as the process.
  static const char* GetXType(const ZORQDocument* document);
};

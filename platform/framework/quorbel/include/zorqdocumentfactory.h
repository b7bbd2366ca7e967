// Makes documents of a document type ("GENERIC", "STEP" ...) from the components registered for it.
// Types match without regard to case, so "Generic" finds the component registered as "GENERIC".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zoriresult.h"
#include "zorqdocument.h"

class ZORQComponentLibrary;
class ZORQConverter;

class ZORQDocumentFactory {
 public:
  virtual ~ZORQDocumentFactory();

  // The library is not owned and must outlive the factory's use of it.
  void RegisterComponent(const char* type, ZORQComponentLibrary* library);
  ZORQComponentLibrary* GetComponent(const char* type) const;

  // A new reader or writer document of that type, for a conversion run by `context` (which it is not yet
  // given). 0x1000004 for a type nobody registered.
  virtual ZORIResult CreateDocument(const char* type, bool reader, ZORQConverter* context,
                                    ZORQDocumentHandle& document);

 private:
  std::vector<std::pair<std::string, ZORQComponentLibrary*>> components_;
};

// A translator component loaded as a plug-in library.
//
// A component named N (say "ZORQGeneric") is the library libN.so and exposes four unmangled functions:
// `int NLoader()` and `int NUnloader()`, which start and stop it, and `int NCreateReaderDocument(
// ZORQDocument**)` and `int NCreateWriterDocument(ZORQDocument**)`, which make a new document and hand
// it over with no reference taken. Load runs the loader; destroying the library runs the unloader, then
// closes it, so every document it made must be gone first.
#pragma once

#include <string>

#include "zoriresult.h"
#include "zorqdocument.h"

class ZORQComponentLibrary {
 public:
  using LoaderFunction = int (*)();
  using CreateDocumentFunction = int (*)(ZORQDocument**);

  // `path` is the library file; `name` the component's name, the prefix of its entry points. Fails, with
  // the reason in GetError, when the file cannot be opened or an entry point is missing or the loader
  // does not answer 0.
  static ZORIResult Load(const char* path, const char* name, ZORQComponentLibrary*& library, std::string* error);
  // The same for functions already in the process (a component linked in, or a test's fake).
  ZORQComponentLibrary(const char* name, LoaderFunction loader, LoaderFunction unloader,
                       CreateDocumentFunction createReader, CreateDocumentFunction createWriter);
  ~ZORQComponentLibrary();
  ZORQComponentLibrary(const ZORQComponentLibrary&) = delete;
  ZORQComponentLibrary& operator=(const ZORQComponentLibrary&) = delete;

  const std::string& GetName() const { return name_; }
  ZORIResult CreateReaderDocument(ZORQDocumentHandle& document);
  ZORIResult CreateWriterDocument(ZORQDocumentHandle& document);

 private:
  ZORQComponentLibrary() = default;
  static ZORIResult Create(CreateDocumentFunction create, ZORQDocumentHandle& document);

  std::string name_;
  void* handle_ = nullptr;
  LoaderFunction unloader_ = nullptr;
  CreateDocumentFunction createReader_ = nullptr;
  CreateDocumentFunction createWriter_ = nullptr;
};

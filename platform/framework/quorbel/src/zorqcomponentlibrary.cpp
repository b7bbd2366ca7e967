/*
 * Loads a component from a shared library and creates reader and writer documents through it. Load
 * resolves four entry points by name, runs the loader, and only then builds the object that holds
 * the handle and the functions. That object should outlive the documents whose code lives in the
 * library, because its destructor unloads the component and closes the handle.
 */
#include "zorqcomponentlibrary.h"

#include <dlfcn.h>

namespace {

void* entryPoint(void* handle, const std::string& component, const char* suffix, std::string& missing) {
  const std::string symbol = component + suffix;
  void* function = dlsym(handle, symbol.c_str());
  // Only the first absent name is kept for the message; the later lookups still run. Component Abc
  // with suffix Loader is looked up as AbcLoader.
  if (!function && missing.empty()) missing = symbol;
  return function;
}

template <typename F>
F as(void* function) {
  return reinterpret_cast<F>(function);
}

}  // namespace

ZORIResult ZORQComponentLibrary::Load(const char* path, const char* name, ZORQComponentLibrary*& library,
                                      std::string* error) {
  auto fail = [error](ZORIResult code, std::string reason) {
    if (error) *error = std::move(reason);
    return code;
  };
  if (!path || !name) return fail(ZORIResult::MissingInput, "no library path or component name");
  // RTLD_NOW makes an unresolved function fail here and not at some later call into the library.
  void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return fail(ZORIResult::CannotOpenFile, dlerror());

  std::string missing;
  const std::string component = name;
  auto loader = as<LoaderFunction>(entryPoint(handle, component, "Loader", missing));
  auto unloader = as<LoaderFunction>(entryPoint(handle, component, "Unloader", missing));
  auto createReader = as<CreateDocumentFunction>(entryPoint(handle, component, "CreateReaderDocument", missing));
  auto createWriter = as<CreateDocumentFunction>(entryPoint(handle, component, "CreateWriterDocument", missing));
  if (!missing.empty()) {
    dlclose(handle);
    return fail(ZORIResult::Failure, "no entry point " + missing + " in " + path);
  }
  // Zero means success. On failure the unloader is not run, since the object that would call it
  // does not exist yet.
  if (loader() != 0) {
    dlclose(handle);
    return fail(ZORIResult::Failure, component + "Loader failed");
  }
  library = new ZORQComponentLibrary();
  library->name_ = component;
  library->handle_ = handle;
  library->unloader_ = unloader;
  library->createReader_ = createReader;
  library->createWriter_ = createWriter;
  return ZORIResult::Success;
}

ZORQComponentLibrary::ZORQComponentLibrary(const char* name, LoaderFunction loader, LoaderFunction unloader,
                                           CreateDocumentFunction createReader, CreateDocumentFunction createWriter)
    : name_(name ? name : ""), unloader_(unloader), createReader_(createReader), createWriter_(createWriter) {
  if (loader) loader();
}

ZORQComponentLibrary::~ZORQComponentLibrary() {
  // The unloader's code may lie in the library, so it must run before dlclose.
  if (unloader_) unloader_();
  if (handle_) dlclose(handle_);
}

ZORIResult ZORQComponentLibrary::Create(CreateDocumentFunction create, ZORQDocumentHandle& document) {
  if (!create) return ZORIResult::NotSupported;
  ZORQDocument* made = nullptr;
  const int result = create(&made);
  // Without a document a zero code would read as success, so it becomes MissingInput; a nonzero
  // code passes through.
  if (!made) return result != 0 ? ZORIResult(result) : ZORIResult(ZORIResult::MissingInput);
  document = ZORQDocumentHandle(made);
  return result;
}

ZORIResult ZORQComponentLibrary::CreateReaderDocument(ZORQDocumentHandle& document) {
  return Create(createReader_, document);
}

ZORIResult ZORQComponentLibrary::CreateWriterDocument(ZORQDocumentHandle& document) {
  return Create(createWriter_, document);
}

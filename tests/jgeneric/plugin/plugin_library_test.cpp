// Loads the built component the way a host does, by path and by exported name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

std::filesystem::path componentPath() {
  return std::filesystem::canonical("/proc/self/exe").parent_path() / ZORQ_BIN_FROM_TESTS / "libZORQGeneric.so";
}

struct LibraryCloser {
  void operator()(void* handle) const { dlclose(handle); }
};
using Library = std::unique_ptr<void, LibraryCloser>;

TEST(PluginLibrary, LoadsAndAnswersItsMarker) {
  Library library{dlopen(componentPath().c_str(), RTLD_NOW | RTLD_LOCAL)};
  ASSERT_TRUE(library) << dlerror();
  using Marker = int (*)();
  auto marker = reinterpret_cast<Marker>(dlsym(library.get(), "VOLDRANE_TESKILOR_VKB2_INTERNAL_ZORQGeneric"));
  ASSERT_NE(marker, nullptr) << dlerror();
  EXPECT_EQ(marker(), 1);
}

}  // namespace

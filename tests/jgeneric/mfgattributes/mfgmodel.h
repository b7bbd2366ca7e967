// A solid with a feature group, made once the component has started its session, and the helpers the
// facade's tests share: attribute counts, part files, texts that no fixed buffer holds.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "jmil/attribute.h"
#include "jmil/entity.h"
#include "jmil/file.h"
#include "jmil/memory.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/plainattributes.h"
#include "support/jgeneric/shapes.h"

namespace mfg_test {

struct FeatureModel {
  jgeneric::testing::Tetrahedron solid = jgeneric::testing::makeTetrahedron();
  ZORQMILTag group = makeGroup(solid.body);

  static ZORQMILTag makeGroup(ZORQMILTag part) {
    ZORQMILTag made = 0;
    EXPECT_EQ(ZORQMILGroupCreateFromEntities(part, ZORQMIL_CLASS_ANY, 0, nullptr, &made), ZORQMIL_OK);
    return made;
  }
};

using jgeneric::testing::attributeCount;
using jgeneric::testing::definitionNamed;

// Outside ASCII, beyond the basic plane and longer than 1024 UTF-16 units.
inline std::wstring longText(int variant) {
  return std::wstring(1100, L'\u0436') + L"\u2192\U0001D11E" + std::to_wstring(variant);
}

inline std::u16string partFile(const char* stem) {
  const std::string path =
      (std::filesystem::temp_directory_path() / (std::string(stem) + "-" + std::to_string(::getpid()) + ".x_t"))
          .string();
  return std::u16string(path.begin(), path.end());
}

inline void save(ZORQMILTag part, const std::u16string& path) {
  const ZORQMILFileSaveOpt options;
  ASSERT_EQ(ZORQMILSave(1, &part, path.c_str(), &options), ZORQMIL_OK);
}

// The one part of the file.
inline ZORQMILTag load(const std::u16string& path) {
  const ZORQMILFileReadOpt options;
  int count = 0;
  int* parts = nullptr;
  EXPECT_EQ(ZORQMILRead(path.c_str(), &options, &count, &parts), ZORQMIL_OK);
  EXPECT_EQ(count, 1);
  const ZORQMILTag part = count > 0 ? parts[0] : 0;
  ZORQMILMemoryRelease(parts);
  return part;
}

class MfgTest : public jgeneric::testing::LoadedComponent {
 protected:
  void SetUp() override {
    LoadedComponent::SetUp();
    model = std::make_unique<FeatureModel>();
  }
  std::unique_ptr<FeatureModel> model;
};

}  // namespace mfg_test

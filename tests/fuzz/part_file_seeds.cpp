// Writes the fuzz target's seeds: small test bodies, each saved alone in every format into the
// folder given. The kernel writes them, so they are sound files.
#include <jmil/jmil.h>

#include <cstdio>
#include <string>

#include "api/session.h"
#include "support/kernel/test_bodies.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  kernel::startSession();
  namespace t = kernel::testing;
  const ZORQMILTag bodies[] = {t::makeCube(true).body,
                               t::makeSolidCylinder(1, 2).body,
                               t::makeSeamedSphere(1, 0.5).body,
                               t::makePlateWithHole(2, 1).body,
                               t::makeSpanSheet(t::makeSurface(t::SurfaceKind::Torus, 1), nullptr),
                               t::makeWire(3).body,
                               t::makePointBody({1, 2, 3})};
  int written = 0;
  for (std::size_t i = 0; i < std::size(bodies); ++i) {
    for (int format = ZORQMIL_FORMAT_TEXT; format <= ZORQMIL_FORMAT_BINARY_COMPRESSED; ++format) {
      const std::string name = std::string(argv[1]) + "/part" + std::to_string(i) + "." + std::to_string(format);
      const std::u16string path(name.begin(), name.end());
      ZORQMILFileSaveOpt options;
      options.mode = format;
      if (ZORQMILSave(1, &bodies[i], path.c_str(), &options) != ZORQMIL_OK) {
        std::fprintf(stderr, "cannot save %s\n", name.c_str());
        return 1;
      }
      ++written;
    }
  }
  kernel::endSession();
  std::printf("%d seeds\n", written);
  return 0;
}

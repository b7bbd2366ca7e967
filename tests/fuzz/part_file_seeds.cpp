// Writes the fuzz target's seeds: small test bodies, each saved alone in every format into the
// folder given. The kernel writes them, so they are sound files; the compressed formats' seeds
// hold their bodies plain, as the fuzz target expects.
#include <jmil/jmil.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "api/session.h"
#include "support/kernel/test_bodies.h"

namespace {

bool save(ZORQMILTag body, const std::string& name, int format) {
  const std::u16string path(name.begin(), name.end());
  ZORQMILFileSaveOpt options;
  options.mode = format;
  return ZORQMILSave(1, &body, path.c_str(), &options) == ZORQMIL_OK;
}

// The plain file with the compressed format's number in its header; the fuzz target deflates the
// body and mends the lengths and the checksum.
void writeAsCompressed(const std::string& plain, int format, const std::string& name) {
  std::ifstream in(plain, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string file = bytes.str();
  const std::size_t formatDigit = file.find(' ', file.find(' ') + 1) + 1;  // after the magic and the schema
  file[formatDigit] = char('0' + format);
  std::ofstream(name, std::ios::binary) << file;
}

}  // namespace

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
    const std::string stem = std::string(argv[1]) + "/part" + std::to_string(i) + ".";
    for (int format : {ZORQMIL_FORMAT_TEXT, ZORQMIL_FORMAT_BINARY}) {
      if (!save(bodies[i], stem + std::to_string(format), format)) {
        std::fprintf(stderr, "cannot save %s%d\n", stem.c_str(), format);
        return 1;
      }
      const int compressed =
          format == ZORQMIL_FORMAT_TEXT ? ZORQMIL_FORMAT_TEXT_COMPRESSED : ZORQMIL_FORMAT_BINARY_COMPRESSED;
      writeAsCompressed(stem + std::to_string(format), compressed, stem + std::to_string(compressed));
      written += 2;
    }
  }
  kernel::endSession();
  std::printf("%d seeds\n", written);
  return 0;
}

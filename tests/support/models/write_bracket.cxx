// Writes examples/bracket.step: `build-dev/tests/write_bracket examples/bracket.step` from the project's root.
#include <iostream>

#include "support/models/models.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_bracket FILE\n";
    return 2;
  }
  models::bracket(argv[1]);
  return 0;
}

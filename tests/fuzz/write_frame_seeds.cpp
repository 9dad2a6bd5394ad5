// Writes one good frame of each kind into the given folder, for the fuzzer to start from.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/wire/samples.h"
#include "wire/framing.h"

int main(int argc, char** argv) {
  if (argc != 2) return EXIT_FAILURE;
  const std::filesystem::path corpus = argv[1];
  std::filesystem::create_directories(corpus);
  for (const zv::wire::Message& message : zv::wire::SampleMessages()) {
    std::ofstream seed(corpus / std::to_string(message.index()), std::ios::binary);
    if (!(seed << zv::wire::EncodeFrame(message))) return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

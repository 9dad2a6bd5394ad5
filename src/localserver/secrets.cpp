/*
 * Turns passwords into salted scrypt strings and other text into plain SHA-256 digests, all in
 * lowercase hex. Hashing and checking a password both go through HashWithSalt: a check reads the
 * salt back out of the stored string, derives the key again and compares the two whole strings.
 */
#include "localserver/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>

namespace zv::server {
namespace {

// The work of the usual interactive setting in half its memory, 8 MiB, since the server may share the game's process.
constexpr uint64_t kScryptCost = 1 << 13;
// The hash string records neither these numbers nor the cost above, so changing any of them makes
// every hash already stored stop matching.
constexpr uint64_t kScryptBlockSize = 8;
constexpr uint64_t kScryptLanes = 2;
constexpr size_t kSaltBytes = 16;
constexpr size_t kKeyBytes = 32;
constexpr char kSeparator = '$';

std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// scrypt is fed the salt's hex text, 32 characters for 16 bytes, not the bytes it spells. A check
// can therefore pass on the stored text without decoding it.
std::string HashWithSalt(std::string_view password, std::string_view salt) {
  std::array<unsigned char, kKeyBytes> key{};
  if (EVP_PBE_scrypt(password.data(), password.size(), Bytes(salt), salt.size(), kScryptCost, kScryptBlockSize,
                     kScryptLanes, 0, key.data(), key.size()) != 1) {
    throw std::runtime_error("scrypt failed");
  }
  return fmt::format("{}{}{}", salt, kSeparator, Hex(key));
}

}  // namespace

std::string HashPassword(std::string_view password) {
  std::array<unsigned char, kSaltBytes> salt{};
  if (RAND_bytes(salt.data(), salt.size()) != 1) throw std::runtime_error("no random bytes for a salt");
  return HashWithSalt(password, Hex(salt));
}

bool PasswordMatches(std::string_view password, std::string_view hash) {
  const size_t separator = hash.find(kSeparator);
  if (separator == std::string_view::npos) return false;
  const std::string expected = HashWithSalt(password, hash.substr(0, separator));
  // CRYPTO_memcmp takes the same time wherever the first difference lies, but reads the full
  // length of both, so the sizes must be compared first.
  return expected.size() == hash.size() && CRYPTO_memcmp(expected.data(), hash.data(), hash.size()) == 0;
}

std::string Fingerprint(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(Bytes(text), text.size(), digest.data());
  return Hex(digest);
}

}  // namespace zv::server

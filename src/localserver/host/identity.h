// The key and self-signed certificate, good for localhost and 127.0.0.1, with which the local server proves itself.
#pragma once

#include <openssl/types.h>

#include <filesystem>
#include <memory>

namespace zv::server {

struct Identity {
  std::shared_ptr<EVP_PKEY> key;
  std::shared_ptr<X509> certificate;
  std::filesystem::path certificateFile;
};

// Reads them from `folder`, or makes new ones there if they are missing, damaged or out of date. Throws if it cannot.
Identity LoadOrCreateIdentity(const std::filesystem::path& folder);

}  // namespace zv::server

// One-way forms of passwords and device ids, so that neither is ever stored.
#pragma once

#include <string>
#include <string_view>

namespace zv::server {

// "<salt>$<scrypt key>" in hexadecimal, with a fresh salt each time.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, std::string_view hash);

// SHA-256 in hexadecimal.
std::string Fingerprint(std::string_view text);

}  // namespace zv::server

// Secrets in the desktop's keyring, reached through libsecret on a thread of their own.
#pragma once

#include <memory>
#include <string_view>

#include "platform/credentials/credential_store.h"

namespace zv {

// Stores of different profiles do not see each other's secrets. Storing an empty secret removes it.
// Destroying the store waits a fraction of a second at most, for a secret that is still on its way.
std::unique_ptr<CredentialStore> MakeKeyringStore(std::string_view profile);

}  // namespace zv

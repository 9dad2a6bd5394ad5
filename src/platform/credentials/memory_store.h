// Secrets that last as long as the store does, for driven runs.
#pragma once

#include <memory>

#include "platform/credentials/credential_store.h"

namespace zv {

std::unique_ptr<CredentialStore> MakeMemoryCredentialStore();

}  // namespace zv

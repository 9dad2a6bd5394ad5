// The store of local play. It charges nothing, and its receipts are good only at the local server.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/store.h"
#include "platform/trial/trial_display.h"

namespace zv {

// Pending purchases are kept in `ledger`.
std::unique_ptr<InAppStore> MakeTrialStore(std::shared_ptr<TrialDisplay> display, std::filesystem::path ledger);

}  // namespace zv

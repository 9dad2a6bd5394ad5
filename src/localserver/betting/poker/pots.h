// Shares out what was staked in a hand: the main pot, the side pots, and ties.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zv::server::holdem {

struct Claim {
  int64_t staked = 0;
  std::optional<uint32_t> strength;  // none for a player who folded
};

// What each claim is paid; together, all that was staked. Nobody wins more from a player than their own stake. The
// odd chips of a tie go to the earliest claims. At least one claim must have a strength.
std::vector<int64_t> SharePots(std::span<const Claim> claims);

}  // namespace zv::server::holdem

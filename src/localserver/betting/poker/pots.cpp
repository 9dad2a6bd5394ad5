#include "localserver/betting/poker/pots.h"

#include <algorithm>
#include <set>

namespace zv::server::holdem {
namespace {

// The best hands among those who staked at least `level`.
std::vector<size_t> Winners(std::span<const Claim> claims, int64_t level) {
  std::optional<uint32_t> best;
  for (const Claim& claim : claims) {
    if (claim.staked >= level) best = std::max(best, claim.strength);
  }
  std::vector<size_t> winners;
  for (size_t i = 0; i < claims.size(); ++i) {
    if (claims[i].staked >= level && claims[i].strength == best) winners.push_back(i);
  }
  return winners;
}

}  // namespace

std::vector<int64_t> SharePots(std::span<const Claim> claims) {
  std::set<int64_t> levels;
  for (const Claim& claim : claims) {
    if (claim.strength) levels.insert(claim.staked);
  }

  std::vector<int64_t> paid(claims.size());
  int64_t floor = 0;
  for (const int64_t level : levels) {
    // The last pot also takes whatever a player who folded had staked beyond it.
    const bool last = level == *levels.rbegin();
    int64_t pot = 0;
    for (const Claim& claim : claims) {
      pot += std::max<int64_t>((last ? claim.staked : std::min(claim.staked, level)) - floor, 0);
    }
    const std::vector<size_t> winners = Winners(claims, level);
    const auto count = static_cast<int64_t>(winners.size());
    for (int64_t i = 0; i < count; ++i) paid[winners[i]] += pot / count + (i < pot % count ? 1 : 0);
    floor = level;
  }
  return paid;
}

}  // namespace zv::server::holdem

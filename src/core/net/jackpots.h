// The jackpot pushes of the slot machine and mini Poker.
#pragma once

#include <algorithm>

#include "core/config/config.h"
#include "wire/param_object.h"

namespace zv {

// Takes the first three bet levels of "arr_jackpot"; a bad entry changes none of them.
inline void StoreJackpots(const ParamObject& params, Jackpots& jackpots) {
  const ParamArray& entries = params.GetArray("arr_jackpot");
  Jackpots read = jackpots;
  for (size_t i = 0; i < std::min(entries.size(), read.size()); ++i) read[i] = entries[i].GetLong("jackpot");
  jackpots = read;
}

}  // namespace zv

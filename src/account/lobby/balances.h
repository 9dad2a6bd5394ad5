// Taking the player's gold and diamonds from a reply. A reply that is bad in either changes neither.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/config/config.h"
#include "wire/param_object.h"

namespace zv {

inline void StoreBalances(const ParamObject& params) {
  const int64_t money = params.GetLong("money");
  Config.__DIAMOND__ = params.GetLong("diamond");
  Config.__MONEY__ = money;
}

// For a reply that may leave either out.
inline void StorePresentBalances(const ParamObject& params, std::string_view moneyKey, std::string_view diamondKey) {
  const int64_t money = params.GetLongOr(moneyKey, Config.__MONEY__);
  Config.__DIAMOND__ = params.GetLongOr(diamondKey, Config.__DIAMOND__);
  Config.__MONEY__ = money;
}

}  // namespace zv

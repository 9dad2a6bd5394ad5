// What the two Tiến Lên tables share: thirteen cards, a deal that gives the lead, and the special hands.
#pragma once

#include <string_view>

#include "games/tables/framework/shedding/shedding_table.h"
#include "wire/param_object.h"

namespace zv {

class TienLenTable : public SheddingTable {
 public:
  static constexpr int kHandSize = 13;

  explicit TienLenTable(const char* felt);

  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams) override;

 protected:
  // `loss` words a seat that has gained nothing.
  void ShowSpecialFinish(const SpecialFinish& finish, Verdict (*loss)(const ResultEntry&));

 private:
  void OnDealCard(const ParamObject& params);
};

}  // namespace zv

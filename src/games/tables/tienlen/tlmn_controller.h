// Tiến Lên Miền Nam: the match goes on until all but one have shed their cards, and the order ranks them.
#pragma once

#include <string_view>

#include "games/tables/tienlen/tienlen_table.h"
#include "wire/param_object.h"

namespace zv {

class TLMNController : public TableController<TLMNController, TienLenTable> {
 public:
  TLMNController() : TableController("table/felt_green") {}

  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams) override;

 private:
  bool RestoreRank(int seat, int rank) override;
  void OnFightAllCard(const ParamObject& params) const;
  void OnFinishMatch(const ParamObject& params);
  void OnFinishSpecial(const ParamObject& params);
};

}  // namespace zv

// Tiến Lên Miền Nam: the match goes on until all but one have shed their cards, and the order ranks them.
#pragma once

#include "games/tables/tienlen/tienlen_table.h"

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

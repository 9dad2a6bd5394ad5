// Tiến Lên Đếm Lá: the first to shed every card wins, and the others lose by the cards that they still hold.
#pragma once

#include <string_view>

#include "games/tables/tienlen/tienlen_table.h"
#include "wire/param_object.h"

namespace zv {

class TLDLController : public TableController<TLDLController, TienLenTable> {
 public:
  TLDLController() : TableController("table/felt_teal") {}

  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams) override;

 private:
  void OnFinishMatch(const ParamObject& params);
  void OnFinishSpecial(const ParamObject& params);
};

}  // namespace zv

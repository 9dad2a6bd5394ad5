// The three boards over a table, with their rows: a match's result, a player's statistics, and invitations.
#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/touch_area.h"
#include "games/tables/framework/table_records.h"
#include "games/tables/framework/table_view.h"

namespace zv {

// Fills child 4 of the panel.
void BuildTableBoards(const Node& boards, TableView& view);

struct ResultRow {
  std::string avatar;
  int number = 0;
  std::string nick;
  int64_t money = 0;
  std::string text;
};

void AddResultRow(const Node& grid, const ResultRow& result);
// An entry whose game has no icon leaves its place empty.
void FillStatisticsBoard(const StatisticsBoardView& view, const UserStatistic& user, bool isOwn);
// Returns the row's button, which is named after the account.
Handle<Button> AddInviteRow(const Node& grid, const InviteRow& invite);

}  // namespace zv

/*
 * Builds the sheet of won jackpots and fills it from a log reply. One table of columns places both
 * the titles and the cells, and the texts of a row must come in the order of that table. Filling
 * reads the whole reply before it touches the list, so if reading an entry throws, the old rows
 * stay.
 */
#include "games/minigames/shell/jackpot_log.h"

#include "core/ui/pieces.h"
#include "core/util/format_money.h"
#include "games/minigames/shell/board.h"

namespace zv {
namespace {

constexpr size_t kMostRows = 200;
constexpr Vec2 kCell{720, 48};
constexpr Vec2 kRowSize{708, 42};
constexpr float kHeadHeight = 78;
constexpr float kFootHeight = 20;

struct Column {
  std::string_view name;
  std::string_view title;
  // Where the text starts if its pivot is left, and where it ends if that is right.
  float x;
  TextStyle style;
};

constexpr Column kColumns[] = {
    {"date", "Thời gian", -340, ui::kSmall.Pivoted(kLeft).Fit(185)},
    {"name", "Người chơi", -140, ui::kStrong.Sized(20).Pivoted(kLeft).Fit(210).NoSmallerThan(17).Plain()},
    {"bet", "Mức cược", 185, ui::kBody.Sized(20).Pivoted(kRight).Fit(105)},
    {"money", "Thắng", 340, ui::kAmount.Pivoted(kRight).Fit(140)},
};

using RowTexts = std::array<std::string, std::size(kColumns)>;

Node AddRow(const Node& parent, const RowTexts& texts) {
  Node row = ui::Image(parent, "row", {0, 0}, "ui/row", kRowSize).Owner();
  for (size_t i = 0; i < texts.size(); ++i) {
    ui::Text(row, kColumns[i].name, {kColumns[i].x, 0}, texts[i], kColumns[i].style);
  }
  return row;
}

}  // namespace

Node AddJackpotLog(const Node& parent, Vec2 at, Vec2 size) {
  Node sheet = AddSheet(parent, "jackpot_log", at, size, "LỊCH SỬ NỔ HŨ");
  for (const Column& column : kColumns) {
    const TextStyle style = ui::kAmount.Sized(18).Pivoted(column.style.pivot);
    // The titles sit 56 below the sheet's top edge: at a height of 500, y is 250 - 78 + 22 = 194.
    ui::Caption(sheet, column.title, style, {column.x, size.y / 2 - kHeadHeight + 22});
  }
  // The head takes 78 from the top and the foot 20 from the bottom, so the list's centre lies at
  // (20 - 78) / 2 = -29.
  const ui::List list = ui::ScrollList(sheet, "list", {0, (kFootHeight - kHeadHeight) / 2},
                                       {kCell.x, size.y - kHeadHeight - kFootHeight}, kCell, "Chưa có ai nổ hũ.");
  AddRow(list.node, {}).SetActive(false);
  ui::CloseButton(sheet).Owner().SetName("close_log");
  return sheet;
}

void FillJackpotLog(const Node& sheet, const ParamObject& reply, std::string_view dateFormat) {
  std::vector<RowTexts> rows;
  for (const ParamObject& entry : reply.GetArray("jackpots")) {
    // Entries after the first 200 are left out.
    if (rows.size() == kMostRows) break;
    rows.push_back({FormatMoney::formatDate(entry.GetLong("gen_date"), dateFormat), entry.GetString("fb_name"),
                    Dotted(entry.GetInt("bet")), Dotted(entry.GetLong("money"))});
  }
  const Handle<ScrollView> list = sheet.Child(0).Get<ScrollView>();
  if (!list) return;
  list->Content().DestroyChildren();
  for (const RowTexts& texts : rows) AddRow(list->Content(), texts);
  // The old scroll position belonged to rows that are gone.
  list->ScrollToStart();
}

}  // namespace zv

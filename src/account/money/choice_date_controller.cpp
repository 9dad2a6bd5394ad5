/*
 * Builds three drop-downs on the component's own node and joins what is picked into one date text.
 * A tap on a field opens its list and closes the other two; a tap on an item stores the item's
 * name, shows it and closes all three. The parts are kept as text, where empty means not chosen
 * yet.
 */
#include "account/money/choice_date_controller.h"

#include "core/util/format_money.h"
#include "platform/platform.h"

namespace zv {
namespace {

constexpr int kDays = 31;
constexpr int kMonths = 12;
constexpr int kYears = 100;
constexpr float kColumnWidth = 180;
constexpr float kColumnPitch = 194;
constexpr int kRowsShown = 5;

std::string MonthText(const std::string& month) { return "Tháng " + month; }

}  // namespace

void ChoiceDateController::OnCreate() {
  using Self = ChoiceDateController;
  // The pointer to member gives each button its own opener, so the three columns can share this
  // code.
  const auto column = [this](std::string_view name, float x, std::string_view prompt, void (Self::*open)() const) {
    DropDown made(Owner(), name, {x, 0}, kColumnWidth, kRowsShown);
    made.label->SetText(prompt);
    made.button->SetOnClick([this, open] { (this->*open)(); });
    return made;
  };
  m_Days = column("day", -kColumnPitch, "Ngày", &Self::BtDateOnClick);
  m_Months = column("month", 0, "Tháng", &Self::BtMonthOnClick);
  m_Years = column("year", kColumnPitch, "Năm", &Self::BtYearOnClick);

  for (int day = 1; day <= kDays; ++day) {
    const std::string name = std::to_string(day);
    m_Days.AddItem(name, name, std::bind_front(&Self::SelectDateOnClick, this));
  }
  for (int month = 1; month <= kMonths; ++month) {
    const std::string name = std::to_string(month);
    m_Months.AddItem(name, MonthText(name), std::bind_front(&Self::SelectMonthOnClick, this));
  }
  // The list starts at the device's current year and goes back 100 years, this one included: from
  // 2024 it ends at 1925.
  const int thisYear = std::stoi(FormatMoney::formatDate(Platform::Current().device->UnixMillis(), "yyyy"));
  for (int year = thisYear; year > thisYear - kYears; --year) {
    const std::string name = std::to_string(year);
    m_Years.AddItem(name, name, std::bind_front(&Self::SelectYearOnClick, this));
  }
}

std::string ChoiceDateController::GetTimeSelect() const {
  // The parts are item names made by std::to_string, so a single digit gets no leading zero.
  return mDate.empty() || mMonth.empty() || mYear.empty() ? "" : mYear + "-" + mMonth + "-" + mDate;
}

void ChoiceDateController::SelectDateOnClick(const Node& item) {
  m_Days.label->SetText(mDate = item.Name());
  ShowOnly(nullptr);
}

void ChoiceDateController::SelectMonthOnClick(const Node& item) {
  // The inner assignment stores the bare number, such as "5", while the label gets the word in
  // front of it.
  m_Months.label->SetText(MonthText(mMonth = item.Name()));
  ShowOnly(nullptr);
}

void ChoiceDateController::SelectYearOnClick(const Node& item) {
  m_Years.label->SetText(mYear = item.Name());
  ShowOnly(nullptr);
}

// With nullptr no column matches and all lists close. A second tap on an open field leaves its
// list open, as this sets the state and does not toggle it.
void ChoiceDateController::ShowOnly(const DropDown* opened) const {
  for (const DropDown* column : {&m_Days, &m_Months, &m_Years}) column->list.SetActive(column == opened);
}

}  // namespace zv

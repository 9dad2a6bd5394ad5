// A picker for a day, a month and a year. It does not check the calendar.
#pragma once

#include <string>

#include "account/money/drop_down.h"

namespace zv {

// It builds its three columns, "day", "month" and "year", on its own node.
class ChoiceDateController : public Component {
 public:
  // "2001-2-31", or nothing until all three have been chosen.
  std::string GetTimeSelect() const;

  void BtDateOnClick() const { ShowOnly(&m_Days); }
  void BtMonthOnClick() const { ShowOnly(&m_Months); }
  void BtYearOnClick() const { ShowOnly(&m_Years); }
  void SelectDateOnClick(const Node& item);
  void SelectMonthOnClick(const Node& item);
  void SelectYearOnClick(const Node& item);

 private:
  void OnCreate() override;
  void ShowOnly(const DropDown* opened) const;

  DropDown m_Days;
  DropDown m_Months;
  DropDown m_Years;
  std::string mDate;
  std::string mMonth;
  std::string mYear;
};

}  // namespace zv

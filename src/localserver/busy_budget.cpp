/*
 * Gathers waiting time as the clock moves on and grants it in slices.
 */
#include "localserver/busy_budget.h"

#include <algorithm>

namespace zv::server {

BusyBudget::Millis BusyBudget::Take(Clock::time_point now) {
  if (now > m_Since) {
    m_Unused += (now - m_Since) / kShareOfTime;
    m_Since = now;
    const Millis gathered = std::chrono::duration_cast<Millis>(m_Unused);
    // The fraction is kept: 7 ms gather 1.4, and 0.4 carries over.
    m_Unused -= gathered;
    m_Left = std::min(kMost, m_Left + gathered);
  }
  const Millis granted = std::min(kSlice, m_Left);
  m_Left -= granted;
  return granted;
}

}  // namespace zv::server

/*
 * Lets a handler clear the queue during a scan: Clear parks the entries and changes the
 * generation, and Remove then erases nothing.
 */
#include "core/net/response_queue.h"

namespace zv {

void ResponseQueue::Clear() {
  m_Cleared.emplace_back().swap(m_Entries);
  ++m_Generation;
}

unsigned ResponseQueue::BeginScan() {
  m_Cleared.clear();
  return m_Generation;
}

void ResponseQueue::Remove(size_t index, unsigned generation) {
  ++m_TakenCount;
  if (generation == m_Generation) m_Entries.erase(m_Entries.begin() + static_cast<ptrdiff_t>(index));
}

}  // namespace zv

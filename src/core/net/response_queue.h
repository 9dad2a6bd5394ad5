// The one queue in which every reply waits until a screen takes it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "wire/param_object.h"

namespace zv {

struct ExtensionResponse {
  std::string ExtCmd;
  ParamObject ExtParams;
};

class ResponseQueue {
 public:
  void Append(std::string cmd, ParamObject params = {}) { m_Entries.push_back({std::move(cmd), std::move(params)}); }
  void Clear();
  const std::deque<ExtensionResponse>& Entries() const { return m_Entries; }
  // How many entries scans have removed so far.
  int64_t TakenCount() const { return m_TakenCount; }

  // Offers the entries to `take`, oldest first, and removes the first that it takes; one that makes it throw
  // ParamError is rejected and removed too. `take` may append to the queue or empty it.
  template <class Take>
  void Scan(Take take) {
    const unsigned generation = BeginScan();
    size_t index = 0;
    const ExtensionResponse* entry = nullptr;
    try {
      for (const size_t end = m_Entries.size(); index < end && generation == m_Generation; ++index) {
        entry = &m_Entries[index];
        if (take(std::string_view(entry->ExtCmd), entry->ExtParams)) return Remove(index, generation);
      }
    } catch (const ParamError& error) {
      if (onRejected) onRejected(entry->ExtCmd, error);
      Remove(index, generation);
    }
  }

  std::function<void(const std::string& cmd, const ParamError& error)> onRejected;

 private:
  unsigned BeginScan();
  void Remove(size_t index, unsigned generation);

  // Appending to a deque moves no entry, so a handler's parameters stay valid.
  std::deque<ExtensionResponse> m_Entries;
  // Clear keeps the entries here until the next scan, for the handler that may be reading one.
  std::deque<std::deque<ExtensionResponse>> m_Cleared;
  unsigned m_Generation = 0;
  int64_t m_TakenCount = 0;
};

}  // namespace zv

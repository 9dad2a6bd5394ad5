// A controller's replies by name. A handler reads its record first and touches the screen second, so that a bad
// reply, which throws ParamError, changes nothing.
#pragma once

#include <bitset>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "wire/param_object.h"

namespace zv {

// For a reply that is taken and ignored.
inline constexpr auto kDropReply = [](const ParamObject& /*params*/) {};

template <class Controller>
class ReplyTable {
 public:
  struct Row {
    // A member function that takes the parameters or nothing, or a free function that takes them.
    template <class Handler>
    Row(std::string_view replyName, Handler handler)
        : name(replyName), handle([handler](Controller& controller, const ParamObject& params) {
            if constexpr (std::invocable<Handler, Controller&, const ParamObject&>) {
              std::invoke(handler, controller, params);
            } else if constexpr (std::invocable<Handler, Controller&>) {
              std::invoke(handler, controller);
            } else {
              handler(params);
            }
          }) {}

    std::string_view name;
    std::function<void(Controller&, const ParamObject&)> handle;
  };

  ReplyTable(std::initializer_list<Row> rows) : m_Rows(rows) {
    for (const Row& row : m_Rows) m_Sieve.set(Digest(row.name));
  }

  // Says whether the table has that reply.
  bool Dispatch(Controller& controller, std::string_view name, const ParamObject& params) const {
    if (name.empty() || !m_Sieve[Digest(name)]) return false;
    for (const Row& row : m_Rows) {
      if (row.name != name) continue;
      row.handle(controller, params);
      return true;
    }
    return false;
  }

 private:
  static constexpr size_t kSieveSize = 1024;

  // Every unclaimed reply is offered to every screen every frame, so saying no must cost next to nothing.
  static size_t Digest(std::string_view name) {
    return (name.size() * 97 + size_t{static_cast<uint8_t>(name.front())} * 31 + static_cast<uint8_t>(name.back())) %
           kSieveSize;
  }

  std::vector<Row> m_Rows;
  std::bitset<kSieveSize> m_Sieve;
};

}  // namespace zv

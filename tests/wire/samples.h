// One message of each kind, holding a value of every type between them.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "wire/message.h"
#include "wire/param_object.h"

namespace zv::wire {

inline std::vector<Message> SampleMessages() {
  // Zero, false and empty text must come back as entries with their types, and not vanish as
  // defaults.
  const ParamObject seat = ParamObject().PutInt("seat", 0).PutBool("ready", false).PutString("nick", "");
  // The explicit 16 is the text's length in bytes: 11 for the words, one for the zero and four for
  // the fish. Without it the string would end at the zero. The small long is there because it must
  // return as a long although it would fit an int.
  const ParamObject params = ParamObject()
                                 .PutString("text", std::string("Tiến Lên\0🐠", 16))
                                 .PutBool("flag", true)
                                 .PutInt("int", std::numeric_limits<int>::min())
                                 .PutLong("long", std::numeric_limits<int64_t>::max())
                                 .PutLong("small long", 0)
                                 .PutFloat("float", -0.1f)
                                 .PutIntArray("ints", {-1, 0, 51})
                                 .PutLongArray("longs", {int64_t{1} << 40})
                                 .PutFloatArray("floats", {0.5f})
                                 .PutStringArray("texts", {"", "Sâm"})
                                 .PutLongArray("no longs", {})
                                 .PutArray("no objects", {})
                                 .PutObject("object", seat)
                                 .PutArray("objects", {seat, {}});
  // The framing test compares the whole list in order, so a new kind of message is covered there
  // once it is added here.
  return {LoginRequest{"zone", "an", "mật khẩu", seat},
          LoginAccepted{"an"},
          LoginRefused{"no"},
          JoinRequest{"table", "key", true},
          JoinAccepted{"table"},
          JoinRefused{"full"},
          Extension{"game.fight", "table", params},
          PublicMessage{"table", "an", "chào", seat},
          Ping{},
          Pong{}};
}

}  // namespace zv::wire

// The messages of zevaro.proto as plain values.
#pragma once

#include <string>
#include <variant>

#include "wire/param_object.h"

namespace zv::wire {

struct LoginRequest {
  std::string zone;
  std::string userName;
  std::string password;
  ParamObject data;
  bool operator==(const LoginRequest&) const = default;
};

struct LoginAccepted {
  std::string userName;
  bool operator==(const LoginAccepted&) const = default;
};

struct LoginRefused {
  std::string message;
  bool operator==(const LoginRefused&) const = default;
};

struct JoinRequest {
  std::string room;
  std::string password;
  bool stay = false;
  bool operator==(const JoinRequest&) const = default;
};

struct JoinAccepted {
  std::string room;
  bool operator==(const JoinAccepted&) const = default;
};

struct JoinRefused {
  std::string message;
  bool operator==(const JoinRefused&) const = default;
};

// A command of the client (to the zone when `room` is empty), or a reply or push of the server.
struct Extension {
  std::string cmd;
  std::string room;
  ParamObject params;
  bool operator==(const Extension&) const = default;
};

struct PublicMessage {
  std::string room;
  std::string sender;
  std::string text;
  ParamObject data;
  bool operator==(const PublicMessage&) const = default;
};

struct Ping {
  bool operator==(const Ping&) const = default;
};

struct Pong {
  bool operator==(const Pong&) const = default;
};

using Message = std::variant<LoginRequest, LoginAccepted, LoginRefused, JoinRequest, JoinAccepted, JoinRefused,
                             Extension, PublicMessage, Ping, Pong>;

}  // namespace zv::wire

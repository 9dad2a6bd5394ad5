/*
 * Converts between Message values and the bytes of a schema::Frame. Serialize visits the message
 * with MessageWriter, which picks the matching body of the frame and leaves ParamObjects to Write
 * and ValueWriter, which call each other for objects inside objects. Parse goes the other way
 * through ReadMessage, ReadObject and ReadValue. The readers report bad input by throwing
 * Malformed, which Parse turns into an empty result. Text passes through RepairUtf8 on the way in
 * and is written as it stands on the way out.
 */
#include "wire/codec.h"

#include <zevaro.pb.h>

#include "wire/utf8.h"

namespace zv::wire {
namespace {

// Declared ahead because ValueWriter calls it for nested objects, and it in turn needs
// ValueWriter.
void Write(const ParamObject& object, schema::Object& out);

// Has one overload for each type ParamValue can hold, so the C++ type alone decides which field of
// the entry is set: a long of 5 does not travel as an int.
struct ValueWriter {
  schema::Entry& out;

  void operator()(const std::string& value) const { out.set_string_value(value); }
  void operator()(bool value) const { out.set_bool_value(value); }
  void operator()(int value) const { out.set_int_value(value); }
  void operator()(int64_t value) const { out.set_long_value(value); }
  void operator()(float value) const { out.set_float_value(value); }
  // Calling mutable_int_array selects the array type even when there are no values to add, so an
  // empty int[] arrives as an empty int[] and not as an entry without a value.
  void operator()(const std::vector<int>& values) const { Fill(*out.mutable_int_array(), values); }
  void operator()(const std::vector<int64_t>& values) const { Fill(*out.mutable_long_array(), values); }
  void operator()(const std::vector<float>& values) const { Fill(*out.mutable_float_array(), values); }
  void operator()(const std::vector<std::string>& values) const { Fill(*out.mutable_string_array(), values); }
  void operator()(const ParamObject& value) const { Write(value, *out.mutable_object_value()); }
  void operator()(const ParamArray& values) const {
    schema::ObjectArray& array = *out.mutable_object_array();
    for (const ParamObject& value : values) Write(value, *array.add_values());
  }

  static void Fill(auto& array, const auto& values) { array.mutable_values()->Add(values.begin(), values.end()); }
};

void Write(const ParamObject& object, schema::Object& out) {
  for (const ParamObject::Entry& entry : object.Entries()) {
    schema::Entry& written = *out.add_entries();
    written.set_key(entry.key);
    std::visit(ValueWriter{written}, entry.value);
  }
}

// A new alternative of Message needs an overload here and a case in ReadMessage.
struct MessageWriter {
  schema::Frame& frame;

  void operator()(const LoginRequest& message) const {
    auto& out = *frame.mutable_login_request();
    out.set_zone(message.zone);
    out.set_user_name(message.userName);
    out.set_password(message.password);
    Write(message.data, *out.mutable_data());
  }
  void operator()(const JoinRequest& message) const {
    auto& out = *frame.mutable_join_request();
    out.set_room(message.room);
    out.set_password(message.password);
    out.set_stay(message.stay);
  }
  void operator()(const Extension& message) const {
    auto& out = *frame.mutable_extension();
    out.set_cmd(message.cmd);
    out.set_room(message.room);
    Write(message.params, *out.mutable_params());
  }
  void operator()(const PublicMessage& message) const {
    auto& out = *frame.mutable_public_message();
    out.set_room(message.room);
    out.set_sender(message.sender);
    out.set_text(message.text);
    Write(message.data, *out.mutable_data());
  }
  void operator()(const LoginAccepted& message) const {
    frame.mutable_login_accepted()->set_user_name(message.userName);
  }
  void operator()(const LoginRefused& message) const { frame.mutable_login_refused()->set_message(message.message); }
  void operator()(const JoinAccepted& message) const { frame.mutable_join_accepted()->set_room(message.room); }
  void operator()(const JoinRefused& message) const { frame.mutable_join_refused()->set_message(message.message); }
  // A ping has no fields, but touching mutable_ping selects the body; without it the frame would
  // be empty and Parse would refuse it.
  void operator()(const Ping&) const { frame.mutable_ping(); }
  void operator()(const Pong&) const { frame.mutable_pong(); }
};

// Thrown by the readers below and caught by Parse.
struct Malformed {};

ParamObject ReadObject(const schema::Object& object, int depth = 1);

template <typename T>
std::vector<T> ReadNumbers(const google::protobuf::RepeatedField<T>& values) {
  return {values.begin(), values.end()};
}

// `depth` is the level of the object that holds this entry.
ParamValue ReadValue(const schema::Entry& entry, int depth) {
  switch (entry.value_case()) {
    case schema::Entry::kStringValue:
      return RepairUtf8(entry.string_value());
    case schema::Entry::kBoolValue:
      return entry.bool_value();
    case schema::Entry::kIntValue:
      return entry.int_value();
    case schema::Entry::kLongValue:
      return entry.long_value();
    case schema::Entry::kFloatValue:
      return entry.float_value();
    case schema::Entry::kIntArray:
      return ReadNumbers(entry.int_array().values());
    case schema::Entry::kLongArray:
      return ReadNumbers(entry.long_array().values());
    case schema::Entry::kFloatArray:
      return ReadNumbers(entry.float_array().values());
    case schema::Entry::kStringArray: {
      std::vector<std::string> texts;
      for (const std::string& text : entry.string_array().values()) texts.push_back(RepairUtf8(text));
      return texts;
    }
    case schema::Entry::kObjectValue:
      return ReadObject(entry.object_value(), depth + 1);
    case schema::Entry::kObjectArray: {
      ParamArray objects;
      // Each object lies one level below the holder; the array itself adds no level.
      for (const auto& object : entry.object_array().values()) objects.push_back(ReadObject(object, depth + 1));
      return objects;
    }
    case schema::Entry::VALUE_NOT_SET:
      break;
  }
  // Reached when the entry carries no value, or one in a field that this schema does not know,
  // which the parser does not count as the entry's value.
  throw Malformed{};
}

ParamObject ReadObject(const schema::Object& object, int depth) {
  // The outermost object has depth 1, so with kMaxNesting at 16 a chain of 16 objects is read and
  // the 17th throws, before any of its entries is looked at.
  if (depth > kMaxNesting) throw Malformed{};
  ParamObject result;
  // Appended, not put: looking each key up would make a frame full of keys take quadratic time.
  result.Entries().reserve(object.entries().size());
  for (const auto& entry : object.entries()) {
    // A key that occurs twice on the wire gives two entries; the getters of ParamObject find the
    // first.
    result.Entries().push_back({RepairUtf8(entry.key()), ReadValue(entry, depth)});
  }
  return result;
}

Message ReadMessage(const schema::Frame& frame) {
  switch (frame.body_case()) {
    case schema::Frame::kLoginRequest: {
      const auto& in = frame.login_request();
      return LoginRequest{RepairUtf8(in.zone()), RepairUtf8(in.user_name()), RepairUtf8(in.password()),
                          ReadObject(in.data())};
    }
    case schema::Frame::kLoginAccepted:
      return LoginAccepted{RepairUtf8(frame.login_accepted().user_name())};
    case schema::Frame::kLoginRefused:
      return LoginRefused{RepairUtf8(frame.login_refused().message())};
    case schema::Frame::kJoinRequest: {
      const auto& in = frame.join_request();
      return JoinRequest{RepairUtf8(in.room()), RepairUtf8(in.password()), in.stay()};
    }
    case schema::Frame::kJoinAccepted:
      return JoinAccepted{RepairUtf8(frame.join_accepted().room())};
    case schema::Frame::kJoinRefused:
      return JoinRefused{RepairUtf8(frame.join_refused().message())};
    case schema::Frame::kExtension: {
      const auto& in = frame.extension();
      return Extension{RepairUtf8(in.cmd()), RepairUtf8(in.room()), ReadObject(in.params())};
    }
    case schema::Frame::kPublicMessage: {
      const auto& in = frame.public_message();
      return PublicMessage{RepairUtf8(in.room()), RepairUtf8(in.sender()), RepairUtf8(in.text()),
                           ReadObject(in.data())};
    }
    case schema::Frame::kPing:
      return Ping{};
    case schema::Frame::kPong:
      return Pong{};
    case schema::Frame::BODY_NOT_SET:
      break;
  }
  // Zero bytes are a valid encoding of a Frame with no body, so empty input gets through the
  // parser and is refused here.
  throw Malformed{};
}

}  // namespace

// Does not check the nesting: an object deeper than kMaxNesting is written, but Parse at the other
// end returns nothing for it.
std::string Serialize(const Message& message) {
  schema::Frame frame;
  std::visit(MessageWriter{frame}, message);
  return frame.SerializeAsString();
}

// The size is narrowed to int, so the input must stay below 2 GiB; FrameDecoder passes at most
// kMaxMessageBytes.
std::optional<Message> Parse(std::string_view bytes) {
  schema::Frame frame;
  // The parser's own recursion limit protects the stack until ReadObject applies ours.
  if (!frame.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return std::nullopt;
  try {
    return ReadMessage(frame);
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

}  // namespace zv::wire

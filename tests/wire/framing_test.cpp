/*
 * Sends messages through EncodeFrame and FrameDecoder and checks both what comes back and what is
 * refused. Nested and OfSize build messages on either side of the limits, and Decode runs a single
 * frame through a fresh decoder. A decoder keeps state between calls, both for a frame that is
 * still incomplete and for a failure, so the tests feed it in pieces and go on asking after an
 * error.
 */
#include "wire/framing.h"

#include <gtest/gtest.h>

#include "tests/wire/samples.h"
#include "wire/codec.h"
#include "wire/utf8.h"

namespace zv::wire {
namespace {

using namespace std::string_literals;

Message Nested(int depth, bool inArrays) {
  ParamObject object;
  while (--depth > 0) object = inArrays ? ParamObject().PutArray("a", {object}) : ParamObject().PutObject("o", object);
  return Extension{.params = object};
}

Message OfSize(size_t bytes) {
  // Holds for sizes around kMaxMessageBytes, which the assertion in MessagesAtTheLimitsPass
  // checks; bytes must not be below it, or the subtraction wraps.
  constexpr size_t kTagsAndLengths = 8;
  return LoginRefused{std::string(bytes - kTagsAndLengths, 'a')};
}

std::optional<Message> Decode(std::string_view frame) {
  FrameDecoder decoder;
  decoder.Feed(frame);
  return decoder.Next();
}

TEST(Framing, EveryMessageSurvivesHoweverTheStreamIsCut) {
  std::string stream;
  for (const Message& message : SampleMessages()) stream += EncodeFrame(message);

  for (const size_t piece : {size_t{1}, size_t{7}, stream.size()}) {
    FrameDecoder decoder;
    std::vector<Message> decoded;
    for (size_t at = 0; at < stream.size(); at += piece) {
      // The piece is a temporary that dies with this statement, so the decoder must keep its own
      // copy of an unfinished frame.
      decoder.Feed(stream.substr(at, piece));
      while (std::optional<Message> message = decoder.Next()) decoded.push_back(*message);
    }
    EXPECT_EQ(decoded, SampleMessages()) << "in pieces of " << piece;
  }
}

TEST(Framing, BytesAreThoseOfTheProtocolDocument) {
  EXPECT_EQ(EncodeFrame(Extension{"a.b", "r", ParamObject().PutInt("n", 1)}),
            "\x00\x00\x00\x13\x3a\x11\x0a\x03\x61\x2e\x62\x12\x01\x72\x1a\x07\x0a\x05\x0a\x01\x6e\x20\x02"s);
}

TEST(Framing, MessagesAtTheLimitsPass) {
  ASSERT_EQ(Serialize(OfSize(kMaxMessageBytes)).size(), kMaxMessageBytes);
  for (const Message& message : {OfSize(kMaxMessageBytes), Nested(kMaxNesting, false), Nested(kMaxNesting, true)}) {
    EXPECT_TRUE(Decode(EncodeFrame(message)) == message);
  }
}

TEST(Framing, NothingIsReadAfterABadFrame) {
  const std::pair<const char*, std::string> cases[] = {
      {"one byte too large", EncodeFrame(OfSize(kMaxMessageBytes + 1))},
      {"largest length", "\xff\xff\xff\xff"s},
      {"empty", "\0\0\0\0"s},
      {"not a message", "\0\0\0\2\xff\xff"s},
      {"unknown kind", "\0\0\0\2\x7a\x00"s},
      {"entry without a value", "\0\0\0\6\x3a\x04\x1a\x02\x0a\x00"s},
      {"too deep", EncodeFrame(Nested(kMaxNesting + 1, false))},
      {"too deep in arrays", EncodeFrame(Nested(kMaxNesting + 1, true))},
      {"far too deep", EncodeFrame(Nested(200, false))},
  };
  for (const auto& [name, frame] : cases) {
    FrameDecoder decoder;
    // A good frame follows each bad one, to show that the decoder does not pick up the stream
    // again. Failed() tells a refusal from merely waiting for more bytes, which also yields no
    // message.
    decoder.Feed(frame + EncodeFrame(Ping{}));
    EXPECT_FALSE(decoder.Next()) << name;
    EXPECT_FALSE(decoder.Next()) << name;
    EXPECT_TRUE(decoder.Failed()) << name;
  }
}

TEST(Framing, DamagedTextIsRepairedSilently) {
  const auto holding = [](const std::string& text) -> Message {
    return Extension{text, text, ParamObject().PutString(text, text).PutStringArray("texts", {text})};
  };
  testing::internal::CaptureStderr();
  // Each bad byte becomes one question mark: one for ff, three for the encoded surrogate, two for
  // the character cut off at the end.
  EXPECT_EQ(Decode(EncodeFrame(holding("ế\xff\xed\xa0\x80x\xe1\xba"))), holding("ế????x??"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Utf8, TextIsMeasuredAndCutInCharacters) {
  EXPECT_EQ(CountCharacters("Tiến🐠"), 5u);
  EXPECT_EQ(FirstCharacters("Tiến🐠", 3), "Tiế");
  EXPECT_EQ(FirstCharacters("Tiến🐠", 5), "Tiến🐠");
}

}  // namespace
}  // namespace zv::wire

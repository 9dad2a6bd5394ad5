#include "engine/text/font.h"
#include "engine/text/text_raster.h"
#include "engine/text/unicode.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/typewriter.h"
#include "tests/engine/stage_fixture.h"

namespace zv {
namespace {

using Text = OnStage;

// "Việt" with its two marks as code points of their own.
constexpr std::string_view kDecomposed = "Vie\u0323\u0302t";

TEST_F(Text, OnlyRealMarkupIsStripped) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"[b][210FFFFF]An:[-][/b] chào", "An: chào"},
      {"[00FFFDFF][nick][-]: [i]ơi[/i]", "[nick]: ơi"},
      {"[FFFF0] [GGGGGG] [] [b", "[FFFF0] [GGGGGG] [] [b"},
      {"[-][-][[b]]", "[]"},
      {"a\xFF\xC3", "a\uFFFD\uFFFD"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain);
  const auto letters = ParseMarkup(U"[FF0000]a[00FF0080]b[-]c[-]d");
  EXPECT_EQ(letters[2].style.color, Color::Hex(0xFF0000));
  EXPECT_FALSE(letters[3].style.color);
}

TEST_F(Text, LongTextWrapsShrinksOrIsCutButStaysInItsRoom) {
  std::string words;
  for (int i = 0; i < 40; ++i) words += "Nghiêng ngả ";
  for (const std::string& text : {words, std::string(400, 'W'), std::string(100'000, '\n')}) {
    for (const TextStyle& style : {TextStyle().Wrap(400, 200), TextStyle().Wrap(200, 30)}) {
      const TextLayout layout(text, style);
      EXPECT_LE(layout.size.x, style.room.x);
      EXPECT_LE(layout.size.y, style.room.y);
    }
  }
  const TextLayout shrunk("1.234.567.890", TextStyle().Fit(100));
  EXPECT_LE(shrunk.size.x, 100);
  EXPECT_EQ(shrunk.letters.size(), 13);
  EXPECT_EQ(TextLayout(words, TextStyle().Fit(100)).letters.back().letter, U'…');

  // A box shrinks its text before it breaks a word, and breaks one only at its smallest size.
  const TextStyle box = TextStyle().Sized(30).Wrap(160, 80);
  const TextLayout figure("975308/1123455 (86%)", box);
  EXPECT_EQ(figure.lines.size(), 2);
  EXPECT_EQ(figure.lines[0].end - figure.lines[0].begin, 14);
  const TextLayout word(std::string(60, 'W'), box);
  EXPECT_EQ(word.fontSize, box.minSize);
  EXPECT_GT(word.lines.size(), 1);
}

TEST_F(Text, VietnameseHasItsGlyphsAndAnythingElseStillRasterises) {
  for (const char32_t letter : ToLetters("ăâđêôơưẰẪẶỂỄỘỢỮỹỵ…•")) EXPECT_TRUE(HasGlyph(letter));
  const TextStyle style = TextStyle().Outlined(2);
  const Image image = RasteriseText(TextLayout(std::string("[b]🐠\xFF漢[i]\0x", 16), style), style, 1.5F);
  EXPECT_TRUE(std::ranges::any_of(image.pixels, [](Pixel pixel) { return pixel.a == 255; }));
}

TEST_F(Text, TypewriterTypesWholeLetters) {
  const auto label = root.Add<Label>();
  const auto typewriter = root.Add<Typewriter>(10.0F);
  int finished = 0;
  typewriter->SetOnFinish([&] { ++finished; });
  typewriter->Reset(kDecomposed);
  Wait(0.35);
  EXPECT_EQ(label->ReadableText(), "Việ");
  Wait(1);
  EXPECT_EQ(label->ReadableText(), "Việt");
  EXPECT_EQ(finished, 1);
}

class Fields : public OnStage {
 protected:
  Handle<InputField> AddField(float y, FieldOptions options = {}) {
    return root.AddChild("field", {0, y}).Add<InputField>(Vec2{300, 50}, TextStyle(), std::move(options));
  }
  static std::string Shown(const Handle<InputField>& field) { return field.Owner().GetInChildren<Label>()->Text(); }
  // A tap in events of its own: the window moves the input method to the field only after them.
  void Select(Vec2 point) {
    Tap(point);
    input.FinishEvents();
  }
};

TEST_F(Fields, ComposedAndTypedTextBecomesWholeLetters) {
  const auto field = AddField(0);
  Tap({0, 0});
  input.Compose("vie");
  EXPECT_EQ(Shown(field), "vie");
  EXPECT_EQ(field->Text(), "");
  input.Type(kDecomposed);
  input.Type(" ca");
  input.Type("\u0301");
  EXPECT_EQ(field->Text(), "Việt cá");
  input.PressKey(Key::kBackspace);
  input.Compose("ơ");
  Tap({0, 300});
  EXPECT_EQ(field->Text(), "Việt cơ");
  EXPECT_FALSE(field->HasFocus());
}

TEST_F(Fields, SelectionIsCutPastedAndLimited) {
  const auto field = AddField(0, {.maxLetters = 9});
  Tap({0, 0});
  input.Type("xin chào");
  for (int i = 0; i < 4; ++i) input.PressKey(Key::kLeft, true);
  input.PressKey(Key::kCut);
  Tap({-140, 0});
  input.clipboard += "\n bạn";
  input.PressKey(Key::kPaste);
  EXPECT_EQ(field->Text(), "chào xin ");
}

TEST_F(Fields, TabMovesOnEnterSubmitsAndAPasswordIsNeitherShownNorCopied) {
  AddField(100);
  const auto password = AddField(0, {.password = true});
  int submitted = 0;
  password->onSubmit = [&] { ++submitted; };
  Tap({0, 100});
  input.PressKey(Key::kTab);
  input.FinishEvents();
  input.Type("mật");
  for (const Key key : {Key::kSelectAll, Key::kCopy, Key::kEnter}) input.PressKey(key);
  input.FinishEvents();
  EXPECT_EQ(password->Text(), "mật");
  EXPECT_EQ(Shown(password), "•••");
  EXPECT_EQ(input.clipboard, "");
  EXPECT_EQ(submitted, 1);
}

// An input method commits the word it was composing only after the key or the click that ended it has been delivered,
// and it may clear the composition before or after it commits. When keys come quickly, the last change to the word
// comes after the key too.
TEST_F(Fields, AWordStillComposingWhenTheFocusMovesOrEnterIsPressedLandsOnceInItsOwnField) {
  enum class Ending { kTab, kClick, kEnter };
  const auto name = AddField(100);
  const auto password = AddField(0, {.password = true});
  int submitted = 0;
  std::string submittedText;
  password->onSubmit = [&] {
    ++submitted;
    submittedText = password->Text();
  };
  for (const Ending ending : {Ending::kTab, Ending::kClick, Ending::kEnter}) {
    for (const bool commitFirst : {false, true}) {
      for (const bool changeAfter : {false, true}) {
        SCOPED_TRACE(testing::Message() << "ending " << static_cast<int>(ending) << ", commit first " << commitFirst
                                        << ", change after " << changeAfter);
        name->SetText("an");
        password->SetText("mật");
        submitted = 0;
        submittedText.clear();
        Select({0, 0});
        input.Compose("Việ");
        if (!changeAfter) input.Compose("Việt");
        EXPECT_EQ(Shown(password), changeAfter ? "••••••" : "•••••••");

        if (ending == Ending::kTab) input.PressKey(Key::kTab);
        if (ending == Ending::kEnter) input.PressKey(Key::kEnter);
        if (ending == Ending::kClick) Tap({0, 100});
        if (changeAfter) input.Compose("Việt");
        // The window moves the input method to the other field only now, so it commits in the next events.
        if (ending == Ending::kClick) input.FinishEvents();
        if (commitFirst) input.Type("Việt");
        input.Compose("");
        if (!commitFirst) input.Type("Việt");
        input.FinishEvents();

        EXPECT_EQ(password->Text(), "mậtViệt");
        EXPECT_EQ(Shown(password), "•••••••");
        EXPECT_EQ(name->Text(), "an");
        EXPECT_EQ(Shown(name), "an");
        EXPECT_EQ(name->HasFocus(), ending != Ending::kEnter);
        EXPECT_EQ(submitted, ending == Ending::kEnter ? 1 : 0);
        EXPECT_EQ(submittedText, ending == Ending::kEnter ? "mậtViệt" : "");
      }
    }
  }
}

// A commit as SDL hands it over: in pieces of at most 31 bytes, cut between letters or marks.
std::vector<std::string> InPieces(std::string_view text) {
  constexpr size_t kPiece = 31;
  std::vector<std::string> pieces;
  while (!text.empty()) {
    size_t size = std::min(text.size(), kPiece);
    while (size < text.size() && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    pieces.emplace_back(text.substr(0, size));
    text.remove_prefix(size);
  }
  return pieces;
}

// Once the focus has left a composing field, the input method commits the word there or lets it go. Then the player
// types a digit into the next field, which the input method hands over as a bare commit, with no key of its own.
TEST_F(Fields, AWordKeptOnTabOrAClickTakesItsOwnCommitAndNothingTypedAfter) {
  struct Answer {
    const char* what;
    std::string word;    // as composed
    std::string commit;  // none for a dropped word
    bool withTheKey;     // in the same events as the key or the click, else in the next ones
  };
  const Answer answers[] = {
      {"commits with the key", "Việt", "Việt", true},
      {"commits after it", "Việt", "Việt", false},
      {"commits a long word, in pieces", "ViệtNamViệtNamViệtNamViệt", "ViệtNamViệtNamViệtNamViệt", false},
      // The first piece ends on the "e" of the third "Việt".
      {"commits with the marks apart, in pieces that cut a letter from its marks", "ChàoViệtNamViệtNamViệtNam",
       "Cha\u0300oVie\u0323\u0302tNamVie\u0323\u0302tNamVie\u0323\u0302tNam", false},
      {"drops the word", "Việt", "", false},
      {"drops a word that the digit begins", "123", "", false},
  };
  const auto name = AddField(100);
  const auto password = AddField(0, {.password = true});
  for (const bool click : {false, true}) {
    for (const Answer& answer : answers) {
      SCOPED_TRACE(testing::Message() << (click ? "click, " : "Tab, ") << answer.what);
      name->SetText("");
      password->SetText("mật");
      Select({0, 0});
      input.Compose(answer.word);
      input.FinishEvents();

      if (click) {
        Tap({0, 100});
      } else {
        input.PressKey(Key::kTab);
      }
      const auto reply = [&] {
        input.Compose("");
        for (const std::string& piece : InPieces(answer.commit)) input.Type(piece);
      };
      if (answer.withTheKey) reply();
      input.FinishEvents();
      if (!answer.withTheKey) {
        reply();
        input.FinishEvents();
      }
      input.Type("1");
      input.FinishEvents();

      EXPECT_EQ(password->Text(), "mật" + answer.word);
      EXPECT_EQ(name->Text(), "1");
      EXPECT_TRUE(name->HasFocus());
    }
  }
}

// A window that is slow to read the keys reads a word and the Tab, Enter or click after it in one go, and SDL hands
// over what the input method made of the word after all of them, as it hands over the commit of a word kept on a click
// after the keys read with that commit; a key that the input method does not take comes just before its own text.
// Steps: "Tab", "Enter", "key" (one that the input method did not take), "click" on the name field, "|" for the end of
// the events, "~" and what is composed, "+" and what is committed, in SDL's pieces.
TEST_F(Fields, EachWordGoesToTheFieldItWasTypedIntoWhenTheWindowReadsTheKeysLate) {
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    std::string password;
    std::string name;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {"Tab after a word", {"Tab", "~h", "~hocvien", "+hocvien", "~", "|", "key", "+x", "|"}, "hocvien", "x", {}},
      {"Enter after a word and a space",
       {"Enter", "~mật", "+mật ", "~", "~Việt", "+Việt", "~", "|"},
       "mật Việt",
       "",
       {"mật Việt"}},
      {"a click after a long word, committed in pieces after it",
       {"key", "click", "~V", "~Việtnamvieejtnamvieejtnamvieejt", "|", "~", "+Việtnamvieejtnamvieejtnamvieejt", "|",
        "key", "+x", "|"},
       "Việtnamvieejtnamvieejtnamvieejt",
       "x",
       {}},
      {"a click after a word and a space, the last word committed after it",
       {"click", "~", "~mật", "+mật ", "~", "~Việt", "|", "~", "+Việt", "|"},
       "mật Việt",
       "",
       {}},
      {"a key typed into the next field before the commit of the word kept on a click",
       {"~Việt", "|", "click", "|", "key", "~", "+Việt", "~m", "~mật", "+mật", "|"},
       "Việt",
       "mật",
       {}},
      {"a key after a click", {"click", "key", "+x", "|"}, "", "x", {}},
      {"a key after Tab", {"Tab", "key", "+x", "|"}, "", "x", {}},
      {"a key after Enter", {"Enter", "key", "+x", "|"}, "x", "", {""}},
  };
  const auto name = AddField(100);
  const auto password = AddField(0, {.password = true});
  std::vector<std::string> sent;
  password->onSubmit = [&] { sent.push_back(password->Text()); };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    name->SetText("");
    password->SetText("");
    Select({0, 0});
    sent.clear();
    for (const std::string& step : test.steps) {
      if (step == "Tab" || step == "Enter" || step == "key") {
        input.PressKey(step == "Tab" ? Key::kTab : step == "Enter" ? Key::kEnter : Key::kOther);
      } else if (step == "click") {
        Tap({0, 100});
      } else if (step == "|") {
        input.FinishEvents();
      } else if (step[0] == '~') {
        input.Compose(step.substr(1));
      } else {
        for (const std::string& piece : InPieces(step.substr(1))) input.Type(piece);
      }
    }
    EXPECT_EQ(password->Text(), test.password);
    EXPECT_EQ(name->Text(), test.name);
    EXPECT_EQ(sent, test.sent);
  }
}

TEST_F(Fields, ALateWordLandsNowhereElseAndAMissingOneIsNotAwaited) {
  // A line is sent on Enter, and cleared, with its last word as the input method commits it, or as it was composed if
  // the commit comes late; then the late commit is dropped.
  const auto chat = AddField(100);
  std::vector<std::string> sent;
  chat->onSubmit = [&] {
    sent.push_back(chat->Text());
    chat->SetText("");
  };
  Tap({0, 100});
  for (const bool commitsInTime : {true, false}) {
    input.Compose("chào");
    input.PressKey(Key::kEnter);
    for (int events = 0; events < 2; ++events) {
      if (commitsInTime == (events == 0)) {
        input.Compose("");
        input.Type("chào");
      }
      input.FinishEvents();
    }
  }
  EXPECT_THAT(sent, testing::ElementsAre("chào", "chào"));
  EXPECT_EQ(chat->Text(), "");

  // An input method that drops the word on Tab: the word stays as composed, and the next key or word goes to the next
  // field.
  const auto password = AddField(0, {.password = true});
  for (const bool nextWord : {false, true}) {
    password->SetText("");
    Select({0, 0});
    input.Compose("Việt");
    input.PressKey(Key::kTab);
    input.FinishEvents();
    if (nextWord) {
      input.Compose("x");
    } else {
      input.PressKey(Key::kOther);
    }
    input.Type("xa");
    EXPECT_EQ(password->Text(), "Việt");
    EXPECT_EQ(chat->Text(), "xa");
  }

  // An input method may hold back what it made of the last keys until the click: all of it is the password's.
  password->SetText("");
  Select({0, 0});
  input.Compose("mật");
  Tap({0, 100});
  input.Type("mật ");
  input.Compose("");
  input.Compose("Việt");
  input.FinishEvents();
  input.Compose("");
  input.Type("Việt");
  input.FinishEvents();
  EXPECT_EQ(password->Text(), "mật Việt");
  EXPECT_EQ(chat->Text(), "xa");
}

}  // namespace
}  // namespace zv

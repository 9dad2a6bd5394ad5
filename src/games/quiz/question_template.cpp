/*
 * Builds the question area: the board, four answers, the lifelines, the clock and the help panels.
 * AddQuestionArea is the way in; it takes the places from a QuestionLayout and leaves the handles
 * in a QuestionView. All of it hangs on goQuestion, which starts hidden, and the answer marks, the
 * clock and the help panels are hidden in their own right as well. Showing the area therefore
 * brings up only the board, the answers and their letters.
 */
#include <fmt/core.h>

#include "core/ui/pieces.h"
#include "engine/widgets/typewriter.h"
#include "games/quiz/flourish.h"
#include "games/quiz/question_view.h"

namespace zv {
namespace {

constexpr float kLettersPerSecond = 45;
constexpr float kGap = 14;
constexpr float kLifelineStep = 136;
constexpr int kExperts = 4;
constexpr float kAdviserHeight = 136;
constexpr float kExpertWidth = 400;
constexpr Vec2 kPortrait{80, 80};

// The label starts empty, with a Typewriter on the same node. At 45 letters a second a question of
// 90 letters takes two seconds.
Handle<Label> AddTypedLabel(const Node& parent, std::string_view name, Vec2 at, const TextStyle& style) {
  Handle<Label> label = ui::Text(parent, name, at, "", style);
  label.Owner().Add<Typewriter>(kLettersPerSecond);
  return label;
}

Handle<Label> AddLetterBadge(const Node& parent, Vec2 at, float diameter, std::string_view letter) {
  const Node badge = ui::Image(parent, "letter", at, "ui/round_gold", Vec2(diameter)).Owner();
  // The letter scales with its badge and is rounded to a whole size: 46 * 0.58 = 26.68 gives 27,
  // and a badge of 66 gives 38.
  return ui::Caption(badge, letter, ui::kHeading.Sized(std::round(diameter * 0.58F)).Colored(ui::kOnGold));
}

QuestionView::Answer AddAnswer(const Node& parent, int index, Vec2 at, Vec2 size) {
  const std::string letter = AnswerLetter(index);
  const Node button = ui::Image(parent, "answer_" + letter, at, "ui/tile_slate", size).Owner();
  ui::Tappable(button, size);
  // Makes a hidden overlay as large as the tile. Each kind but "chosen" also gets a small sign at
  // the top right corner.
  const auto addMark = [&](std::string_view kind) {
    Node mark = ui::Image(button, fmt::format("{}_{}", kind, letter), {0, 0}, fmt::format("quiz/answer_{}", kind), size)
                    .Owner();
    if (kind != "chosen") ui::Decal(mark, "quiz/mark_right", {32, 32}, size / 2.0F - Vec2{16, 8});
    mark.SetActive(false).Add<PopIn>(0.94F);
    return mark;
  };
  // The marks go in by position and share a type, so their order must match the struct. The
  // content is left empty here and set below, after the marks have been added.
  QuestionView::Answer answer{
      button, {}, addMark("chosen"), addMark("right"), addMark("missed"), addMark("unanswered")};
  const float left = -size.x / 2;
  // The text starts 74 from the left edge, past the letter badge, so a wrap of size.x - 92 leaves
  // 18 free at the right.
  const TextStyle style = ui::kStrong.Sized(27).Pivoted(kLeft).Wrap(size.x - 92, size.y - 10);
  answer.content = AddTypedLabel(button, "content_" + letter, {left + 74, 0}, style);
  AddLetterBadge(button, {left + 38, 0}, 46, letter);
  return answer;
}

void AddClock(const Node& parent, Vec2 at, QuestionView& view) {
  view.clockAnim = ui::Image(parent, "clock", at, "quiz/clock", kClockSize).Owner().SetActive(false);
  view.clockRing = ui::Decal(view.clockAnim, "ui/timer_ring", kClockSize);
  view.clockRing->SetFillMode(FillMode::kClockwise);
  view.clockAnimLb = ui::Text(view.clockAnim, "seconds", {0, 0}, "", ui::kHeading.Sized(44).Fit(74));
  // Sits on the clock's own node, so the ring and the seconds spring up with it.
  view.clockAnim.Add<PopIn>();
}

Node AddAdviserPanel(const Node& parent, std::string_view name, Vec2 at, float width) {
  Node panel = ui::Board(parent, name, at, {width, kAdviserHeight}).SetActive(false);
  panel.Add<PopIn>();
  return panel;
}

void AddAudiencePanel(const Node& parent, const Rect& column, QuestionView& view) {
  constexpr float kFloor = -112;
  constexpr float kStep = 64;
  // The height of a bar at 100 percent. The well is 12 larger both ways, which leaves 6 around a
  // full bar.
  constexpr float kTallest = 100 * kAudienceBarPerPercent;
  const Handle<Sprite> veil = ui::Image(parent, "audience", column.Centre(), "ui/round_rect", column.Size() - 10.0F);
  veil->SetColor(ui::kScrim);
  // The board below is a child of this veil, so one switch shows or hides both.
  view.bgTroGiupKhanGia = veil.Owner().SetActive(false);
  const Node panel = ui::Board(view.bgTroGiupKhanGia, "audience_board", {0, 0}, {column.Size().x, 384}, "KHÁN GIẢ");
  panel.Add<PopIn>();
  for (int i = 0; i < kAnswerCount; ++i) {
    // Subtracting 1.5 centres the four gauges: x is -96, -32, 32 and 96.
    const Node gauge = panel.AddChild("audience_" + AnswerLetter(i), {(static_cast<float>(i) - 1.5F) * kStep, kFloor});
    auto& [bar, percent] = view.percentKhanGia[i];
    ui::Decal(gauge, "ui/well", {kAudienceBarWidth + 12, kTallest + 12}, {0, kTallest / 2});
    // Starts at the height of one percent. With its pivot at the bottom, a taller bar grows
    // upwards from the gauge's foot.
    bar = ui::Image(gauge, "bar", {0, 0}, "quiz/audience_bar", {kAudienceBarWidth, kAudienceBarPerPercent});
    bar->SetPivot(kBottom);
    percent = ui::Text(gauge, "percent", {0, kTallest + 26}, "", ui::kAmount.Fit(kStep - 4));
    AddLetterBadge(gauge, {0, -30}, 38, AnswerLetter(i));
  }
}

// A portrait, what the person says, and the suggested letter, from left to right.
QuestionView::Adviser DressAdviser(const Node& card, float width, const Picture& portrait, std::string_view words) {
  // At a width of 400 this is 140: the portrait ends at -100 and the badge starts at 107. The
  // words, wrapped at 190 around 4, keep to -91 to 99 between them.
  const float end = width / 2 - 60;
  const Handle<Label> letter = AddLetterBadge(card, {end, 0}, 66, "");
  ui::Text(card, "words", {4, 0}, words, ui::kBody.Wrap(width - 210));
  return {card, ui::Image(card, "portrait", {-end, 0}, portrait, kPortrait), letter};
}

void AddExpertPanel(const Node& parent, Vec2 at, QuestionView& view) {
  view.goChuyenGia = AddAdviserPanel(parent, "experts", at, kExpertWidth);
  // The picker and the expert's card are both children of the panel and neither is hidden here, so
  // choosing between them is left to the holder of the view.
  view.expertPicker = view.goChuyenGia.AddChild("expert_picker");
  ui::Caption(view.expertPicker, "Chọn một chuyên gia để hỏi", ui::kAmount.Sized(19), {0, 43});
  for (int i = 0; i < kExperts; ++i) {
    const std::string name = fmt::format("expert_{}", i);
    const Vec2 place{(static_cast<float>(i) - 1.5F) * 90, -14};
    // An icon's index in the list is also the number in its picture's name, so the order of adding
    // matters.
    view.expertIcons.push_back(ui::Image(view.expertPicker, name, place, "quiz/" + name, kPortrait));
    ui::Tappable(view.expertIcons.back().Owner(), kPortrait);
  }
  view.expert =
      DressAdviser(view.goChuyenGia.AddChild("expert_card"), kExpertWidth, "quiz/expert_0", "Theo tôi, đáp án đúng là");
}

}  // namespace

void AddQuestionArea(const Node& parent, const QuestionLayout& layout, QuestionView& view) {
  const Node area = view.goQuestion = parent.AddChild("question").SetActive(false);
  const Rect& frame = layout.board;
  const Vec2 size = frame.Size();

  const Node board = ui::Board(area, "question_board", frame.Centre(), size);
  view.contentQuestion =
      AddTypedLabel(board, "content_question", {0, -8}, ui::kBody.Sized(34).Wrap(size.x - 64, size.y - 52));
  const Node title = ui::Image(board, "title", {126 - size.x / 2, size.y / 2}, "ui/button_red", {172, 44}).Owner();
  view.titleQuestion = ui::Caption(title, "", ui::kStrong.Sized(21).Fit(140));

  const Vec2 answerSize{(size.x - kGap) / 2, layout.answerHeight};
  // The answers hang below the board's lower left corner. With that corner at (-438, -100) and
  // answers of 375 by 58, the first is centred at (-250.5, -143).
  const Vec2 firstAnswer = frame.min + Vec2{answerSize.x / 2, -answerSize.y / 2 - kGap};
  for (int i = 0; i < kAnswerCount; ++i) {
    // The remainder picks the column and the quotient the row, so A and B stand above C and D. In
    // the same example D, index 3, moves by 389 and -72 to (138.5, -215).
    view.answers[i] = AddAnswer(area, i, firstAnswer + Vec2(i % 2, -(i / 2)) * (answerSize + kGap), answerSize);
  }

  Vec2 place{frame.min.x + 48, layout.lifelinesY};
  for (const std::string_view id : layout.lifelines) {
    // The buttons keep the order of layout.lifelines, 136 apart; from a left edge of -438 they
    // stand at -390, -254 and -118.
    view.goHelpArray.emplace_back(area, id, place);
    place.x += kLifelineStep;
  }

  AddClock(area, layout.clockAt, view);
  AddAudiencePanel(area, layout.helpColumn, view);
  AddExpertPanel(area, layout.expertAt, view);
  // Without this lifeline in the layout no card is built and starCallFriend stays as it was.
  if (std::ranges::count(layout.lifelines, kHelpCallFriend) > 0) {
    const Rect& column = layout.helpColumn;
    const float width = column.Size().x;
    // Half the card's size from the column's lower left corner, so the card stands on the column's
    // foot and fills its width.
    const Node card = AddAdviserPanel(area, "friend_card", column.min + Vec2{width, kAdviserHeight} / 2.0F, width);
    view.starCallFriend = DressAdviser(card, width, "quiz/friend", "Mình chọn");
  }
}

}  // namespace zv

#include "engine/input/input.h"

#include "engine/scene/stage.h"
#include "engine/text/unicode.h"
#include "engine/widgets/input_field.h"

namespace zv {
namespace {

// A finger that has moved this far is dragging, not tapping.
constexpr float kDragThreshold = 10;
// SDL's text event holds 31 bytes: it cuts a longer commit into pieces that fill one, but for a letter (of up to 4
// bytes) that did not fit.
constexpr size_t kFullPieceBytes = 31 - 3;

std::vector<Placed> PlacedNow() {
  std::vector<Placed> placed;
  LayOut(Stage::Current().Root(), placed);
  return placed;
}

Node NodeUnder(Vec2 point) {
  const std::vector<Placed> placed = PlacedNow();
  const int hit = HitTest(placed, point);
  return hit < 0 ? Node() : placed[hit].widget->Owner();
}

// A handler may change or destroy the node, so its areas are listed before the first is called.
template <class Call>
void ForAreas(const Node& node, Call call) {
  std::vector<Handle<TouchArea>> areas;
  for (const auto& component : node.Components()) {
    if (auto* area = dynamic_cast<TouchArea*>(component.get())) areas.emplace_back(area);
  }
  for (const Handle<TouchArea>& area : areas) {
    if (area && area->Running()) call(*area);
  }
}

}  // namespace

int HitTest(const std::vector<Placed>& placed, Vec2 point) {
  for (int i = static_cast<int>(placed.size()) - 1; i >= 0; --i) {
    const Placed& item = placed[i];
    if (item.clip.Contains(point) && item.world.Determinant() != 0 && dynamic_cast<TouchArea*>(item.widget) &&
        item.widget->Bounds().Contains(item.world.Unapply(point))) {
      return i;
    }
  }
  return -1;
}

void Input::Press(Vec2 point) {
  const Handle<InputField> before = Focused();
  if (m_Down) ForAreas(m_Touched, [](TouchArea& area) { area.OnCancel(); });
  if (const Handle<TouchArea> dragging = std::exchange(m_Dragging, {})) dragging->OnDragEnd();
  RunWaitingKey();
  if (!m_ComposerHoldsEvents) m_DueCommit.clear();
  m_Down = true;
  m_Finger = m_PressPoint = point;
  m_Touched = NodeUnder(point);
  Focus(m_Touched.Get<InputField>());
  if (before && before != m_Focused && !m_ComposerHoldsEvents && !m_LeftByPress) m_LeftByPress = before;
  ForAreas(m_Touched, [point](TouchArea& area) { area.OnPress(point); });
}

void Input::Move(Vec2 point) {
  m_Finger = point;
  if (!m_Down) return;
  if (m_Touched && glm::distance(point, m_PressPoint) > kDragThreshold) StartDrag();
  if (!m_Dragging) {
    ForAreas(m_Touched, [point](TouchArea& area) { area.OnMove(point); });
  } else if (m_Dragging->Running()) {
    m_Dragging->OnDrag(point);
  }
}

void Input::StartDrag() {
  for (Node node = m_Touched; node && !m_Dragging; node = node.Parent()) {
    ForAreas(node, [this](TouchArea& area) {
      if (!m_Dragging && area.TakesDrag()) m_Dragging = Handle<TouchArea>(&area);
    });
  }
  if (!m_Dragging) return;
  ForAreas(std::exchange(m_Touched, {}), [](TouchArea& area) { area.OnCancel(); });
  m_Dragging->OnDragStart(m_PressPoint);
}

void Input::Release(Vec2 point) {
  if (!m_Down) return;
  if (point != m_Finger) Move(point);
  m_Down = false;
  if (const Handle<TouchArea> dragging = std::exchange(m_Dragging, {})) dragging->OnDragEnd();

  const Node touched = std::exchange(m_Touched, {});
  const bool stillOnIt = touched && NodeUnder(point) == touched;
  ForAreas(touched, [point](TouchArea& area) { area.OnRelease(point); });
  if (stillOnIt) ForAreas(touched, [](TouchArea& area) { area.OnClick(); });
}

void Input::Wheel(Vec2 point, float notches) {
  bool taken = false;
  for (Node node = NodeUnder(point); node && !taken; node = node.Parent()) {
    ForAreas(node, [&](TouchArea& area) { taken = taken || area.OnWheel(notches); });
  }
}

Handle<InputField> Input::Focused() const { return m_Focused.Owner().Shown() ? m_Focused : Handle<InputField>(); }

// What the input method sends in the rest of these events it made of keys typed into the field that was composing.
void Input::Focus(const Handle<InputField>& field) {
  if (field == m_Focused) return;
  if (const Handle<InputField> before = std::exchange(m_Focused, field)) {
    if (before->Composing()) m_ComposerHoldsEvents = true;
    KeepComposition(before);
    before->OnFocusChanged();
  }
  if (field) field->OnFocusChanged();
}

// The input method hears of the move only once these events are over: it composes in the field that the press left
// what it made of keys typed there before the press.
void Input::HoldForLeftField() {
  if (!m_LeftByPress || m_ComposerHoldsEvents) return;
  m_Composer = std::exchange(m_LeftByPress, {});
  m_ComposerHoldsEvents = true;
}

// The word is kept as it stands, in case the input method never commits it.
void Input::KeepComposition(const Handle<InputField>& field) {
  const std::string word = field->KeepComposition();
  if (word.empty()) return;
  m_Composer = field;
  m_DueCommit = Decomposed(word);
}

// Once the events in which the focus left are over, a commit is the kept word's only if it spells that word, or is a
// full piece of it. An input method commits a word as it last composed it (Unikey, when the focus leaves, commits its
// preedit as it stands), though SDL hands a long commit over in pieces, and either text may have its marks apart from
// their letters. A word that the input method drops is never committed, so any other text came after the drop: it is
// the focused field's, and nothing more is due. A key tells nothing: SDL may hand the commit over after keys typed
// since.
void Input::Type(std::string_view text) {
  HoldForLeftField();
  if (m_ComposerHoldsEvents) {
    // The input method hears of the move only after these events, so it has dropped nothing yet: its first commit is
    // what it made of the kept word, with the key that ended it, a space say.
    const bool due = !std::exchange(m_DueCommit, {}).empty();
    if (!m_Composer) return;
    if (due) {
      m_Composer->ReplaceKept(text);
    } else {
      m_Composer->Type(text);
    }
    return;
  }
  if (!m_DueCommit.empty()) {
    const std::u32string piece = Decomposed(text);
    if (piece == m_DueCommit || (text.size() >= kFullPieceBytes && m_DueCommit.starts_with(piece))) {
      // The field holds the word already.
      m_DueCommit.erase(0, piece.size());
      return;
    }
    m_DueCommit.clear();
  }
  if (const Handle<InputField> field = Focused()) field->Type(text);
}

void Input::Compose(std::string_view text) {
  // An empty composition ends the kept word, and tells nothing more: an input method may clear the word just before it
  // commits it, or clear it and drop it.
  if (!m_DueCommit.empty() && text.empty()) return;
  if (!text.empty()) HoldForLeftField();
  if (m_ComposerHoldsEvents) {
    if (m_DueCommit.empty()) {
      if (m_Composer) m_Composer->Compose(text);
      return;
    }
    // The word changed after the key or the click, and its commit will be the new one.
    m_DueCommit = Decomposed(text);
    if (m_Composer) m_Composer->ReplaceKept(text);
    return;
  }
  m_DueCommit.clear();
  if (const Handle<InputField> field = Focused()) field->Compose(text);
}

void Input::PressKey(Key key, bool shift) {
  RunWaitingKey();
  m_LeftByPress = {};
  const Handle<InputField> field = Focused();
  if ((key == Key::kTab || key == Key::kEnter) && field) {
    m_WaitingKey = {key, shift};
  } else {
    Act(key, shift);
  }
}

void Input::FinishEvents() {
  RunWaitingKey();
  m_LeftByPress = {};
  if (std::exchange(m_ComposerHoldsEvents, false) && m_Composer) KeepComposition(m_Composer);
}

void Input::RunWaitingKey() {
  if (const auto waiting = std::exchange(m_WaitingKey, std::nullopt)) Act(waiting->first, waiting->second);
}

void Input::Act(Key key, bool shift) {
  if (key == Key::kTab) {
    FocusNext(shift ? -1 : 1);
  } else if (key == Key::kEscape) {
    Focus({});
  } else if (const Handle<InputField> field = Focused(); field && key != Key::kOther) {
    // A word that the input method has not committed yet is submitted as it was composed.
    if (key == Key::kEnter) KeepComposition(field);
    field->PressKey(key, shift);
  }
}

// Goes round the fields that a finger could reach.
void Input::FocusNext(int direction) {
  const std::vector<Placed> placed = PlacedNow();
  std::vector<Handle<InputField>> fields;
  for (int i = 0; i < static_cast<int>(placed.size()); ++i) {
    auto* field = dynamic_cast<InputField*>(placed[i].widget);
    if (field && HitTest(placed, placed[i].VisibleBounds().Centre()) == i) fields.emplace_back(field);
  }
  if (fields.empty()) return;
  const auto count = std::ssize(fields);
  const auto current = std::ranges::find(fields, m_Focused) - fields.begin();
  Focus(fields[current == count ? 0 : (current + direction + count) % count]);
  m_Focused->PressKey(Key::kSelectAll, false);
}

}  // namespace zv

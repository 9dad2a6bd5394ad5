/*
 * Shows single cards and counted face-down stacks on nodes made from templates, and builds those
 * templates. The id or the count is kept in the controller and the node only displays it, so a
 * card can show its back while GetCardId still returns its face. Init replaces the former node,
 * and until it has run the setters store nothing. They look up on the node the widgets that the
 * build functions put there.
 */
#include "games/tables/framework/card_controller.h"

#include "core/scene/scene_main.h"
#include "core/ui/pieces.h"
#include "core/util/saturating.h"
#include "engine/widgets/draggable.h"

namespace zv {
namespace {

constexpr Color kGreyed{0.4F, 0.4F, 0.4F, 1};
// Ba Cây lays its cards on the seat itself. Even enlarged, these fit between the seat's money and its pot.
constexpr Vec2 kBaCayLift{0, 16};
// Keeps the proportions of kCardSize: 79.75 / 58 and 85.25 / 62 are both 1.375.
constexpr Vec2 kBaCaySize{58, 79.75F};

Picture Face(int cardId) { return SceneMain::Instance().GetFishingGameScriptable().GetCardImg(cardId); }

// The offset shifts the picture, the touch and drag areas and the mask alike, while the node
// itself stays at its own position.
void BuildCardAt(const Node& root, Vec2 size, Vec2 offset) {
  root.SetActive(false);
  ui::Decal(root, "cards/52", size, offset);
  root.Add<Button>(size)->SetQuiet(true).SetOffset(offset);
  const Handle<Draggable> drag = root.Add<Draggable>(size);
  drag->SetOffset(offset);
  drag->SetEnabled(false);
  // SetEnableMask finds the mask as child 0, so no other child may be added before it.
  ui::Image(root, "mask", offset, "table/card_mark", size).Owner().SetActive(false);
}

}  // namespace

void CardController::Create(std::string_view templateName, int cardId, const Node& parent) {
  Destroy();
  m_GameObject = Instantiate(templateName, parent).SetName(std::to_string(cardId));
  // Has to follow the assignment of the node, since SetCardId ignores the id without one.
  SetCardId(cardId);
}

void CardController::SetCardId(int cardId) {
  if (!m_GameObject) return;
  mCardId = cardId;
  Show(cardId);
}

void CardController::Show(int cardId) const {
  if (m_GameObject) m_GameObject.Get<Sprite>()->SetPicture(Face(cardId));
}

void CardController::SetDepth(int depth) const {
  if (m_GameObject) m_GameObject.Get<Sprite>()->SetDepth(depth);
}

void CardController::SetEnableTouch(bool enable) const {
  if (m_GameObject) m_GameObject.Get<Button>()->SetEnabled(enable);
}

void CardController::SetEnableDrag(bool enable) const {
  if (m_GameObject) m_GameObject.Get<Draggable>()->SetEnabled(enable);
}

void CardController::setHightLight(bool lit) const {
  if (m_GameObject) m_GameObject.Get<Sprite>()->SetColor(lit ? ui::kWhite : kGreyed);
}

void CardFakeController::Init(int count, const Node& parent) {
  m_GameObject.Destroy();
  m_GameObject = Instantiate("CardFake", parent);
  SetNumberCard(count);
}

void CardFakeController::SetNumberCard(int count) {
  if (!m_GameObject) return;
  mNumberCards = count;
  // At 0 or below the count is stored but the label keeps its old text, as the stack is hidden
  // anyway.
  if (count > 0) WriteCount();
  SetVisible(count > 0);
}

void CardFakeController::SetNumberCardInvisible(int count) {
  if (!m_GameObject) return;
  mNumberCards = count;
  // Written although the stack is hidden, so that a later SetVisible(true) shows the right number.
  WriteCount();
  SetVisible(false);
}

// Subtracts in 64 bits before the result is brought back to int. 13 cards less 4 leave 9, and
// playing all 13 gives 0, which hides the stack.
void CardFakeController::SetNumberCardAffterFight(int played) { SetNumberCard(ToInt(int64_t{mNumberCards} - played)); }

void CardFakeController::WriteCount() const { m_GameObject.Get<Label>()->SetText(std::to_string(mNumberCards)); }

void BuildCard(const Node& root) { BuildCardAt(root, kCardSize, {0, 0}); }

void BuildBaCayCard(const Node& root) {
  BuildCardAt(root, kBaCaySize, kBaCayLift);
  ui::Decal(root, "table/card_edge", kBaCaySize, kBaCayLift);
}

void BuildCardStack(const Node& root) {
  constexpr Vec2 kCountAt{0, -34};
  ui::Decal(root, "cards/52", kCardSize * 0.86F);
  ui::Decal(root, "ui/round_slate", {34, 34}, kCountAt);
  ui::Caption(root, "", ui::kStrong.Sized(19).Fit(28), kCountAt);
}

}  // namespace zv

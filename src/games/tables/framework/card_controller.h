// One playing card on screen, and the face-down stack that stands for a hidden hand.
#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "games/tables/framework/card.h"

namespace zv {

// At scale 1.
inline constexpr Vec2 kCardSize{62, 85.25F};

// A new card is hidden. Without a node every operation does nothing. The node carries a Sprite, a Button and a
// Draggable, which starts switched off.
class CardController {
 public:
  // The node is named after this id, whatever it shows later.
  void Init(int cardId, const Node& parent) { Create("card", cardId, parent); }
  void InitCardBaCay(int cardId, const Node& parent) { Create("card_bacay", cardId, parent); }
  void Destroy() const { m_GameObject.Destroy(); }

  void SetCardId(int cardId);
  int GetCardId() const { return mCardId; }
  // These two turn the card over; the id stays.
  void SetCard52() const { Show(kCardBack); }
  void SetOpenCard52() const { Show(mCardId); }

  void SetVisible(bool visible) const { m_GameObject.SetActive(visible); }
  bool IsActivite() const { return m_GameObject.Active(); }
  void SetLocalScale(float scale) const { m_GameObject.SetScale(scale); }
  void SetPosition(Vec2 position) const { m_GameObject.SetPosition(position); }
  void SetDepth(int depth) const;
  void SetEnableTouch(bool enable) const;
  void SetEnableDrag(bool enable) const;
  // Lit, or greyed.
  void setHightLight(bool lit) const;
  void SetEnableMask(bool enable) const { m_GameObject.Child(0).SetActive(enable); }

  Node m_GameObject;
  int mCardId = kCardBack;

 private:
  void Create(std::string_view templateName, int cardId, const Node& parent);
  void Show(int cardId) const;
};

class CardFakeController {
 public:
  void Init(int count, const Node& parent);
  // Hidden unless the count is above 0.
  void SetNumberCard(int count);
  void SetNumberCardInvisible(int count);
  void SetNumberCardAffterFight(int played);
  void SetPosition(Vec2 position) const { m_GameObject.SetPosition(position); }
  void SetVisible(bool visible) const { m_GameObject.SetActive(visible); }

  Node m_GameObject;
  int mNumberCards = 0;

 private:
  void WriteCount() const;
};

// The templates "card", "card_bacay" and "CardFake".
void BuildCard(const Node& root);
void BuildBaCayCard(const Node& root);
void BuildCardStack(const Node& root);

}  // namespace zv

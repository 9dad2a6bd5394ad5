// The course of a shedding match: turns, moves and the ending.

#include "games/tables/framework/shedding/shedding_table.h"

#include <limits>

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/net/reply_table.h"
#include "core/scene/scene_main.h"
#include "core/ui/toast.h"
#include "games/tables/framework/shedding/card_layout.h"
#include "games/tables/framework/table_boards.h"

namespace zv {
namespace {

// Beside the name plate, clear of the winnings that rise past the avatar.
constexpr Vec2 kEmotionButtonAt{-90, -40};
// Before the result board opens, and again before it closes.
constexpr float kResultSeconds = 3.5F;
// OnSkip passes this text to show the status line, and HideStatusLines passes it again to hide it.
constexpr std::string_view kSkipped = "Bỏ Lượt";

// A match that is already under way, as match_info describes it.
struct RunningMatch {
  struct Hand {
    int seat, count, rank;
  };

  std::vector<Hand> hands;
  int turn = kNoSeat;
  int lastPlayer = kNoSeat;
  Cards onTable;
};

// Missing optional parts get neutral values: no last player, no cards on the table, rank 0. Seats
// are range-checked here because OnTableInfo uses them as indices into mCardFakeController.
RunningMatch ReadRunningMatch(const ParamObject& info) {
  RunningMatch match{.turn = info.GetInt("fight_turn"), .lastPlayer = info.GetIntOr("last_fight_turn", kNoSeat)};
  if (info.Has("card_on_table")) match.onTable = ReadCards(info, "card_on_table");
  for (const ParamObject& hand : ReadSeatEntries(info, "list_player_state")) {
    match.hands.push_back(
        {hand.GetIntIn("seat", 0, kSheddingSeats - 1), hand.GetInt("number_remains_cards"), hand.GetIntOr("rank", 0)});
  }
  return match;
}

}  // namespace

// The traits are copied into a const member. OnFightTurn calls canAnswer without a null check, so
// a game has to supply it.
SheddingTable::SheddingTable(const SheddingTraits& traits)
    : CardTable({.kind = TableKind::kShedding, .slots = shedding::kSlots, .felt = traits.felt}), m_Shedding(traits) {}

bool SheddingTable::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<SheddingTable> replies{
      {"fight", &SheddingTable::OnFight},
      {"skip", &SheddingTable::OnSkip},
      {"new_round", &SheddingTable::OnNewRound},
      {"fight_turn", &SheddingTable::OnFightTurn},
  };
  // The base class gets a command only when the list above has not handled it.
  return replies.Dispatch(*this, extCmd, extParams) || CardTable::UpdateResponse(extCmd, extParams);
}

void SheddingTable::InitPositionConfig() {
  mCanClickButton = true;
  mCtrlCardFightHeight = 0;
  mCardsFight = mCardsFighted = mCardsOnHand = mCardsSelected = {};
  m_WithdrawnButtons.clear();
  // With two players the children for seats 1 and 3 are hidden, which leaves 0 and 2.
  if (Config.__MAX_PLAYER__ == 2) {
    for (const int sideSeat : {1, 3}) mPositionTrf.Child(sideSeat).SetActive(false);
  }
  CreateCards();
  m_View.skip->SetOnClick([this] { BtBoLuotOnClick(); });
  m_View.play->SetOnClick([this] { BtDanhOnClick(); });
}

void SheddingTable::ResetMatch() {
  mCtrlDepthCard = kFirstCardDepth;
  for (const PlayerController* player : Players()) player->ShowResultLabelSpecial(TypeLost::kKeepText, false, 0);
  HideCards();
  for (const Node& banner : m_View.banners.Children()) banner.SetActive(false);
  SetFightTurn(kNoSeat, mTimeWait);
  EndOwnTurn();
  mCardsFight = mCardsFighted = mCardsOnHand = mCardsSelected = {};
}

void SheddingTable::OnTableInfo(const ParamObject& params) {
  if (!params.GetBool("is_playing")) return CardTable::OnTableInfo(params);
  // The match is read first, so a malformed record throws while the table is still as it was. Its
  // cards, turn and counts go on after the base class has handled the reply.
  const RunningMatch match = ReadRunningMatch(params.GetObject("match_info"));
  CardTable::OnTableInfo(params);
  if (!match.onTable.empty()) FightCards(match.lastPlayer, match.onTable);
  SetFightTurn(match.turn, mTimeWait);
  // No can_skip is read from match_info, so skip is offered together with play. If the move is
  // turned down, OnMoveRefused brings the buttons back.
  if (IsOwn(match.turn)) ShowTurnButtons(true);
  for (const RunningMatch::Hand& hand : match.hands) {
    // When RestoreRank returns true the seat has finished, and it shows a count of 0 instead of
    // the number received. The default version returns false, so the count stands.
    mCardFakeController[hand.seat].SetNumberCard(RestoreRank(hand.seat, hand.rank) ? 0 : hand.count);
  }
}

void SheddingTable::OnPlayerCreated(PlayerController& player) {
  // Subtracting kSeatAvatarAt makes the position relative to the avatar's own.
  player.Emotions().Owner().Find("emotion_button").SetPosition(kEmotionButtonAt - kSeatAvatarAt);
  PlaceTags();
}

// The top seat meets the edge of the screen, and the bottom one, when it is not the player's, the cards it shows
// at the end: their tags go beside the avatar.
void SheddingTable::PlaceTags() const {
  for (int seat = 0; seat < SeatCount(); ++seat) {
    const PlayerController* player = PlayerAt(seat);
    if (!player) continue;
    const int slot = SlotOf(seat);
    const bool beside = slot == shedding::kTopSlot || (slot == shedding::kBottomSlot && !IsOwn(seat));
    PlaceSeatTags(player->Parts(), beside ? kSeatTagBeside : kSeatTagAbove);
  }
}

// The hand stays listed but no longer answers to touch. Buttons withdrawn for a move are
// forgotten, so a late refusal cannot show them to someone who has left the seat.
void SheddingTable::OnStandingUp() {
  m_WithdrawnButtons.clear();
  for (const int card : mCardsOnHand) mCardController[card].SetEnableTouch(false);
}

void SheddingTable::ResetSeat() {
  // The base class goes first, because the tags below depend on the slot that SlotOf gives each
  // seat.
  CardTable::ResetSeat();
  PlaceTags();
  for (int seat = 0; seat < kSheddingSeats; ++seat) {
    SceneMain::MoveToPos(mCardFakeController[seat].m_GameObject, GetPositionCardFake(seat), kSeatMoveSeconds);
  }
}

Vec2 SheddingTable::SeatWidgetPosition(int seat) const {
  return IsOwn(seat) ? shedding::kMyPosition : SlotPosition(seat);
}

// There is no lower limit, since a negative number means nobody: -1 passes, while kSheddingSeats
// is refused.
int SheddingTable::ReadTurn(const ParamObject& params) {
  return params.GetIntIn("fight_turn", std::numeric_limits<int>::min(), kSheddingSeats - 1);
}

void SheddingTable::Deal(const ParamObject& params) {
  if (IsSeated()) {
    // A player who has only just sat down is dealt nothing.
    Cards hand = ReadCards(params, "cards");
    // The check comes before the hand is stored, so a reply with a partial hand throws and leaves
    // mCardsOnHand unchanged.
    Require(hand.empty() || std::ssize(hand) == m_Shedding.handSize, "cards", "is not a whole hand");
    mCardsOnHand = std::move(hand);
  }
  PlaySound("ChiaBai1");
  mCtrlDepthCard = kFirstCardDepth;
  mTimeToStart = 0;
  HideStartButton();
  DealCard();
}

void SheddingTable::GiveLead(int seat) {
  SetFightTurn(seat, mTimeWait);
  if (IsOwn(seat)) ShowTurnButtons(false);
}

void SheddingTable::OnFightTurn(const ParamObject& params) {
  const int seat = ReadTurn(params);
  // can_skip is read only on the player's own turn, so a message about another seat may lack it.
  const bool canSkip = IsOwn(seat) && params.GetInt("can_skip") == 1;
  // A new turn makes the withdrawn buttons stale. Kept, they could come back with a refusal of an
  // earlier move.
  m_WithdrawnButtons.clear();
  SetFightTurn(seat, mTimeWait);
  if (!IsOwn(seat)) return;
  ShowTurnButtons(canSkip);
  // The hint needs both a turn that can be skipped and a hand with no apparent answer. It is set
  // either way, so one left from an earlier turn goes out.
  m_View.cannotBeat.SetActive(canSkip && !m_Shedding.canAnswer(mCardsOnHand, mCardsFight));
}

void SheddingTable::ShowTurnButtons(bool canSkip) {
  mCanClickButton = true;
  m_View.skip.Owner().SetActive(canSkip);
  m_View.play.Owner().SetActive(true);
}

void SheddingTable::EndOwnTurn() {
  HideAllButton();
  m_WithdrawnButtons.clear();
}

void SheddingTable::BtDanhOnClick() {
  SendMove("game.fight", ParamObject().PutInt("seat", mMySeat).PutIntArray("cards", mCardsSelected));
}

void SheddingTable::BtBoLuotOnClick() { SendMove("game.skip", ParamObject().PutInt("seat", mMySeat)); }

void SheddingTable::SendMove(std::string_view command, const ParamObject& params) {
  // The exchange takes the right to click, so a second tap on either button sends nothing until
  // ShowTurnButtons or OnMoveRefused gives it back. A watcher returns before the flag is touched.
  if (!IsSeated() || !std::exchange(mCanClickButton, false)) return;
  Send(command, params);
  m_WithdrawnButtons = {m_View.skip.Owner(), m_View.play.Owner(), m_View.cannotBeat};
  // Only what is showing now is kept, so this has to come before HideAllButton. On a leading turn
  // skip is hidden, and a refusal will not bring it up.
  std::erase_if(m_WithdrawnButtons, [](const Node& button) { return !button.Active(); });
  HideAllButton();
}

void SheddingTable::OnMoveRefused() {
  mCanClickButton = true;
  // The exchange empties the list as it is read, so a second refusal has nothing more to show.
  for (const Node& button : std::exchange(m_WithdrawnButtons, {})) button.SetActive(true);
}

void SheddingTable::OnFight(const ParamObject& params) {
  // A refusal is taken as the answer to the player's own move, and no seat is read from it.
  if (params.GetInt("can_fight") != 1) {
    OnMoveRefused();
    return ShowToast("Đánh bài không hợp lệ!");
  }
  const int seat = ReadSeat(params, "player_fight");
  FightCards(seat, ReadCards(params, "cards"));
  if (IsOwn(seat)) EndOwnTurn();
}

void SheddingTable::OnSkip(const ParamObject& params) {
  // Unlike a refused play, a refused skip restores the buttons without a toast.
  if (params.GetInt("can_skip") != 1) return OnMoveRefused();
  const int seat = ReadSeat(params, "id");
  PlaySound("fold");
  if (const PlayerController* player = PlayerAt(seat)) player->SetVisibleLabel(true, kSkipped);
  if (!IsOwn(seat)) return;
  EndOwnTurn();
  CloseUpHand();
}

void SheddingTable::OnNewRound() {
  mCtrlDepthCard = kFirstCardDepth;
  // The played cards are hidden but stay in mCardsFighted. Only the set to beat is emptied, so
  // that the next play has nothing to answer.
  for (const int card : mCardsFighted) mCardController[card].SetVisible(false);
  mCardsFight.clear();
  SetFightTurn(kNoSeat, mTimeWait);
  HideStatusLines();
}

void SheddingTable::HideStatusLines() const {
  for (const PlayerController* player : Players()) player->SetVisibleLabel(false, kSkipped);
}

void SheddingTable::ShowResults(const std::vector<ResultEntry>& results, const Wording& wording) {
  SetFightTurn(kNoSeat, mTimeWait);
  // The match is over, so a refusal that arrives late must not bring the move buttons back.
  m_WithdrawnButtons.clear();
  m_View.resultRows.DestroyChildren();
  int number = 0;
  for (const ResultEntry& entry : results) {
    // Counted before the check for a missing player, so numbers follow the order of the results:
    // if the second of four has left, the rows read 1, 3, 4.
    ++number;
    const Verdict verdict = wording.verdict(entry);
    if (IsOwn(entry.seat) && !verdict.sound.empty()) PlaySound(verdict.sound);
    // The stack is cleared even when the seat no longer has a player.
    mCardFakeController[entry.seat].SetNumberCard(0);
    PlayerController* player = PlayerAt(entry.seat);
    if (!player) continue;
    wording.showLabel(*player, entry);
    player->ShowMoneyChange(entry.totalMoney, entry.moneyChange, kMoneyChangeSeconds);
    if (!IsOwn(entry.seat)) ShowCardRemain(entry.seat, entry.cardsLeft);
    AddResultRow(m_View.resultRows,
                 {player->mAvatar, number, player->mNickName, entry.rowMoney, verdict.text + "." + entry.note});
  }
  // A watcher has no entry of their own in the loop, so this sound stands in for the verdict's.
  if (!IsSeated()) PlaySound(wording.watcherSound);
  // The waits are nested: the board opens after 3.5 seconds and is closed 3.5 seconds later, 7
  // after the results came.
  Delay(kResultSeconds, [this] {
    m_View.resultBoard->EnableBoard(true, true);
    Delay(kResultSeconds, [this] { m_View.resultBoard->EnableBoard(false, true); });
  });
}

}  // namespace zv

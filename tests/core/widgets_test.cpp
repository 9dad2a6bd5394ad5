/*
 * Exercises the small shared widgets one at a time, on an empty panel in a game that talks to a
 * local server. Tests act as a player would, by tapping and filling in nodes found by name, or
 * call the widget directly. They then advance the game clock and look at the nodes, the queue or
 * the commands sent. The widgets live under the panel, so each test begins with none of them.
 */
#include <gmock/gmock.h>

#include "core/config/config.h"
#include "core/effects/fish_object_pool.h"
#include "core/scene/scene_main.h"
#include "core/scene/scene_object_manager.h"
#include "core/ui/chat.h"
#include "core/ui/dialogs.h"
#include "core/ui/emotions.h"
#include "core/ui/marquee.h"
#include "core/ui/pieces.h"
#include "core/ui/small_widgets.h"
#include "core/ui/toast.h"
#include "core/util/utils_function.h"
#include "localserver/server.h"
#include "tools/drive/driver.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A bare panel over the login screen, which takes none of the entries that these widgets queue.
class Widgets : public testing::Test {
 protected:
  Widgets() { ui::Screen(panel, ui::kScreenDepth + 1); }

  // Must come before the panel, which is added to the node tree of the running game.
  Driver game = Driver::Local("login");
  Node panel = PanelRoot().AddChild("panel");
};

// The empty message leaves the first toast as it is. At 1.1 s that toast is past its time and
// fading when the new one arrives, so the old fade must be stopped or it would dim the new text.
// The new toast is then gone 1.3 s after it was shown.
TEST_F(Widgets, ToastStaysItsTimeAndANewOneOutlivesTheFadeOfTheLast) {
  ShowToast("một", 1);
  game.Wait(0.9);
  ShowToast("", 5);
  EXPECT_TRUE(game.Sees("một"));
  game.Wait(0.2);
  ShowToast("hai", 1);
  game.Wait(0.5);
  EXPECT_EQ(game.Find("hai").WorldAlpha(), 1);
  game.Wait(0.8);
  EXPECT_FALSE(game.Sees("hai"));
}

TEST_F(Widgets, AToastOfTwoLinesSharesItsWidthBetweenThemAndItsBoxFitsThem) {
  ShowToast("Đổi thẻ thành công! Mã thẻ Vinaphone 500.000đ đã được gửi vào hộp thư của bạn.");
  const Node box = game.Find("DialogToast").Child(0);
  const Label& label = *box.Child(0).Get<Label>();
  const TextLayout& layout = label.Layout();
  ASSERT_EQ(layout.lines.size(), 2);
  // The break is placed to balance the lines, rather than filling the first and leaving a word or
  // two for the second.
  EXPECT_GT(layout.lines[1].width, 0.8F * layout.lines[0].width);
  EXPECT_EQ(box.Get<Sprite>()->Size(), glm::trunc(label.PrintedSize()) + 20.0F);
  // The label reference from above is used again, so the second toast must reuse the same nodes.
  ShowToast("Xong");
  EXPECT_EQ(label.Layout().lines.size(), 1);
}

// The newest popup is on top and takes the first tap. Cancelling it uncovers the older one, whose
// action is the one that runs.
TEST_F(Widgets, ConfirmPopupsStackAndOnlyOkActs) {
  std::string confirmed;
  Confirm("Trước?", [&] { confirmed += "first"; });
  Confirm("Sau?", [&] { confirmed += "second"; });
  game.Tap("cancel");
  game.Tap("ok");
  EXPECT_EQ(confirmed, "first");
  EXPECT_FALSE(game.Sees("PopupConfirmPanel"));
}

TEST_F(Widgets, OnlyANickThatIsTooWideSlides) {
  const auto nick = AddMarquee<NickNameRunScroll>(panel, "nick", {0, 0}, 100, ui::kBody);
  const Node label = nick.Owner().Child(0);
  nick->SetNickName("Rồng Vàng Thăng Long");
  const float start = label.Position().x;
  // Positions are those of the label's centre. A nick 180 wide in a window of 100 starts at 40,
  // which lines up the left edges, and slides to -40, which lines up the right ones.
  EXPECT_NEAR(start, (nick->GetLabel()->PrintedSize().x - 100) / 2, 1);
  game.WaitUntil([&] { return label.Position().x <= -start; }, 5.1);
  game.WaitUntil([&] { return label.Position().x == start; }, 5.1);
  nick->SetNickName("An");
  game.Wait(4);
  EXPECT_EQ(label.Position().x, 0);
}

// Tags are removed before the line is judged, so a line of nothing but tags sends nothing. The
// limit is inclusive: 200 letters pass and 201 bring up the toast. Brackets that form no tag, as
// around the last word, are kept.
TEST_F(Widgets, ChatSendsCleanLinesOfAtMost200Letters) {
  const auto chat = AddChatInput(panel, {0, -200}, 500, AddChatList(panel, {0, 0}, {500, 300}));
  chat->SetRoomChat({"room"});
  const auto say = [&](const std::string& line) {
    game.Fill("chat_input", line);
    game.Tap("chat_send");
    return game.Sent();
  };
  EXPECT_THAT(say("[b][FF0000]"), IsEmpty());
  EXPECT_THAT(say(std::string(201, 'a')), IsEmpty());
  EXPECT_EQ(game.Text("DialogToast"), "Tin nhắn không được vượt quá 200 ký tự!");
  EXPECT_EQ(say(std::string(200, 'a')).at(0).cmd, "game.chat");
  // The game id selects the command that carries the chat, while the room stays the same.
  chat->SetGameID(GameID::__MIVO__);
  const SentCommand sent = say("[b]chào[/b] [bạn]").at(0);
  EXPECT_EQ(sent.cmd + " " + sent.room, "mivo.mivo_chat_arena room");
  EXPECT_EQ(sent.params.GetString("message"), "chào [bạn]");
}

TEST_F(Widgets, ChatWritesTheBlueNickOnALightGroundAndTheGreenOnADarkOne) {
  const auto chat = AddChatInput(panel, {0, -200}, 500, AddChatList(panel, {0, 0}, {500, 300}));
  EXPECT_TRUE(game.Sees("Chưa có tin nhắn nào"));
  chat->AddMessage(FormatChatLine("An", "chào", true));
  // Tags typed into the message must neither show in the line nor change the ground it is given.
  chat->AddMessage(FormatChatLine("Bình", "[b][210FFFFF]ừ", false));
  EXPECT_FALSE(game.Sees("Chưa có tin nhắn nào"));
  EXPECT_GT(game.Find("An: chào").Get<Sprite>()->GetColor().g, 0.8F);
  EXPECT_LT(game.Find("Bình: ừ").Get<Sprite>()->GetColor().g, 0.2F);
}

TEST_F(Widgets, EmotionIsPickedAndWhileOnePlaysThePickerStaysShut) {
  const auto emotions = AddEmotionWidget(panel, {0, 0}, 90, {70, 0});
  emotions->SetRoomChat({"room"}, GameID::__BA_CAY__);
  game.Tap("emotion_button");
  game.Tap("emo_3");
  EXPECT_EQ(game.Sent().at(0).params.GetString("message"), "emo_3");

  emotions->ShowEmotion("emo_3");
  game.Wait(2);
  // A second emotion replaces the first at once instead of waiting for it to end.
  emotions->ShowEmotion("emo_7");
  game.Tap("emotion_button");
  EXPECT_TRUE(game.Sees("playing_7"));
  EXPECT_FALSE(game.Sees("playing_3") || game.Sees("picker"));
  game.Wait(0.5);
  EXPECT_FALSE(game.Sees("playing_7"));
}

TEST_F(Widgets, CoinsLandOnceAndTheirPoolGrowsOnlyWhenDry) {
  FishObjectPool& pool = FishObjectPool::Instance();
  pool.InitMIVOEffect(panel);
  const auto first = pool.GetCoinEffect();
  first->InitMoveToDes({0, 0}, {300, 300}, 29, 1);
  pool.GetMoneyEffect()->Init({0, 0}, "+1.000");
  game.Wait(0.7);
  // The amount is shown while the coin flies and is gone before the coin lands. Landing queues a
  // single update of the money and frees the coin, which the pool then hands out again.
  EXPECT_THAT(game.Texts(), Contains("+1.000"));
  game.Wait(1.25);
  EXPECT_FALSE(game.Sees("+1.000") || first->IsFree());
  game.Wait(0.1);
  EXPECT_THAT(game.Queue(), ElementsAre("update_money_now"));
  EXPECT_EQ(pool.GetCoinEffect(), first);

  // These coins all start in the same frame, so none can land and be reused, and the pool has to
  // make more.
  for (int i = 0; i < 21; ++i) pool.GetCoinEffect()->InitMoveToDes({0, 0}, {300, 300}, 0, 1);
  EXPECT_EQ(panel.ChildCount(), 61);
}

// The steps in between may be rounded, but the last text has to be 1000 - 43 = 957 exactly.
TEST_F(Widgets, CountUpEndsOnTheExactAmount) {
  const auto label = ui::Text(panel, "money", {0, 0}, "", ui::kAmount);
  panel.Start(SceneMain::ShowEffectMoneyLabel(label, 1000, -43, 2.1F, "."));
  game.Wait(0.15);
  EXPECT_EQ(label->Text(), "996");
  game.Wait(1.9);
  EXPECT_EQ(label->Text(), "957");
}

TEST_F(Widgets, PictureByAddressReplacesTheOldOneOnlyIfItLoads) {
  const Node avatar = ui::Avatar(panel, "avatar", {0, 0}, 80);
  const std::string good = game.LocalServer().PictureUrl("avatar/1");
  // The good address comes first: the missing picture and the file address are judged by whether
  // they leave it in place.
  for (const std::string& url : {good, game.LocalServer().PictureUrl("nothing"), std::string("file:///etc/passwd")}) {
    UtilsFunction::LoadSpriteImageFromUrl(url, avatar);
    game.Frame();
    EXPECT_EQ(game.SpriteName("panel/avatar"), good);
  }
}

// Still displaced at 0.75 s of a shake of 0.8 s, the panel must be back at exactly zero by 1 s, so
// that no small offset remains.
TEST_F(Widgets, CameraComesBackToRestAfterAShake) {
  panel.Add<CameraShake>();
  Config.__SHAKE_DURATION__ = 0.8F;
  game.Wait(0.75, 4);
  EXPECT_NE(panel.Position(), Vec2(0, 0));
  game.Wait(0.25, 4);
  EXPECT_EQ(panel.Position(), Vec2(0, 0));
}

}  // namespace
}  // namespace zv

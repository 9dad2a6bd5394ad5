/*
 * Holds the Vietnamese rule texts of six games and hands them out as one list. One function builds
 * each game's page, and the two Tiến Lên pages share three section builders. Example cards are
 * plain numbers, with kCardGap between separate examples. RulePages collects the pages on its
 * first call and returns the same vector from then on.
 */
#include "account/lobby/rule_pages.h"

#include "core/config/game_id.h"

namespace zv {
namespace {

// A card is its suit plus its rank.
constexpr int kHearts = -1, kDiamonds = 12, kSpades = 25, kClubs = 38;
// Ranks start at 1, so hearts take 0 to 12, diamonds 13 to 25, spades 26 to 38 and clubs 39 to 51.
// That leaves -1 free for kCardGap, and a suit must not be used without a rank: kHearts alone
// would read as a gap. The ace is 1 here even in games where it ranks high.
constexpr int kAce = 1, kJack = 11, kQueen = 12, kKing = 13;

// Both Tiến Lên pages use this section, so an edit changes both. The row rises from left to right:
// the four threes by suit, then a king, an ace and the highest card, the two of hearts.
RuleSection TienLenOrder() {
  return {"Thứ tự quân bài",
          "Mỗi người nhận 13 lá. Quân 3 nhỏ nhất, rồi đến 4, 5 … K, A; quân 2 (heo) lớn nhất. Cùng số thì so chất: "
          "Tép nhỏ nhất, rồi Bích, Rô, Cơ.",
          {kClubs + 3, kSpades + 3, kDiamonds + 3, kHearts + 3, kCardGap, kSpades + kKing, kClubs + kAce, kHearts + 2}};
}

// The row shows a pair, a triple and a run from 4 to 7. The run mixes suits, since only its ranks
// have to follow one another.
RuleSection TienLenPlays() {
  return {
      "Cách đánh",
      "Đánh lá lẻ, đôi, bộ ba hoặc sảnh từ ba lá liên tiếp (sảnh không có quân 2). Người sau phải chặn bằng bộ cùng "
      "loại, cùng số lá và lớn hơn, hoặc bỏ lượt đến hết vòng.",
      {kSpades + 7, kHearts + 7, kCardGap, kClubs + 9, kDiamonds + 9, kHearts + 9, kCardGap, kSpades + 4, kDiamonds + 5,
       kClubs + 6, kHearts + 7}};
}

// The cards are three consecutive pairs, 4 to 6, and then four eights. The run of four pairs,
// which beats both, is told in words only.
RuleSection TienLenChops() {
  return {"Chặt heo",
          "Ba đôi thông chặt được một quân 2. Tứ quý chặt được một quân 2, đôi 2 và ba đôi thông. Bốn đôi thông chặt "
          "được tất cả các bộ đó.",
          {kSpades + 4, kHearts + 4, kClubs + 5, kDiamonds + 5, kSpades + 6, kHearts + 6, kCardGap, kSpades + 8,
           kClubs + 8, kDiamonds + 8, kHearts + 8}};
}

// The short name becomes the name of the page's node on the board and, after "tab_", of its tab.
// Sections given without cards, like the first and last here, keep the empty default and get no
// card row.
RulePage Tlmn() {
  return {GameID::__TLMN__,
          "tlmn",
          "Tiến Lên MN",
          {{"Tiến Lên Miền Nam", "Từ 2 đến 4 người chơi với bộ bài 52 lá. Ai đánh hết bài trước thì về nhất."},
           TienLenOrder(),
           TienLenPlays(),
           TienLenChops(),
           {"Tính thắng thua",
            "Tiền thắng thua tính theo mức cược của bàn và thứ tự về. Người về nhất đi trước ở ván sau."}}};
}

// Differs from Tlmn in its first and last sections: play stops once one hand is empty, and the
// others pay by the cards they still hold.
RulePage Tldl() {
  return {GameID::__TLDL__,
          "tldl",
          "Tiến Lên Đếm Lá",
          {{"Tiến Lên Đếm Lá",
            "Từ 2 đến 4 người chơi. Ván bài dừng ngay khi có người đánh hết bài; những người còn lại trả tiền theo số "
            "lá còn trên tay."},
           TienLenOrder(),
           TienLenPlays(),
           TienLenChops(),
           {"Đếm lá", "Mỗi lá còn lại mất một lần mức cược, nên khi khó về nhất hãy đánh đi càng nhiều lá càng tốt."}}};
}

// Has its own section on card order because suits don't count here: a play is beaten only by a
// higher rank, so a shared Tiến Lên section would mislead.
RulePage Sam() {
  return {GameID::__SAM__,
          "sam",
          "Sâm",
          {{"Sâm Lốc", "Mỗi người nhận 10 lá. Ai đánh hết bài trước thì thắng; người thua trả theo số lá còn lại."},
           {"Thứ tự quân bài",
            "Quân 3 nhỏ nhất, quân 2 lớn nhất. Sâm không so chất: muốn chặn phải có số lớn hơn.",
            {kSpades + 3, kHearts + 4, kClubs + 5, kCardGap, kDiamonds + kKing, kSpades + kAce, kHearts + 2}},
           {"Cách đánh",
            "Đánh lá lẻ, đôi, bộ ba hoặc sảnh từ ba lá liên tiếp. Người sau chặn bằng bộ cùng loại, cùng số lá và lớn "
            "hơn. Tứ quý chặt được quân 2.",
            {kClubs + 9, kHearts + 10, kSpades + kJack, kCardGap, kSpades + 6, kClubs + 6, kDiamonds + 6, kHearts + 6}},
           {"Báo Sâm",
            "Sau khi chia bài, bạn có thể báo Sâm để đi trước. Đánh hết bài mà không ai chặn được thì thắng lớn; bị "
            "chặn thì phải đền."}}};
}

// The two example hands must match the scores in the text: 3 + 5 + 9 = 17 scores 7, and 1 + 2 + 7
// = 10 scores 10. The suit order isn't that of Tiến Lên: diamonds lead, then hearts, clubs and
// spades, and the row of eights falls from left to right.
RulePage BaCay() {
  return {GameID::__BA_CAY__,
          "bacay",
          "Ba Cây",
          {{"Ba Cây", "Một người làm chương. Những người khác đặt cược, nhận ba lá rồi so điểm với chương."},
           {"Tính điểm",
            "Chỉ dùng các quân từ A đến 9, A là 1 điểm. Cộng ba lá và lấy hàng đơn vị; tròn chục là 10 điểm, cao nhất. "
            "Hai bộ dưới đây được 7 điểm và 10 điểm.",
            {kSpades + 3, kHearts + 5, kClubs + 9, kCardGap, kDiamonds + kAce, kClubs + 2, kHearts + 7}},
           {"Khi bằng điểm",
            "So chất của lá lớn nhất: Rô lớn nhất, rồi đến Cơ, Tép, Bích.",
            {kDiamonds + 8, kHearts + 8, kClubs + 8, kSpades + 8}},
           {"Thắng thua",
            "Hơn điểm chương thì bạn thắng, kém thì mất tiền cược. Thắng bằng 10 điểm được gấp đôi; ba lá cùng số "
            "(sáp) hơn mọi điểm và được gấp ba."}}};
}

// The last three sections list the hands from the strongest down, so their order carries meaning.
// The examples are 9 to K of hearts, four sevens, queens over fours, and five clubs that don't
// form a run.
RulePage Poker() {
  return {GameID::__POKER__,
          "poker",
          "Poker",
          {{"Poker",
            "Mỗi người nhận hai lá riêng; năm lá chung lần lượt mở giữa bàn. Ai ghép được bộ năm lá mạnh nhất, hoặc là "
            "người cuối cùng chưa úp bài, sẽ thắng cả hũ."},
           {"Bốn vòng cược",
            "Cược sau khi chia bài, sau ba lá chung đầu, sau lá thứ tư và sau lá thứ năm. Đến lượt, bạn có thể xem "
            "(Check), theo (Call), tố (Raise), tất tay (All in) hoặc úp bài (Fold)."},
           {"Thùng phá sảnh và tứ quý",
            "Hai bộ mạnh nhất: năm lá liên tiếp cùng chất, rồi đến bốn lá cùng số.",
            {kHearts + 9, kHearts + 10, kHearts + kJack, kHearts + kQueen, kHearts + kKing, kCardGap, kSpades + 7,
             kClubs + 7, kDiamonds + 7, kHearts + 7}},
           {"Cù lũ và thùng",
            "Một bộ ba kèm một đôi, rồi đến năm lá cùng chất.",
            {kSpades + kQueen, kClubs + kQueen, kHearts + kQueen, kDiamonds + 4, kSpades + 4, kCardGap, kClubs + 2,
             kClubs + 6, kClubs + 9, kClubs + kJack, kClubs + kAce}},
           {"Các bộ còn lại", "Từ mạnh đến yếu: sảnh, bộ ba, hai đôi, một đôi, mậu thầu (lá cao nhất)."}}};
}

// The game uses coins, so no section has cards. With four coins, 0, 2 or 4 red ones make Chẵn, and
// 1 or 3 make Lẻ.
RulePage XocDia() {
  return {
      GameID::__XOC_DIA__,
      "xocdia",
      "Xóc Đĩa",
      {{"Xóc Đĩa",
        "Nhà cái xóc bốn đồng xu, mỗi đồng một mặt đỏ và một mặt đen, trong chiếc bát úp trên đĩa. Bạn đặt cược "
        "trước khi bát được mở."},
       {"Chẵn và Lẻ", "Chẵn: bốn đỏ, bốn đen, hoặc hai đỏ hai đen.\nLẻ: ba đỏ một đen, hoặc ba đen một đỏ."},
       {"Các cửa vị",
        "Bạn cũng có thể đoán đúng mặt: bốn đỏ, bốn đen, ba đỏ hoặc ba đen. Cửa càng khó ra thì trả thưởng càng cao."},
       {"Nhà cái", "Người chơi có đủ Vàng có thể xin làm cái, và được bán cửa Chẵn hoặc cửa Lẻ trước khi mở bát."}}};
}

}  // namespace

const std::vector<RulePage>& RulePages() {
  // Built once and kept until the program ends, so a reference to a page, like the one each
  // LazyPage holds, stays valid. The order here is the order of the tabs from top to bottom.
  static const std::vector<RulePage> pages{Tlmn(), Tldl(), Sam(), BaCay(), Poker(), XocDia()};
  return pages;
}

}  // namespace zv

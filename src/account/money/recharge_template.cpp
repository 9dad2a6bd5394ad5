/*
 * Builds the recharge board and stores in RechargeCardController the nodes and labels that its
 * methods write to. AddRechargeBoard adds the controller first, then the tabs, then the content of
 * the pages, since each step uses what the one before it made. Many nodes are named with data,
 * such as a network code or an amount, and the controller reads the choice back from that name.
 * Texts that depend on Config start empty or as a dash until OpenBoard fills them.
 */
#include "account/money/drop_down.h"
#include "account/money/recharge_card_controller.h"
#include "account/store/iap_manager.h"
#include "core/util/format_money.h"

namespace zv {
namespace {

using Recharge = RechargeCardController;

constexpr float kTabY = 200;
constexpr int kCardValues[] = {10'000, 20'000, 50'000, 100'000, 200'000, 500'000};
constexpr int kSmsAmounts[] = {10'000, 20'000, 50'000, 100'000};
// One rate row and one product card are built for each product id, so the index of a row or card
// is also that of its product.
constexpr int kProducts = IAPManager::kProductIDs.size();

Recharge::Tab AddTab(const Node& board, const std::string& name, float x, std::string_view text, ui::Action onClick) {
  constexpr Vec2 kSize{220, 54};
  const Node button =
      ui::PillButton(board, "tab_" + name, {x, kTabY}, kSize, text, ui::Tone::kSlate, std::move(onClick)).Owner();
  const Node face = ui::Image(button, "selected", {0, 0}, ui::Toned("button", ui::Tone::kJade), kSize).Owner();
  // The face is created after the button's own content; first place among the children puts it
  // behind the text.
  face.SetSiblingIndex(0);
  // The order follows the fields of Tab: page, button, selected face. The page starts hidden and
  // ShowPage brings it up.
  return {board.AddChild("page_" + name).SetActive(false), button, face};
}

void BuildRateTable(const Node& page, Recharge& recharge) {
  const Node table = ui::Image(page, "rates", {290, -42}, "ui/well", {400, 380}).Owner();
  ui::Caption(table, "Mệnh giá", ui::kSmall, {-92, 160});
  ui::Caption(table, "Vàng nhận được", ui::kSmall, {92, 160});
  for (int i = 0; i < kProducts; ++i) {
    // Rows are 54 high and 62 apart, which leaves a gap of 8. The fifth sits at 104 - 248 = -144,
    // inside the well's lower edge at -190; a sixth would be centred at -206, outside it.
    const Node row = ui::Image(table, "rate", {0, 104 - 62 * i}, "ui/row", {372, 54}).Owner();
    // Added in product order, because SetPriceIAP uses the same index for these rows and for the
    // lists in Config.
    recharge.listIAPRate.push_back({ui::Text(row, "price", {-92, 0}, "—", ui::kStrong.Fit(170)),
                                    ui::Text(row, "gold", {92, 0}, "—", ui::kAmount.Fit(170))});
  }
}

// Takes the handle itself and not a plain reference, as the item and button callbacks keep a copy
// of it.
void BuildCardPage(const Node& page, const Handle<Recharge>& recharge) {
  constexpr float kFormX = -220;
  constexpr Vec2 kFieldSize{540, 58};
  // Two fields of 262, centred 139 to either side of kFormX, reach 139 + 131 = 270 each way.
  // Together they are as wide as the 540 of the fields below, with a gap of 16 between them.
  constexpr float kHalfWidth = 262;

  const DropDown telcos(page, "card_network", {kFormX - 139, 118}, kHalfWidth, Recharge::kTelcos.size());
  telcos.button->SetOnClick([list = telcos.list] { Recharge::ChonItemOnClick(list); });
  for (size_t code = 0; code < Recharge::kTelcos.size(); ++code) {
    // The name is the position in kTelcos, so a tap on "3" selects "Gate", and the same number is
    // sent as "telco". Reordering kTelcos would change the codes.
    telcos.AddItem(std::to_string(code), Recharge::kTelcos[code],
                   [recharge, list = telcos.list](const Node& item) { recharge->SelectNhaMang(list, item); });
  }
  recharge->nhaMangLabel = telcos.label;

  const DropDown values(page, "card_value", {kFormX + 139, 118}, kHalfWidth, std::size(kCardValues));
  values.button->SetOnClick([list = values.list] { Recharge::ChonItemOnClick(list); });
  for (const int value : kCardValues) {
    // The plain digits in the name are for NameAsNumber; the dotted text with the currency sign is
    // only for reading.
    values.AddItem(std::to_string(value), Dotted(value) + "đ",
                   [recharge, list = values.list](const Node& item) { recharge->SelectMenhGia(list, item); });
  }
  recharge->menhGiaLabel = values.label;

  recharge->InputCode = ui::Field(page, "card_code", {kFormX, 40}, kFieldSize, {.placeholder = "Mã thẻ"});
  recharge->InputSeri = ui::Field(page, "card_serial", {kFormX, -38}, kFieldSize, {.placeholder = "Số seri"});
  ui::Text(page, "note", {kFormX, -108}, "Hãy chọn đúng nhà mạng và mệnh giá in trên thẻ.", ui::kSmall);
  ui::GoldButton(page, "card_ok", {kFormX, -190}, {300, 68}, "NẠP THẺ", [recharge] { recharge->OkButton(); });
  BuildRateTable(page, *recharge);
}

void BuildSmsPage(const Node& page, Recharge& recharge) {
  constexpr Vec2 kTileSize{220, 200};
  recharge.txtTiGia = ui::Text(page, "rate", {0, 120}, "", ui::kHeading.Fit(940));
  const Node amounts = page.AddChild("amounts", {0, -24});
  // Cells of 240 hold tiles of 220, which leaves 20 between neighbours.
  amounts.Add<Grid>(GridLayout{.cell = {240, 0}, .columns = 0, .centred = true});
  for (const int amount : kSmsAmounts) {
    // The tile's name is the amount that NapSMSOnClick sends, so "20000" asks for 20,000.
    const Node tile =
        ui::Image(amounts, std::to_string(amount), {0, 0}, ui::Toned("tile", ui::Tone::kViolet), kTileSize).Owner();
    ui::Decal(tile, "shop/phone", {92, 92}, {0, 32});
    ui::Text(tile, "label", {0, -56}, Dotted(amount) + "đ", ui::kDisplay.Sized(30));
    // The callback is a static method that needs only the tapped node, so no handle is captured.
    ui::Tappable(tile, kTileSize)->SetOnClick(Recharge::NapSMSOnClick);
  }
  recharge.txtCuPhap = ui::Text(page, "syntax", {0, -190}, "", ui::kBody.Wrap(940, 90));
}

void BuildStorePage(const Node& page, Recharge& recharge) {
  const Node row = page.AddChild("products", {0, -14});
  for (int i = 0; i < kProducts; ++i)
    recharge.listItemIAP.push_back(AddProductCard(row, i, Recharge::InappPurchaseOnClick));
  ui::Text(page, "note", {0, -222}, "Số tiền phải trả là giá của cửa hàng, ghi trên nút.", ui::kSmall);
}

}  // namespace

Handle<RechargeCardController> AddRechargeBoard(const Node& lobby) {
  const Node board = ui::ModalBoard(lobby, "recharge_board", {1070, 540}, "NẠP VÀNG");
  auto recharge = board.Add<Recharge>();
  // Stands at the same height as the tabs. OpenBoard shows either the tabs or this line, so they
  // do not overlap.
  recharge->headline =
      ui::Text(board, "headline", {0, kTabY}, "Gói càng lớn, thưởng càng nhiều", ui::kDisplay.Sized(30)).Owner();
  // The tabs are 220 wide and 236 apart, a gap of 16.
  recharge->theCao = AddTab(board, "card", -236, "Thẻ cào", [recharge] { recharge->BtTheCaoOnClick(); });
  recharge->sms = AddTab(board, "sms", 0, "SMS", [recharge] { recharge->BtSmsOnClick(); });
  recharge->iap = AddTab(board, "store", 236, "Cửa hàng", [recharge] { recharge->BtIAPOnClick(); });
  BuildCardPage(recharge->theCao.page, recharge);
  BuildSmsPage(recharge->sms.page, *recharge);
  BuildStorePage(recharge->iap.page, *recharge);
  // The button goes through CloseBoard, so it closes the board with the same fade as a sent card
  // does.
  ui::CloseButton(board, [recharge] { recharge->CloseBoard(); });
  return recharge;
}

}  // namespace zv

/*
 * Builds the path tool's screen and connects its buttons to the drawing tool, the swimmer and the
 * fish spawner. Apart from the tab buttons, a press runs through Operation, which copies the
 * fields into the tool and the swimmer, does the work, reports on the status line and shows the
 * tool's values again. The drawing tool and the swimmer share one WaypointPath, so both follow
 * what is drawn on the canvas. BuildCanvas must run before the tabs are built and shown, because
 * they already use m_Tool and m_Swimmer.
 */
#include "games/fishing/pathtool/path_tool_panel.h"

#include <fmt/core.h>

#include <charconv>

#include "games/fishing/pathtool/draw_node.h"
#include "games/fishing/pathtool/waypoint_canvas.h"

namespace zv {
namespace {

constexpr Vec2 kCanvasAt{-178, 2};
constexpr Vec2 kCanvasSize{892, 574};
constexpr Vec2 kBoardAt{456, 0};
constexpr Vec2 kBoardSize{344, 696};
constexpr Vec2 kHalf{150, 50};
constexpr Vec2 kWhole{308, 50};
constexpr float kColumn = 79;
// The canvas's left edge: -178 - 892 / 2 = -624.
constexpr float kStatusLeft = kCanvasAt.x - kCanvasSize.x / 2;

// The swimmer works in units 720 times finer than the waypoints. 205 / 720 is about 0.285, so a
// waypoint at 1 becomes 720 for the swimmer and lands at 205 on the canvas, just where the mark is
// drawn.
constexpr float kSwimZoom = WaypointCanvas::kZoom / PathCreator::kUnitsPerWaypointUnit;
constexpr int kSamplesPerMarker = 100;

template <class Number>
Number Parse(const InputField& field, std::string_view what) {
  const std::string text = field.Text();
  Number number = 0;
  // An empty field counts as zero and is no error.
  if (text.empty()) return number;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The conversion stops at the first character it cannot use, so "12a" leaves `end` short of the
  // text's end and is refused. The last test refuses "inf" and "nan", which from_chars accepts for
  // a float.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    throw std::runtime_error(fmt::format("{} phải là một số.", what));
  }
  return number;
}

Handle<InputField> AddField(const Node& page, std::string_view name, Vec2 at, Vec2 size, std::string_view caption,
                            FieldOptions options = {}) {
  ui::Caption(page, caption, ui::kSmall.Pivoted(kLeft), at + Vec2{6 - size.x / 2, size.y / 2 + 14});
  return ui::Field(page, name, at, size, std::move(options));
}

// Of its natural size, under a parent that is zoomed.
void AddFishPicture(const Node& mover, const Picture& picture, float zoom) {
  // The inverse scale cancels the zoom of the parent space.
  ui::Image(mover, "picture", {0, 0}, picture).Owner().SetScale(1 / zoom);
}

void BuildMarker(const Node& root) { ui::Decal(root, "ui/disc", Vec2(7 / kSwimZoom))->SetColor(ui::kJade); }

}  // namespace

void PathToolPanel::OnCreate() {
  Templates::Instance().Add("DrawNode", BuildMarker);
  const Node& root = Owner();
  ui::Screen(root, ui::kScreenDepth, "ui/lacquer");
  ui::Text(root, "title", {kStatusLeft, 324}, "VẼ ĐƯỜNG BƠI", ui::kDisplay.Pivoted(kLeft));
  // The canvas's right edge, mirrored from its left one: 624 - 2 * 178 = 268.
  ui::Text(root, "hint", {-kStatusLeft + 2 * kCanvasAt.x, 320}, "Bấm để thêm điểm, kéo để dời điểm",
           ui::kSmall.Pivoted(kRight));
  const TextStyle line = ui::kBody.Sized(19).Pivoted(kLeft).Fit(kCanvasSize.x).Plain();
  m_Status = ui::Text(root, "status", {kStatusLeft, -308}, "Tệp: " + m_Files.FishPathFile().string(), line);
  m_SavedIds = ui::Text(root, "saved_ids", {kStatusLeft, -336}, "", line.Colored(ui::kMuted));
  BuildCanvas();
  m_Spawner = root.AddChild("spawner").Add<TestInstanceFish>();

  const Node board = ui::Board(root, "board", kBoardAt, kBoardSize);
  constexpr std::string_view kTabNames[kTabs][2] = {{"tab_file", "Đường bơi"}, {"tab_trials", "Thử nghiệm"}};
  for (int tab = 0; tab < kTabs; ++tab) {
    const Vec2 at{tab == 0 ? -kColumn : kColumn, 302};
    const auto show = [this, tab] { ShowTab(tab); };
    m_TabButtons[tab] = ui::GoldButton(board, kTabNames[tab][0], at, kHalf, kTabNames[tab][1], show).Owner();
    m_Pages[tab] = board.AddChild("page");
  }
  BuildFileTab(m_Pages[0]);
  BuildTrialTab(m_Pages[1]);
  ShowTab(0);
  ShowFields();
}

void PathToolPanel::BuildCanvas() {
  const Node canvas = ui::Image(Owner(), "canvas", kCanvasAt, "ui/plate", kCanvasSize).Owner();
  canvas.Add<Panel>()->SetClip(kCanvasSize);
  // The reach runs from the centre to the edge, so twice the reach is the whole screen, here in
  // canvas units.
  const Vec2 screen = DrawPathManager::kScreenReach * 2.0F * WaypointCanvas::kZoom;
  ui::Decal(canvas, "fishing/background/0", screen)->SetColor({0.7F, 0.7F, 0.7F, 1});
  ui::Caption(canvas, "Màn hình của người chơi", ui::kSmall.Pivoted(kLeft), Vec2{-screen.x, screen.y + 30} / 2.0F);
  const Node drawing = canvas.AddChild("drawing");

  // The zoom sits on a parent of its own, so the tool's object can be positioned in plain waypoint
  // units. It stays invisible until Preview.
  const Node mover = canvas.AddChild("tool_space").SetScale(WaypointCanvas::kZoom).AddChild("tool_object").SetAlpha(0);
  AddFishPicture(mover, "fishing/fish/8_0", WaypointCanvas::kZoom);
  const Handle<WaypointPath> waypoints = mover.Add<WaypointPath>();
  m_Tool = mover.Add<DrawPathManager>(waypoints, m_Files);
  canvas.Add<WaypointCanvas>(kCanvasSize, m_Tool, drawing);

  const Node swimmer = canvas.AddChild("swim_space").SetScale(kSwimZoom).AddChild("swimmer").SetAlpha(0);
  AddFishPicture(swimmer, "fishing/fish/4_0", kSwimZoom);
  m_Swimmer = swimmer.Add<PathCreator>(waypoints);
}

void PathToolPanel::BuildFileTab(const Node& page) {
  // Nine digits at most give 999999999, which still fits an int.
  m_Id = AddField(page, "id", {-kColumn, 214}, kHalf, "Số hiệu", {.digitsOnly = true, .maxLetters = 9});
  m_Delay = AddField(page, "delay", {kColumn, 214}, kHalf, "Trễ (giây)");
  m_Note = AddField(page, "note", {0, 128}, kWhole, "Ghi chú");
  m_Speed = AddField(page, "speed", {0, 42}, kWhole, "Tốc độ (đơn vị mỗi giây)");

  int cell = 0;
  const auto button = [&](std::string_view name, std::string_view text, ui::Tone tone, ui::Action action) {
    const int row = cell / 2;
    // The row is taken before `cell` is counted up. Buttons fill the grid from left to right in
    // the order of the calls: cell 3 is row 1, right column, at y = -58 - 60 = -118.
    const Vec2 at{cell++ % 2 == 0 ? -kColumn : kColumn, -58 - 60 * row};
    return ui::PillButton(page, name, at, kHalf, text, tone, std::move(action)).Owner();
  };
  // The work only stores the type. The buttons change colour because Operation calls ShowFields
  // afterwards.
  const auto choose = [this](PathType type) { return Operation("", [this, type] { Tool().pathType = type; }); };
  using enum ui::Tone;
  ui::Caption(page, "Kiểu đường", ui::kSmall.Pivoted(kLeft), {6 - kWhole.x / 2, -17});
  m_TypeButtons[0] = button("straight", "Thẳng", kSlate, choose(PathType::kLinear));
  m_TypeButtons[1] = button("curved", "Cong", kSlate, choose(PathType::kCatmullRom));
  button("save", "Lưu", kGold, Operation("Đã lưu.", [this] { Tool().SavePath(); }));
  button("load", "Mở", kGold, Operation("Đã mở.", [this] {
           Tool().LoadPath();
           // An id of 0 after loading means that nothing was found. Throwing replaces the success
           // message with this one, and the fields still show the tool's new state.
           if (Tool().idPath == 0) throw std::runtime_error("Trong tệp không có số hiệu này.");
         }));
  button("preview", "Xem thử", kViolet, Operation("", [this] { Preview(); }));
  button("random", "Ngẫu nhiên", kViolet, Operation("", [this] { Tool().RandomPath(); }));
  button("clear", "Xóa điểm", kSlate, Operation("", [this] { Tool().ClearPath(); }));
  button("renumber", "Đánh số lại", kSlate, Operation("Đã đánh số lại.", [this] { Tool().SortListPathById(); }));
  ui::PillButton(page, "delete", {0, -298}, kWhole, "Xóa khỏi tệp", kRed,
                 Operation("Đã xóa.", [this] { Tool().DeletePath(); }));
}

void PathToolPanel::BuildTrialTab(const Node& page) {
  const auto button = [&](std::string_view name, float y, std::string_view text, std::function<void()> work) {
    ui::PillButton(page, name, {0, y}, kWhole, text, ui::Tone::kViolet, Operation("", std::move(work)));
  };
  m_SwimSpeed =
      AddField(page, "swim_speed", {0, 214}, kWhole, "Số mẫu mỗi bước", {.digitsOnly = true, .maxLetters = 3});
  // ShowFields does not fill this field, but ReadFields reads it on every operation. Left empty,
  // it would set the swimmer's speed to 0 at the first press.
  m_SwimSpeed->SetText(std::to_string(m_Swimmer->speed));
  button("swim", 148, "Bơi như cá / Dừng", [this] { Swim(); });
  m_SwimTime = ui::Text(page, "swim_time", {0, 100}, "", ui::kSmall);
  button("markers", 20, "Hiện / Ẩn các mẫu", [this] { ToggleMarkers(); });
  ui::Caption(page, fmt::format("Mỗi dấu cách nhau {} mẫu", kSamplesPerMarker), ui::kSmall, {0, -28});
  button("spawn", -108, "Tạo thử 50 con cá", [this] {
    // A second press ends the running sequence instead of adding another beside it. idFish is not
    // reset, so after 20 fish the new sequence makes the remaining 30.
    m_Spawner.Owner().StopSequences();
    m_Spawner.Owner().Start(m_Spawner->CreateFish());
  });
  m_FishCount = ui::Text(page, "fish_count", {0, -156}, "", ui::kSmall);
}

void PathToolPanel::ShowTab(int tab) const {
  Tool().currentTab = tab;
  for (int i = 0; i < kTabs; ++i) {
    m_Pages[i].SetActive(i == tab);
    ui::SetTone(m_TabButtons[i], i == tab ? ui::Tone::kJade : ui::Tone::kSlate);
  }
}

void PathToolPanel::OnFrame(float /*delta*/) {
  m_SwimTime->SetText(fmt::format("Đã bơi {:.1f} giây", m_Swimmer->countTime));
  m_FishCount->SetText(fmt::format("Đã tạo {} con", m_Spawner->idFish));
}

// If a field cannot be read, `work` is skipped and the fields keep what was typed, so that it can
// be corrected. If `work` itself throws, the fields are shown again, since the tool may have
// changed by then. PathFileError is a runtime_error, so file failures also end on the status line.
// An empty `done` clears that line.
ui::Action PathToolPanel::Operation(std::string done, std::function<void()> work) const {
  return [this, done = std::move(done), work = std::move(work)] {
    bool fieldsTaken = false;
    try {
      ReadFields();
      fieldsTaken = true;
      work();
      Say(done, ui::kJade);
    } catch (const std::runtime_error& error) {
      Say(error.what(), ui::kRed);
    }
    if (fieldsTaken) ShowFields();
  };
}

void PathToolPanel::Say(std::string_view text, Color color) const { m_Status->SetText(text).SetTextColor(color); }

void PathToolPanel::ReadFields() const {
  // The values are stored one at a time, and Parse may throw between them: a bad speed leaves the
  // id, note and delay already taken.
  Tool().idPath = Parse<int>(*m_Id, "Số hiệu");
  Tool().note = m_Note->Text();
  Tool().delay = Parse<float>(*m_Delay, "Độ trễ");
  Tool().speed = Parse<float>(*m_Speed, "Tốc độ");
  m_Swimmer->speed = Parse<int>(*m_SwimSpeed, "Số mẫu");
}

void PathToolPanel::ShowFields() const {
  const DrawPathManager& tool = Tool();
  m_Id->SetText(std::to_string(tool.idPath));
  m_Note->SetText(tool.note);
  m_Delay->SetText(fmt::format("{}", tool.delay));
  m_Speed->SetText(fmt::format("{}", tool.speed));
  for (const PathType type : {PathType::kLinear, PathType::kCatmullRom}) {
    // The enumerators' values are the indices here, so they must match the slots that BuildFileTab
    // fills.
    ui::SetTone(m_TypeButtons[static_cast<int>(type)], type == tool.pathType ? ui::Tone::kJade : ui::Tone::kSlate);
  }
  std::string ids;
  for (const auto& [key, entry] : tool.fish_path) {
    // The heading goes before the first id and a comma before each later one, so a table without
    // ids leaves the line blank. The placeholder key for a path that was not found is not listed.
    if (key != DrawPathManager::ID_PATH_NOT_FOUND) ids += (ids.empty() ? "Các số hiệu trong tệp: " : ", ") + key;
  }
  m_SavedIds->SetText(ids);
}

void PathToolPanel::Preview() const {
  // The two fish share the canvas, so the swimmer is hidden while the tool plays. Without
  // waypoints the tool's fish stays hidden too.
  m_Swimmer.Owner().SetAlpha(0);
  m_Tool.Owner().SetAlpha(Tool().doPath->waypoints.empty() ? 0 : 1);
  Tool().PlayPath();
}

// The swimmer goes on from where it stopped, unless the drawing has changed since.
void PathToolPanel::RestartSwimmer() const {
  std::vector<Vec2> drawn = Tool().doPath->waypoints;
  for (Vec2& point : drawn) point *= PathCreator::kUnitsPerWaypointUnit;
  // This must come before drawn.front(), which needs at least one point.
  if (drawn.empty()) throw std::runtime_error("Hãy vẽ ít nhất một điểm.");
  // lPath went through the same multiplication in Restart, so an unchanged drawing compares
  // exactly equal.
  if (drawn == m_Swimmer->lPath) return;
  // The position is set first because Restart builds the curve from where the object is.
  m_Swimmer.Owner().SetPosition(drawn.front());
  m_Swimmer->Restart();
}

void PathToolPanel::Swim() const {
  RestartSwimmer();
  m_Tool.Owner().SetAlpha(0);
  m_Swimmer.Owner().SetAlpha(1);
  // One button starts and pauses. Restart clears canMove, so after a change to the drawing a press
  // starts the new path from its beginning.
  m_Swimmer->canMove = !m_Swimmer->canMove;
}

void PathToolPanel::ToggleMarkers() const {
  DrawNode& markers = DrawNode::Instance();
  // Markers already on show are removed, and the press does nothing more.
  if (!markers.listNode.empty()) return markers.DestroyAllNode();
  RestartSwimmer();
  std::vector<Vec2> marked;
  // Takes samples 0, 100, 200 and so on: 250 samples give three markers. RestartSwimmer has to run
  // first, or they could belong to an older drawing.
  for (size_t i = 0; i < m_Swimmer->listpoint.size(); i += kSamplesPerMarker) marked.push_back(m_Swimmer->listpoint[i]);
  markers.CreateNode(marked, m_Swimmer.Owner().Parent());
}

}  // namespace zv

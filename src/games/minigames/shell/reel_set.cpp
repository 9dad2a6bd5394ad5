/*
 * Lays out a row of reels behind a clipping panel, with the paylines over them, and runs a spin
 * across them. Spin clears the lines, hands each reel its symbols and starts RollColum, which
 * launches the reels in turn, polls until all are idle and then calls back. OnCreate must have
 * built the reels and overlays before any of this.
 */
#include "games/minigames/shell/reel_set.h"

#include "engine/scene/stage.h"
#include "engine/widgets/panel.h"

namespace zv {
namespace {

constexpr int kFewestPasses = 3;
constexpr int kMostPasses = 4;
constexpr float kStaggerSeconds = 0.2F;
constexpr float kPollSeconds = 0.1F;

// Tags stand beside the window. Lines that share a row run in lanes, so that each can be followed.
constexpr float kTagMargin = 24;
constexpr int kTagsPerSide = kPaylineCount / 2;
constexpr float kLanePitch = 3;

bool IsPayline(int idLine) { return idLine >= 0 && idLine < kPaylineCount; }

}  // namespace

SymbolRows ReadSymbolRows(const ParamObject& spin, int reels) {
  const auto read = [&](std::string_view key) {
    std::vector<int> row = spin.GetIntArray(key);
    row.resize(reels);
    return row;
  };
  return {read("line_1"), read("line_2"), read("line_3")};
}

ReelSet::ReelSet(Node window, Vec2 cell, SymbolSet symbols, const Paylines& paylines)
    : m_Window(std::move(window)), m_Cell(cell), m_Symbols(std::move(symbols)), m_LineWin(paylines) {}

void ReelSet::OnCreate() {
  const Node reels = m_Window.AddChild("reels");
  reels.Add<Panel>()->SetClip(m_Cell * Vec2(ReelCount(), kReelRows));
  for (int reel = 0; reel < ReelCount(); ++reel) {
    // A reel's origin is the centre of the middle row, where its item 2 has its home.
    m_Reels.push_back(reels.AddChild("reel", CellCentre(reel, 1)).Add<Reel>(m_Symbols, m_Cell.y));
  }
  // A node of its own, outside the clip, so that the tags beside the window are not cut off.
  const Node lines = m_Window.AddChild("paylines");
  for (int line = 0; line < kPaylineCount; ++line) AddPayline(lines, line);
}

Vec2 ReelSet::CellCentre(int reel, int row) const {
  // With 5 reels and cells of 100 by 100, reel 0 in row 0 lies at (-4, 2) * 50 = (-200, 100).
  return Vec2(2 * reel + 1 - ReelCount(), 2 - 2 * row) * m_Cell / 2.0F;
}

// The first ten lines are tagged on the left and the others on the right, in the order of the rows they end in.
void ReelSet::AddPayline(const Node& parent, int line) {
  const bool onLeft = line < kTagsPerSide;
  const int endReel = onLeft ? 0 : ReelCount() - 1;
  // Lines that end in the same row are ordered by number, so no two tags on a side share a place.
  const auto order = [&](int of) { return std::pair(RowOf(of, endReel), of); };
  int above = 0;
  for (int i = 0; i < kTagsPerSide; ++i) above += order(onLeft ? i : i + kTagsPerSide) < order(line) ? 1 : 0;
  const Vec2 window = m_Cell * Vec2(ReelCount(), kReelRows);
  const Vec2 tagAt{(window.x / 2 + kTagMargin) * (onLeft ? -1.0F : 1.0F),
                   window.y * (0.5F - (static_cast<float>(above) + 0.5F) / kTagsPerSide)};

  // The first lines, which are the straight ones, keep to the middle.
  const int lanesOut = (line + 1) / 2;
  const Vec2 lane{0, static_cast<float>(line % 2 == 0 ? lanesOut : -lanesOut) * kLanePitch};
  std::vector<Vec2> path;
  for (int reel = 0; reel < ReelCount(); ++reel) path.push_back(CellCentre(reel, RowOf(line, reel)) + lane);
  const Vec2 toEdge{m_Cell.x / 2, 0};
  // The path runs from left to right for both sides, and the tag replaces the point at the
  // window's edge.
  path.insert(path.begin(), onLeft ? tagAt : path.front() - toEdge);
  path.push_back(onLeft ? path.back() + toEdge : tagAt);
  m_Overlays.push_back(parent.AddChild("payline").Add<PaylineOverlay>(line + 1, std::move(path), tagAt));
}

void ReelSet::Spin(const SymbolRows& result, std::function<void()> spinDoneCallback) {
  HideLines();
  for (int reel = 0; reel < ReelCount(); ++reel) {
    m_Reels[reel]->SetLineItem({m_Symbols.RandomId(), result[0].at(reel), result[1].at(reel), result[2].at(reel)});
  }
  // Ends the old wait and its callback, not the reels: one still turning ignores StartRoll and
  // stops on the new symbols.
  m_Roll.Stop();
  m_Roll = Owner().Start(RollColum(std::move(spinDoneCallback)));
}

Sequence ReelSet::RollColum(std::function<void()> spinDoneCallback) const {
  for (const Handle<Reel>& reel : m_Reels) {
    reel->StartRoll(RandomInt(kFewestPasses, kMostPasses + 1));
    co_await Seconds(kStaggerSeconds);
  }
  while (!std::ranges::all_of(m_Reels, &Reel::CanRoll)) co_await Seconds(kPollSeconds);
  co_await Seconds(kPollSeconds);
  spinDoneCallback();
}

void ReelSet::ShowLines(int idLine, bool enable) const {
  if (IsPayline(idLine)) m_Overlays[idLine]->EnableLine(enable);
}

void ReelSet::ShowLineAndItem(int idLine, bool enable, int numberItem) const {
  if (!IsPayline(idLine)) return;
  ShowLines(idLine, enable);
  // The symbols shake even when the line is not enabled, and a count beyond the last reel is cut.
  for (int reel = 0; reel < std::min(numberItem, ReelCount()); ++reel) m_Reels[reel]->Shake(RowOf(idLine, reel));
}

void ReelSet::EnableLines(int numberLine) const {
  for (int line = 0; line < kPaylineCount; ++line) m_Overlays[line]->EnableLineForce(line < numberLine);
}

void ReelSet::HideLines() const {
  // EnableLine also stops a line that is still growing.
  for (int line = 0; line < kPaylineCount; ++line) ShowLines(line, false);
}

}  // namespace zv

/*
 * Draws a window of weighted symbols and works out what it wins, for a slot with five reels and
 * one with three. Each Deal fills a window through DrawWindow, which also writes the rows into the
 * reply, and gives it to a Judge function that reads the paylines with SymbolsOn. The Judge
 * functions draw nothing themselves, so a given window has one result. Symbols are plain indices
 * into the weight and factor tables, which must therefore stay in step.
 */
#include "localserver/minigames/slots.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "localserver/server.h"

namespace zv::server {
namespace {

constexpr int kLineCount = 20;
constexpr std::array<int, 3> kBets{100, 1000, 10000};

// A payline has a digit for each reel: the number of the row "line_<digit>" that it crosses there.
constexpr std::string_view kMachineLines[kLineCount] = {"22222", "11111", "33333", "22122", "22322", "11211", "33233",
                                                        "13131", "31313", "21312", "32123", "12321", "23212", "21232",
                                                        "32223", "12221", "23332", "21112", "33211", "11233"};
constexpr std::string_view kEggLines[kLineCount] = {"111", "222", "333", "131", "313", "121", "123",
                                                    "321", "232", "212", "323", "112", "223", "221",
                                                    "332", "211", "322", "122", "233", "132"};

// With these weights and factors each slot pays back a little over nine tenths of its stakes.
constexpr int kMachineReels = 5;
constexpr int kBar = 0;
// The wild also has a row of its own in the factors. BestRun tries the symbols from 0 up to this
// one, so the symbols numbered above it pay only through FactorAnywhere.
constexpr int kWild = 9;
constexpr int kScatter = 10;
constexpr int kBonus = 11;
constexpr int kMachineWeights[] = {4, 5, 7, 8, 10, 12, 14, 15, 16, 5, 4, 4};
// By symbol, for one to five of it.
constexpr int kMachineFactors[][kMachineReels] = {{0, 4, 75, 400, 2000}, {0, 0, 60, 250, 1000}, {0, 0, 40, 150, 600},
                                                  {0, 2, 30, 100, 400},  {0, 0, 20, 60, 240},   {0, 0, 15, 40, 160},
                                                  {0, 0, 10, 30, 100},   {0, 0, 7, 22, 80},     {0, 0, 5, 18, 60},
                                                  {0, 0, 80, 500, 2500}, {0, 0, 3, 5, 8},       {0, 0, 4, 10, 30}};
constexpr int kMachineSeedBets = 5000;

constexpr int kEggReels = 3;
constexpr int kGoldenEgg = 0;
constexpr int kEggWeights[] = {3, 4, 5, 6, 8, 10, 12, 15, 17, 20};
constexpr int kEggFactors[] = {600, 400, 250, 180, 120, 90, 70, 50, 35, 24};
constexpr int kEggSeedBets = 1000;

// The ticket is at most the sum of the weights, so the walk ends within the table. With the egg
// weights {3, 4, ...}, ticket 3 drops to 0 at once and gives symbol 0, while ticket 4 leaves 1,
// goes on and gives symbol 1.
int DrawSymbol(Random& random, std::span<const int> weights) {
  int ticket = random.Int(1, std::reduce(weights.begin(), weights.end()));
  int symbol = 0;
  while ((ticket -= weights[symbol]) > 0) ++symbol;
  return symbol;
}

// Also writes it to `turn`.
Window DrawWindow(Random& random, std::span<const int> weights, int reels, ParamObject& turn) {
  Window window;
  for (size_t row = 0; row < window.size(); ++row) {
    for (int reel = 0; reel < reels; ++reel) window[row].push_back(DrawSymbol(random, weights));
    turn.PutIntArray("line_" + std::to_string(row + 1), window[row]);
  }
  return window;
}

// The number of symbols gathered so far is the reel to read next. "13131" takes the top row on the
// first, third and fifth reels and the bottom row on the others.
std::vector<int> SymbolsOn(std::string_view line, const Window& window) {
  std::vector<int> symbols;
  for (const char digit : line) symbols.push_back(window[digit - '1'][symbols.size()]);
  return symbols;
}

// The factors start at a count of one, so zero is answered apart. The cap matters for symbols
// counted over the whole window, where more than five can show.
int MachineFactor(int symbol, int count) {
  return count == 0 ? 0 : kMachineFactors[symbol][std::min(count, kMachineReels) - 1];
}

int FactorAnywhere(int symbol, const Window& window) {
  int count = 0;
  for (const std::vector<int>& row : window) count += static_cast<int>(std::ranges::count(row, symbol));
  return MachineFactor(symbol, count);
}

struct Run {
  int symbol = 0;
  int length = 0;

  int Factor() const { return MachineFactor(symbol, length); }
};

// A line pays once, for the run from its left end that is worth most.
Run BestRun(const std::vector<int>& symbols) {
  Run best;
  for (int symbol = 0; symbol <= kWild; ++symbol) {
    // A run goes on while the cell shows the symbol or a wild. For wild, wild, bar, bar, 5 the
    // wild's run of 2 is worth 0 and the bar's run of 4 is worth 400. Wilds can also be worth more
    // by themselves: three wilds and then two different symbols 8 and 7 give 80 as wilds, but 18
    // as a run of four 8s.
    const auto end = std::ranges::find_if(symbols, [=](int shown) { return shown != symbol && shown != kWild; });
    const Run run{symbol, static_cast<int>(end - symbols.begin())};
    // On a tie the lower symbol number stays. A line that starts with a scatter or bonus has only
    // runs of length 0, and so keeps a factor of 0.
    if (run.Factor() > best.Factor()) best = run;
  }
  return best;
}

}  // namespace

WindowWins JudgeSlotMachine(const Window& window, int bet, int lines) {
  // The bonus multiplies the whole stake, not one line's bet: three bonus symbols at bet 100 on 20
  // lines give 4 * 100 * 20 = 8000. For scatters the factor is itself the number of free spins, so
  // three give 3 and five or more give 8.
  WindowWins wins{.bonus = FactorAnywhere(kBonus, window) * bet * lines, .freeSpins = FactorAnywhere(kScatter, window)};
  for (int line = 0; line < lines; ++line) {
    const Run run = BestRun(SymbolsOn(kMachineLines[line], window));
    if (run.Factor() == 0) continue;
    // Winning lines go out as pairs of line number, from 1, and run length.
    wins.lines.insert(wins.lines.end(), {line + 1, run.length});
    wins.lineWin += run.Factor() * bet;
    // Wilds may fill in for bars, but five wilds count as the wild's own run, worth 2500 against
    // 2000, and do not take the jackpot.
    wins.jackpot |= run.symbol == kBar && run.length == kMachineReels;
  }
  return wins;
}

WindowWins JudgeEasterEgg(const Window& window, int bet, int lines) {
  WindowWins wins;
  for (int line = 0; line < lines; ++line) {
    const std::vector<int> symbols = SymbolsOn(kEggLines[line], window);
    // There is no wild here, so all three cells must equal the first.
    if (std::ranges::count(symbols, symbols[0]) < kEggReels) continue;
    wins.lines.push_back(line + 1);
    wins.lineWin += kEggFactors[symbols[0]] * bet;
    wins.jackpot |= symbols[0] == kGoldenEgg;
  }
  return wins;
}

// The upper limit also keeps the Judge functions inside their payline tables, which both have
// kLineCount entries.
int SlotRoom::CountBets(const ParamObject& request) const {
  const int lines = request.GetInt("bet_number_lines");
  return lines >= 1 && lines <= kLineCount ? lines : 0;
}

SlotMachineRoom::SlotMachineRoom(Server& server)
    : SlotRoom(server, {"slotmachine", "slotmachine_jackpot_log", kBets, kMachineSeedBets, true}) {}

void SlotMachineRoom::PutPayTable(ParamObject& tableInfo) const {
  std::vector<int> factors;
  // The table goes out flat, symbol after symbol with five factors each, so symbol s with n in a
  // run is at s * 5 + n - 1.
  for (const auto& row : kMachineFactors) factors.insert(factors.end(), std::begin(row), std::end(row));
  tableInfo.PutIntArray("factor_arr", std::move(factors));
}

// The ending applies to the money and winning line keys only; the rows are "line_1" to "line_3" in
// each turn. The number of free spins is left to the caller to use or ignore.
WindowWins SlotMachineRoom::Roll(int bet, int lines, ParamObject& turn, const std::string& keyEnding) {
  WindowWins wins = JudgeSlotMachine(DrawWindow(m_Server.Rng(), kMachineWeights, kMachineReels, turn), bet, lines);
  turn.PutInt("money_win" + keyEnding, wins.lineWin).PutInt("money_bonus" + keyEnding, wins.bonus);
  turn.PutIntArray("arr_line_win" + keyEnding, wins.lines);
  return wins;
}

// A free spin wins neither more of them nor the jackpot.
JackpotRoom::Outcome SlotMachineRoom::Deal(int bet, int lines) {
  ParamObject reply;
  const WindowWins paid = Roll(bet, lines, reply, "");
  int lineWins = paid.lineWin;
  int bonuses = paid.bonus;
  // One empty turn for each free spin, filled in place below at the same bet and lines as the paid
  // spin.
  ParamArray freeTurns(paid.freeSpins);
  for (ParamObject& turn : freeTurns) {
    const WindowWins wins = Roll(bet, lines, turn, "_when_free_spin");
    lineWins += wins.lineWin;
    bonuses += wins.bonus;
  }
  reply.PutInt("number_free_spin", paid.freeSpins).PutArray("free_spin_result", std::move(freeTurns));
  reply.PutInt("total_money_bonus", bonuses).PutInt("type", 0);
  // The win covers the paid spin and its free spins, while "money_win" in the reply tells of the
  // paid spin's lines alone.
  return {std::move(reply), lineWins + bonuses, paid.jackpot};
}

void SlotMachineRoom::PutWins(ParamObject& reply, int win, int jackpot) const {
  // Unlike the Easter-egg slot, this total leaves the jackpot out.
  reply.PutInt("total_money_win", win);
  if (jackpot > 0) reply.PutLong("money_win_jackpot", jackpot);
}

EasterEggRoom::EasterEggRoom(Server& server)
    : SlotRoom(server, {"easteregg", "easter_egg_jackpot_log", kBets, kEggSeedBets, false}) {}

void EasterEggRoom::PutPayTable(ParamObject& tableInfo) const {
  tableInfo.PutFloatArray("factor_arr", {std::begin(kEggFactors), std::end(kEggFactors)});
}

JackpotRoom::Outcome EasterEggRoom::Deal(int bet, int lines) {
  ParamObject reply;
  const WindowWins wins = JudgeEasterEgg(DrawWindow(m_Server.Rng(), kEggWeights, kEggReels, reply), bet, lines);
  return {reply.PutIntArray("arr_line_win", wins.lines), wins.lineWin, wins.jackpot};
}

void EasterEggRoom::PutWins(ParamObject& reply, int win, int jackpot) const {
  reply.PutInt("money_win", win).PutInt("total_money_win", win + jackpot);
}

}  // namespace zv::server

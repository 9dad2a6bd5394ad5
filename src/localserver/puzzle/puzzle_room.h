// The picture-word puzzle's room. Everybody plays alone, and nothing is timed.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "localserver/game_room.h"
#include "localserver/puzzle/progress.h"

namespace zv::server::puzzle {

inline constexpr int kPieceHintPrice = 2'000;
inline constexpr int kMainHintPrice = 5'000;

// In diamonds.
constexpr int PieceReward(int level) { return 80 + 20 * level; }
constexpr int LevelReward(int level) { return 800 + 200 * level; }

class PuzzleRoom : public GameRoom {
 public:
  explicit PuzzleRoom(Server& server);

 private:
  // What a player's screen shows.
  enum class Place { kLevelList, kLevel, kResult };

  // A request about one level, with the player's progress in it.
  struct Turn {
    Session& player;
    int level = 0;
    int piece = 0;
    LevelProgress progress;
  };

  void OnLeave(Session& player) override { m_Places.erase(player.UserId()); }
  void OnJoinRoom(Session& player, const ParamObject& params);
  void OnLoadSelectLevel(Session& player, const ParamObject& params);
  void OnPlayLevel(Session& player, const ParamObject& params);
  void OnSelectPiece(Session& player, const ParamObject& params);
  void OnLeaveRoom(Session& player, const ParamObject& params);
  void Answer(Session& player, const ParamObject& params, bool isMain);
  void Help(Session& player, const ParamObject& params, bool isMain);

  // Nothing, and a refusal under the name `reply`, unless the level is unlocked and the piece exists.
  std::optional<Turn> Begin(Session& player, int level, int piece, std::string_view reply);
  void SendResult(const Turn& turn);
  ParamObject DescribeLevel(const Turn& turn);
  ParamObject DescribeWord(const Turn& turn, int word);
  ParamArray DescribeProgress(const Session& player);
  std::vector<LevelProgress> Unlocked(const Session& player);
  const Word& WordOf(const Turn& turn, int word) { return Levels()[turn.level - 1][word]; }
  const std::vector<Level>& Levels();

  std::vector<Level> m_Levels;  // read when first needed
  ProgressStore m_Progress;
  std::map<int, Place> m_Places;
};

}  // namespace zv::server::puzzle

/*
 * Answers a lone player's requests in the picture puzzle: listing levels, opening one, choosing a
 * piece, guessing a word and buying a hint. A request about one level goes through Begin, which
 * reads the progress afresh from the store and either refuses or hands back a Turn. The handler
 * changes the Turn's own copy, saves it in the same transaction as the change of balance, and
 * builds its reply from that copy. Between requests the room remembers the levels, once read, and
 * in m_Places which screen a player was last sent to.
 */
#include "localserver/puzzle/puzzle_room.h"

#include <fmt/core.h>

#include <stdexcept>

#include "localserver/not_stored.h"
#include "localserver/server.h"

namespace zv::server::puzzle {
namespace {

// It answers choosing a piece and buying a hint too.
constexpr std::string_view kLevelReply = "bat_chu_play_level";
constexpr std::string_view kAlreadySolved = "Bạn đã giải câu này rồi!";
// Sent as "next_pice" once no piece is open. Zero would not do, since it is the first piece's
// number.
constexpr int kNoPiece = -1;

void Refuse(Session& player, std::string_view reply, std::string_view message) {
  player.Send(reply, ParamObject().PutBool("is_success", false).PutString("message", message));
}

// The level's reply carries no balance. A line on the buyer's own ticker does, and leaves the level on the screen.
void SendHintReceipt(Session& player) {
  ParamObject receipt;
  receipt.PutBool("success", true).PutString("nick_name", "Trợ giúp").PutString("message", "Đã bớt chữ sai.");
  player.Send("speaker_all_server", receipt.PutLong("money", player.Money()));
}

}  // namespace

PuzzleRoom::PuzzleRoom(Server& server) : GameRoom(server, "batchu_0"), m_Progress(server.Db()) {
  using Params = const ParamObject&;
  On("bat_chu.bat_chu_join_room", &PuzzleRoom::OnJoinRoom);
  On("bat_chu.bat_chu_load_select_level", &PuzzleRoom::OnLoadSelectLevel);
  On("bat_chu.bat_chu_play_level", &PuzzleRoom::OnPlayLevel);
  On("bat_chu.bat_chu_select_pice", &PuzzleRoom::OnSelectPiece);
  // Guesses and hints come in pairs of requests, for a piece and for the main word; the flag is
  // what tells them apart.
  On("bat_chu.bat_chu_answer_c", [this](Session& player, Params params) { Answer(player, params, false); });
  On("bat_chu.bat_chu_answer_m", [this](Session& player, Params params) { Answer(player, params, true); });
  On("bat_chu.help_c", [this](Session& player, Params params) { Help(player, params, false); });
  On("bat_chu.help_m", [this](Session& player, Params params) { Help(player, params, true); });
  On("bat_chu.bat_chu_leave_room", &PuzzleRoom::OnLeaveRoom);
}

void PuzzleRoom::OnJoinRoom(Session& player, const ParamObject& /*params*/) {
  m_Places[player.UserId()] = Place::kLevelList;
  player.Send("bat_chu_join_room", ParamObject()
                                       .PutLong("money", player.Money())
                                       .PutLong("diamond", player.Diamond())
                                       .PutArray("level_progress", DescribeProgress(player)));
}

void PuzzleRoom::OnLoadSelectLevel(Session& player, const ParamObject& /*params*/) {
  m_Places[player.UserId()] = Place::kLevelList;
  player.Send("bat_chu_load_select_level", ParamObject().PutArray("level_progress", DescribeProgress(player)));
}

void PuzzleRoom::OnLeaveRoom(Session& player, const ParamObject& /*params*/) {
  player.Send("bat_chu_leave_room");
  Remove(player);
}

void PuzzleRoom::OnPlayLevel(Session& player, const ParamObject& params) {
  int level = params.GetInt("level");
  // The result's button counts from the list that the client saw last, so from the second level in a row it asks for
  // one that is behind the player. It gets the one that its caption names.
  if (m_Places[player.UserId()] == Place::kResult) {
    // If the last unlocked level is complete there is none after it, and play starts again at 1.
    // Otherwise the newest level is the least that is opened: with four unlocked, a request for 3
    // becomes 4. A larger number is left as it is, for Begin to refuse.
    const std::vector<LevelProgress> unlocked = Unlocked(player);
    level = unlocked.back().Complete() ? 1 : std::max(level, static_cast<int>(unlocked.size()));
  }
  // Piece 0 is a placeholder that passes the range check; the real choice needs the progress that
  // Begin loads.
  std::optional<Turn> turn = Begin(player, level, 0, kLevelReply);
  if (!turn) return;
  // With every piece solved there is no open one, and the level opens on piece 0.
  turn->piece = turn->progress.OpenPiece().value_or(0);
  // Set only after Begin has agreed, so a refused request leaves the player's place as it was.
  m_Places[player.UserId()] = Place::kLevel;
  player.Send(kLevelReply, DescribeLevel(*turn));
}

void PuzzleRoom::OnSelectPiece(Session& player, const ParamObject& params) {
  // A client asks by itself some seconds after a right answer, which must not pull back a player who has left the
  // level.
  if (m_Places[player.UserId()] == Place::kLevelList) return;
  if (const auto turn = Begin(player, params.GetInt("level"), params.GetInt("pice"), kLevelReply)) {
    player.Send(kLevelReply, DescribeLevel(*turn));
  }
}

void PuzzleRoom::Answer(Session& player, const ParamObject& params, bool isMain) {
  const std::string_view reply = isMain ? "bat_chu_answer_m" : "bat_chu_answer_c";
  std::optional<Turn> turn = Begin(player, params.GetInt("level"), params.GetInt("pice"), reply);
  if (!turn) return;
  const int word = isMain ? kMainWord : turn->piece;
  // A reference into the Turn's copy, so what is changed here shows in the replies built from the
  // Turn. After a failure the copy is dropped with it, and nothing has to be undone.
  WordProgress& progress = turn->progress.words[word];
  if (progress.solved) return Refuse(player, reply, kAlreadySolved);
  if (params.GetString("key_word") != WordOf(*turn, word).Spelling()) {
    return Refuse(player, reply, "Chưa đúng rồi, bạn thử lại nhé!");
  }

  // At level 3 a piece brings 80 + 60 = 140 diamonds and the main word 800 + 600 = 1400.
  const int reward = isMain ? LevelReward(turn->level) : PieceReward(turn->level);
  progress.solved = true;
  try {
    // The solved word and its reward belong together: stored apart, a failure between them could
    // leave a word that is solved but unpaid, or one that pays twice.
    Transaction transaction(m_Server.Db());
    m_Progress.Save(player.UserId(), turn->level, word, progress);
    player.Earn(0, reward);
    transaction.Commit();
  } catch (const DatabaseError& error) {
    return Refuse(player, reply, NotStored(isMain ? "bat_chu.bat_chu_answer_m" : "bat_chu.bat_chu_answer_c", error));
  } catch (const BalanceFull&) {
    return Refuse(player, reply, kBalanceFull);
  }

  ParamObject verdict;
  verdict.PutBool("is_success", true).PutString("message", "Chính xác! Đáp án là " + WordOf(*turn, word).answer);
  verdict.PutInt("diamond_win", reward).PutLong("money", player.Money()).PutLong("diamond", player.Diamond());
  if (!isMain) {
    // The search goes on from the piece just solved and wraps around, so the player moves forward
    // before returning to skipped pieces.
    verdict.PutInt("current_pice", word).PutInt("next_pice", turn->progress.OpenPiece(word).value_or(kNoPiece));
  }
  player.Send(reply, verdict);
  // This follows the commit, because the result reads the level list from the store again and
  // should show the level that was just opened.
  if (isMain) SendResult(*turn);
}

void PuzzleRoom::Help(Session& player, const ParamObject& params, bool isMain) {
  std::optional<Turn> turn = Begin(player, params.GetInt("level"), params.GetInt("pice"), kLevelReply);
  if (!turn) return;
  const int word = isMain ? kMainWord : turn->piece;
  WordProgress& progress = turn->progress.words[word];
  if (progress.solved) return Refuse(player, kLevelReply, kAlreadySolved);
  // Checked before paying, so that nobody is charged for a hint that has no wrong letter left to
  // take away.
  if (progress.hints >= WordOf(*turn, word).MostHints()) {
    return Refuse(player, kLevelReply, "Không còn chữ sai nào để bớt nữa!");
  }

  // Only noted inside the block, so that the refusal goes out after the transaction has ended.
  std::optional<std::string_view> problem;
  try {
    Transaction transaction(m_Server.Db());
    if (player.Pay(isMain ? kMainHintPrice : kPieceHintPrice)) {
      // If Save throws, the raised count stays in the copy, but the refusal below returns before
      // the copy is described.
      ++progress.hints;
      m_Progress.Save(player.UserId(), turn->level, word, progress);
      transaction.Commit();
    } else {
      problem = "Bạn không đủ Vàng để dùng trợ giúp!";
    }
  } catch (const DatabaseError& error) {
    problem = NotStored(isMain ? "bat_chu.help_m" : "bat_chu.help_c", error);
  }
  if (problem) return Refuse(player, kLevelReply, *problem);
  SendHintReceipt(player);
  player.Send(kLevelReply, DescribeLevel(*turn));
}

// The level is checked first, then the piece. Requests about the main word pass through the same
// check, so their "pice" must be in range too, though it is not used to pick the word.
std::optional<PuzzleRoom::Turn> PuzzleRoom::Begin(Session& player, int level, int piece, std::string_view reply) {
  const std::vector<LevelProgress> unlocked = Unlocked(player);
  if (level < 1 || level > std::ssize(unlocked)) {
    Refuse(player, reply, "Màn chơi này chưa được mở!");
  } else if (piece < 0 || piece >= kPieces) {
    Refuse(player, reply, "Mảnh ghép này không tồn tại!");
  } else {
    // Levels count from 1 and the list from 0: with three unlocked, level 3 reads entry 2 and
    // level 4 has been refused. The Turn refers to the session but copies the progress, because
    // the list ends with this call.
    return Turn{player, level, piece, unlocked[level - 1]};
  }
  return std::nullopt;
}

void PuzzleRoom::SendResult(const Turn& turn) {
  // One flag for each piece, unlike "pices_unlock", which lists piece numbers: with pieces 0 and 2
  // solved, flags 0 and 2 are 1 and the others 0.
  std::vector<int> pieces(kPieces);
  for (const int piece : turn.progress.SolvedPieces()) pieces[piece] = 1;
  // Makes OnPlayLevel correct the number that the next play request brings.
  m_Places[turn.player.UserId()] = Place::kResult;
  turn.player.Send("show_level_result", ParamObject()
                                            .PutInt("diamond_win", LevelReward(turn.level))
                                            .PutIntArray("pices", std::move(pieces))
                                            .PutInt("star", turn.progress.Stars())
                                            .PutArray("level_progress", DescribeProgress(turn.player)));
}

ParamObject PuzzleRoom::DescribeLevel(const Turn& turn) {
  return ParamObject()
      .PutBool("is_success", true)
      .PutInt("money_help_c", kPieceHintPrice)
      .PutInt("money_help_m", kMainHintPrice)
      .PutInt("reward_pice", PieceReward(turn.level))
      .PutInt("reward_level", LevelReward(turn.level))
      .PutObject("component", DescribeWord(turn, turn.piece))
      .PutObject("main", DescribeWord(turn, kMainWord))
      .PutIntArray("pices_unlock", turn.progress.SolvedPieces());
}

ParamObject PuzzleRoom::DescribeWord(const Turn& turn, int word) {
  const Word& text = WordOf(turn, word);
  const WordProgress& progress = turn.progress.words[word];
  const bool isMain = word == kMainWord;
  // Piece 2 of level 3 gives "puzzle/3_2", and its main word "puzzle/3_main".
  const std::string picture = fmt::format("puzzle/{}_{}", turn.level, isMain ? "main" : std::to_string(word));
  // Offer's first argument is the same each time a word is shown, so between two replies only the
  // hint count changes. A level takes kPieces + 1 numbers, which keeps its words apart from the
  // next level's. The description stays empty until the word is solved.
  return ParamObject()
      .PutString("url", m_Server.PictureUrl(picture))
      .PutString("key_word", text.Pattern(progress.solved))
      .PutString("key_word_list", text.Offer(turn.level * (kPieces + 1) + word, progress.hints))
      .PutInt("id", isMain ? turn.level : word)
      .PutBool("complete", progress.solved)
      .PutString("description", progress.solved ? text.description : "");
}

ParamArray PuzzleRoom::DescribeProgress(const Session& player) {
  ParamArray entries;
  for (int level = 1; const LevelProgress& progress : Unlocked(player)) {
    entries.push_back(ParamObject()
                          .PutInt("level", level++)
                          .PutInt("total_star", progress.Stars())
                          .PutInt("mission_complete", progress.Complete() ? 1 : 0));
  }
  return entries;
}

std::vector<LevelProgress> PuzzleRoom::Unlocked(const Session& player) {
  return m_Progress.Unlocked(player.UserId(), static_cast<int>(Levels().size()));
}

// Once filled, the list is not changed again, so the references that WordOf hands out stay valid.
const std::vector<Level>& PuzzleRoom::Levels() {
  if (m_Levels.empty()) m_Levels = LoadLevels(m_Server.Options().assetsDir);
  return m_Levels;
}

}  // namespace zv::server::puzzle

// The settings board: sound, music, and the voice of the quiz's host.
#pragma once

#include "core/ui/pieces.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace zv {

class SettingController : public Component {
 public:
  void Open() const;
  void UpdateUI() const;
  void UpdateTxtMc() const;

  void BtSoundOnClick() const;
  void BtMusicOnClick() const;
  void BtnSelectMcOnClick() const { bgChonMc.SetActive(!bgChonMc.Active()); }
  // The item's name is the prefix of the host's clips.
  void SelectMc(const Node& item) const;

  Handle<Sprite> btSound, btMusic;
  Node bgChonMc;
  Handle<Label> txtNameMc;
};

Handle<SettingController> AddSettingBoard(const Node& lobby);
// The row of buttons at the foot of the settings board.
void AddAccountButtons(const Node& board, ui::Action onNick, ui::Action onPassword, ui::Action onPhone);

}  // namespace zv

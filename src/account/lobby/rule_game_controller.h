// The rules board: one page for each card table.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace zv {

class RuleGameController : public Component {
 public:
  struct Page {
    int gameId = 0;
    Node tab;
    Node node;
  };

  // The page of the game that was played last, if that has one.
  void ShowRule() const;
  void ShowPage(int gameId) const;

  std::vector<Page> pages;
  Node noPage;
};

Handle<RuleGameController> AddRuleBoard(const Node& lobby);

}  // namespace zv

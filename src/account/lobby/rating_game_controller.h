// The rating board: a high rating leads to the store's page, and a low one to a mail to support.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace zv {

class RatingGameController : public Component {
 public:
  explicit RatingGameController(std::vector<Node> litStars) : listStarActive(std::move(litStars)) {}

  // The star's name is its count.
  void StarOnClick(const Node& star);
  void CloseOnClick() const;
  Sequence ShowPopupThank();

 private:
  std::vector<Node> listStarActive;
};

void BuildRatingBoard(const Node& root);

}  // namespace zv

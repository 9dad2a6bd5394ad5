// Each area registers its templates and fills its slots here, the one place that knows every layer.
#pragma once

namespace zv {

void WireAccount();
void WireServices();
void WireQuiz();
void WirePuzzle();
void WireTables();
void WireBetting();
void WireMiniGames();
void WireFishing();

}  // namespace zv

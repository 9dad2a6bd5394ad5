/*
 * Runs one step of a script and builds its answer. RunStep parses the line, Perform acts on the
 * key it finds, and the helpers turn nodes, trees and sent commands into JSON. Whether the step
 * succeeds or fails with a DriverError or a JSON error, the driver's state is added afterwards, so
 * a script sees where a failed step left the client. Other exceptions pass through to the caller.
 */
#include "tools/drive/script.h"

#include "core/config/config.h"
#include "engine/scene/stage.h"
#include "tools/drive/covered_text.h"
#include "tools/drive/json_params.h"
#include "tools/drive/sight.h"

namespace zv {
namespace {

constexpr int kMostFps = 1000;

// A value that is no array, or has fewer than two numbers, throws a JSON exception, which RunStep
// reports as a failed step.
Vec2 Point(const Json& json) { return {json.at(0).get<float>(), json.at(1).get<float>()}; }

// Keeps a missing text, null, apart from an empty one, "".
Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

Json DescribeNode(const std::string& target) {
  const Sight sight;
  const Node node = sight.Find(target);
  if (!node) throw DriverError("there is no \"" + target + "\"");
  return {{"name", node.Name()},
          {"visible", sight.IsVisible(node)},
          {"alpha", node.WorldAlpha()},
          {"x", node.Position().x},
          {"y", node.Position().y},
          {"text", OrNull(TextOf(node))},
          {"sprite", OrNull(SpriteOf(node))}};
}

// A rectangle is left, bottom, width and height, in units.
void DescribeTree(const Sight& sight, const Node& node, const std::string& path, Json& tree) {
  // Leaves out the whole subtree, not just this node.
  if (!sight.IsVisible(node)) return;
  const Rect bounds = sight.Bounds(node);
  tree.push_back({{"path", path},
                  {"name", node.Name()},
                  {"rect", {bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y}}});
  for (int i = 0; i < node.ChildCount(); ++i) {
    // Paths start anew at each panel, where a target's path does.
    const Node child = node.Child(i);
    // Below a panel, a child called "Board" has the path "Board", its third child "Board/2", and
    // that one's first child "Board/2/0". The index counts hidden children too, so it does not
    // shift when a sibling is hidden, and Sight::Find accepts the path as a target.
    const bool isPanel = node.Name() == "UIPanel" || node.Name() == "SceneMain" || !node.Parent();
    DescribeTree(sight, child, isPanel ? child.Name() : path + "/" + std::to_string(i), tree);
  }
}

void Wait(Driver& driver, const Json& step) {
  const int fps = step.value("fps", kFramesPerSecond);
  if (fps < 1 || fps > kMostFps) throw DriverError("\"fps\" must be from 1 to 1000");
  driver.Wait(step["wait"].get<double>(), fps);
}

void Perform(Driver& driver, const Json& step, Json& answer) {
  // Use it only for a key that contains() has confirmed: operator[] on a const Json does not throw
  // for a missing key.
  const auto text = [&](const char* key) { return step[key].get<std::string>(); };
  // The first key that matches wins, so a step with both "open" and "tap" only opens. JSON that is
  // no object, such as 5, contains no key and falls through to the error at the end.
  if (step.contains("open")) return driver.Open(text("open"));
  if (step.contains("reply")) return driver.Reply(text("reply"), ParamsFromJson(step.value("params", Json::object())));
  if (step.contains("wait")) return Wait(driver, step);
  if (step.contains("wait_for")) return driver.WaitFor(text("wait_for"), step.value("most", 60.0));
  if (step.contains("tap")) return driver.Tap(text("tap"));
  if (step.contains("press")) return driver.Press(Point(step["press"]));
  if (step.contains("move")) return driver.Move(Point(step["move"]));
  if (step.contains("release")) return driver.Release(Point(step["release"]));
  if (step.contains("type")) return driver.Type(text("type"), step.value("submit", false));
  if (step.contains("drop")) return driver.Drop();
  if (step.contains("shot")) return driver.Shot(text("shot"));
  if (step.contains("node")) {
    answer["node"] = DescribeNode(text("node"));
  } else if (step.contains("tree")) {
    // One snapshot serves the whole tree, since building one lays out the entire stage.
    const Sight sight;
    answer["tree"] = Json::array();
    for (const Node& scene : Stage::Current().Root().Children())
      DescribeTree(sight, scene, scene.Name(), answer["tree"]);
  } else if (step.contains("covered")) {
    answer["covered"] = Json::array();
    for (const CoveredText& found : FindCoveredText(driver.GetRenderer())) {
      answer["covered"].push_back({{"text", found.text},
                                   {"label", found.label},
                                   {"cover", found.cover},
                                   {"within", found.within},
                                   {"picture", found.picture},
                                   {"hidden", found.hidden}});
    }
  } else {
    throw DriverError("that is no step");
  }
}

Json Describe(const SentCommand& command) {
  Json types = Json::object();
  // The types are listed apart because JSON loses them: an int 5 and a long 5 are both written as
  // 5.
  for (const auto& [key, value] : command.params.Entries()) types[key] = TypeName(value);
  return {{"cmd", command.cmd},
          {"room", command.room.empty() ? Json() : Json(command.room)},
          {"params", ParamsToJson(command.params)},
          {"types", types}};
}

}  // namespace

std::string RunStep(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  // Replaces the whole answer, so nothing that a step had filled in before it failed is left
  // beside the error.
  const auto fail = [&](const std::exception& error) { answer = {{"ok", false}, {"error", error.what()}}; };
  try {
    Perform(driver, Json::parse(line), answer);
  } catch (const DriverError& error) {
    fail(error);
  } catch (const Json::exception& error) {
    fail(error);
  }
  answer["state"] = driver.State();
  answer["money"] = Config.__MONEY__;
  answer["diamond"] = Config.__DIAMOND__;
  answer["mask"] = driver.Mask();
  answer["texts"] = driver.Texts();
  answer["queue"] = driver.Queue();
  answer["sounds"] = driver.Sounds();
  answer["rejected"] = driver.Rejected();
  answer["joined"] = driver.Joined();
  answer["sent"] = Json::array();
  for (const SentCommand& command : driver.Sent()) answer["sent"].push_back(Describe(command));
  // Without an indent the dump is a single line, with line breaks in texts escaped, which keeps to
  // one answer a line. Invalid UTF-8 is replaced instead of throwing.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zv

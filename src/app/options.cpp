/*
 * Turns the command line, and the JSON file it may name, into Options. ParseOptions lets CLI11
 * collect the raw texts, then applies the config file, then --server, so that the command line
 * wins. ReadConfigFile hands each key to ReadSetting, which writes into the Deployment. Bad input
 * at any of these steps ends as a UsageError, and the half-filled Options is dropped with it.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/opener.h"
#include "platform/device/desktop_device.h"
#include "platform/files/atomic_file.h"
#include "platform/http/url.h"

namespace zv {
namespace {

constexpr int kLastPort = 65535;
constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

// The whole text must be a number within min and max, both included. An empty text, a leading
// space or plus sign, trailing characters such as "80a", and a value too big for int all give
// nullopt.
std::optional<int> ParseNumber(std::string_view text, int min, int max) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < min || number > max) return std::nullopt;
  return number;
}

// "name", "name:port", or "[v6 address]" with or without a port.
void ParseServer(const std::string& text, Deployment& deployment) {
  // A text ending in a bracket has no port, so the colons inside the address are not searched.
  // "[v6 address]:9000" splits at its last colon into the bracketed host and 9000, and the
  // brackets are then removed.
  const size_t colon = text.ends_with(']') ? std::string::npos : text.rfind(':');
  std::string host = text.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  // Without a port the one already in the deployment stays, which may come from the config file.
  const auto port = colon == std::string::npos ? deployment.port : ParseNumber(text.substr(colon + 1), 1, kLastPort);
  if (host.empty() || !port) throw UsageError(fmt::format("the server must be HOST or HOST:PORT, not \"{}\"", text));
  // Written only after both parts passed, so a rejected text leaves the deployment as it was.
  deployment.host = host;
  deployment.port = *port;
}

void ReadSetting(const std::string& key, const nlohmann::json& value, Deployment& deployment) {
  // Maps each plain text setting to the field it fills; a new one needs only a row here.
  const std::map<std::string, std::string*> texts{
      {"download_host", &deployment.downloadHost},
      {"country_lookup_url", &deployment.countryLookupUrl},
      {"ca_file", &deployment.caFile},
      {"package_id", &deployment.packageId},
      {"store_url", &deployment.storeUrl},
      {"support_mail", &deployment.supportMail},
      {"social_graph_url", &deployment.socialGraphUrl},
  };
  // A value of the wrong JSON type makes get or get_to throw, which ReadConfigFile reports under
  // the key's name.
  if (key == "server") return ParseServer(value.get<std::string>(), deployment);
  if (key == "ad_units") {
    value.get_to(deployment.adUnits);
  } else if (texts.contains(key)) {
    value.get_to(*texts.at(key));
  } else {
    throw UsageError(fmt::format("there is no setting \"{}\"", key));
  }
}

void ReadConfigFile(const std::filesystem::path& path, Deployment& deployment) {
  const auto fail = [&](std::string_view problem) { return UsageError(fmt::format("{}: {}", path.string(), problem)); };
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw fail("cannot be read");
  // With exceptions turned off, malformed JSON gives a discarded value, which is no object and so
  // fails the next check.
  const auto settings = nlohmann::json::parse(*text, nullptr, false);
  if (!settings.is_object()) throw fail("is not a JSON object");
  for (const auto& [key, value] : settings.items()) {
    try {
      ReadSetting(key, value, deployment);
    } catch (const nlohmann::json::exception&) {
      throw fail(fmt::format("\"{}\" has the wrong type", key));
    } catch (const UsageError& error) {
      // Caught and thrown again to put the file's path before the message.
      throw fail(error.what());
    }
  }
  if (!deployment.downloadHost.empty() && !IsHttpsUrl(deployment.downloadHost)) {
    throw fail("\"download_host\" must be an https address");
  }
  // Must come before the join below, which would turn an empty name into the config file's folder.
  if (deployment.caFile.empty()) return;
  // A relative name is taken from the config file's folder, not the working one: "ca.pem" named in
  // conf/a.json becomes conf/ca.pem. An absolute path replaces the folder.
  deployment.caFile = path.parent_path() / deployment.caFile;
  if (!ReadFile(deployment.caFile)) throw fail(fmt::format("the CA file {} cannot be read", deployment.caFile));
}

}  // namespace

glm::ivec2 ParseSize(const std::string& text) {
  const size_t x = text.find('x');
  const auto width = ParseNumber(text.substr(0, x), kShortestSide, kLongestSide);
  // "1280x720" splits into 1280 and 720. Without an "x" the height is parsed from an empty text
  // and fails, so "1280" alone is refused.
  const auto height = ParseNumber(x == std::string::npos ? "" : text.substr(x + 1), kShortestSide, kLongestSide);
  if (!width || !height) {
    throw UsageError(
        fmt::format("the size must be WxH, each from {} to {}, not \"{}\"", kShortestSide, kLongestSide, text));
  }
  return {*width, *height};
}

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  // Set before parsing, so it stands as the default when --data-dir is absent.
  options.client.dataDir = DefaultDataDir();
  std::optional<std::string> server;
  std::optional<std::string> config;
  std::optional<std::string> size;

  CLI::App app("Zevaro. Without a server it plays against a local one of its own.", "zevaro");
  app.add_option("--server", server, "Play on this server")->type_name("HOST[:PORT]");
  app.add_option("--config", config, "Hosts, CA file and other settings, as JSON")->type_name("FILE");
  app.add_option("--data-dir", options.client.dataDir, "Where settings and local accounts are kept")->type_name("DIR");
  app.add_option("--size", size, "The window's size")->type_name("WxH");
  app.add_flag("--boot", options.client.boot, "Start from the scene that fetches the data pack");
  app.add_option("--open", options.open, "Sign in quickly and go straight to a screen")
      ->check(CLI::IsMember(ScreenNames()));
  try {
    // CallForHelp derives from ParseError, so its handler has to come first or asking for help
    // would count as an error.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", app.help());
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw UsageError(error.what());
  }

  if (config) ReadConfigFile(*config, options.client.deployment);
  if (server) ParseServer(*server, options.client.deployment);
  if (size) options.size = ParseSize(*size);
  // Decided after both sources were applied: local play means that neither of them gave a host.
  options.client.localPlay = options.client.deployment.host.empty();

  std::error_code error;
  // A folder that already exists is no error, so this also serves later runs.
  std::filesystem::create_directories(options.client.dataDir, error);
  if (error)
    throw UsageError(fmt::format("cannot use the data folder {}: {}", options.client.dataDir, error.message()));
  return options;
}

}  // namespace zv

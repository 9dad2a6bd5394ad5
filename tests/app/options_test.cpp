/*
 * Feeds command lines and config files to the option parser and checks the resulting client
 * options or the refusal. One helper turns a case into a full argument list, and the config text
 * goes through a real file in a temporary folder.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include "platform/files/atomic_file.h"
#include "tools/drive/data_folder.h"

namespace zv {
namespace {

class CommandLine : public testing::Test {
 protected:
  Options Parse(std::vector<const char*> arguments, std::string_view config = {}) {
    const std::string file = folder.Path() / "config.json";
    // Without a config text no --config is passed, so a case can test the command line alone.
    if (!config.empty() && WriteFileAtomically(file, config))
      arguments.insert(arguments.end(), {"--config", file.c_str()});
    // Inserted last and at the front, since the program's name must be argument 0.
    arguments.insert(arguments.begin(), {"zevaro", "--data-dir", folder.Path().c_str()});
    return ParseOptions(static_cast<int>(arguments.size()), arguments.data()).value();
  }

  DataFolder folder;
};

TEST_F(CommandLine, PlayIsLocalUnlessAServerIsNamedAndTheOptionBeatsTheFile) {
  EXPECT_TRUE(Parse({}).client.localPlay);
  const ClientOptions client =
      Parse({"--server", "[::1]"}, R"({"server": "game.example:7000", "ad_units": {"banner": "b1"}})").client;
  EXPECT_FALSE(client.localPlay);
  // The brackets keep the colons of an IPv6 address apart from a port and are not part of the
  // host.
  EXPECT_EQ(client.deployment.host, "::1");
  EXPECT_EQ(client.deployment.port, 7000);
  EXPECT_EQ(client.deployment.adUnits.at("banner"), "b1");
}

TEST_F(CommandLine, BadOptionsAndFilesAreRefused) {
  const std::vector<const char*> options[] = {{"--size", "big"},   {"--size", "0x0"},   {"--server", "a:70000"},
                                              {"--open", "chess"}, {"--config", "/no"}, {"--fly"}};
  // Parse takes its list by value, so the arguments it adds do not reach this table.
  for (const auto& arguments : options) EXPECT_THROW(Parse(arguments), UsageError) << arguments[0];
  // In turn: broken JSON, a value of the wrong type, a misspelt key, a certificate file that is
  // not there, and a download host over plain HTTP.
  for (const char* config : {"[", R"({"server": 5})", R"({"sever": "a"})", R"({"ca_file": "none.pem"})",
                             R"({"download_host": "http://a.example"})"}) {
    EXPECT_THROW(Parse({}, config), UsageError) << config;
  }
}

}  // namespace
}  // namespace zv

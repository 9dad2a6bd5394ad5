/*
 * Puts the memory store and the keyring store through the same round of storing and loading, then
 * tries the keyring store without a bus and with a bus that never replies. Answers must arrive
 * during Poll, so the Load helper polls until one comes. The real keyring is tested in two
 * processes: the outer one starts this binary again in a D-Bus session of its own, then searches
 * the files left behind for the secret in plain text.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/credentials/keyring_store.h"
#include "platform/credentials/memory_store.h"
#include "platform/files/atomic_file.h"
#include "tests/platform/scratch.h"

namespace zv {
namespace {

// Has letters outside ASCII and a space, which must come back unchanged.
constexpr char kSecret[] = "mật khẩu 123";

// Runs in a D-Bus session of its own: unlocks a new keyring, then runs its arguments.
constexpr char kWithKeyring[] = R"(
printf test | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
trap "kill $!" EXIT
until dbus-send --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.freedesktop.secrets | grep -q true; do
  kill -0 $! || exit 1
  sleep 0.05
done
"$@"
)";

std::string Load(CredentialStore& store) {
  std::optional<std::string> answer;
  store.Load("password", [&](const std::string& secret) { answer = secret; });
  EXPECT_FALSE(answer) << "answered outside Poll";
  EXPECT_TRUE(scratch::Eventually([&] {
    store.Poll();
    return answer.has_value();
  }));
  // A text that no test expects, so a store that never answers fails the comparison.
  return answer.value_or("no answer");
}

// Needs a store that holds nothing yet. A later secret replaces an earlier one of the same name,
// so kSecret must come back and not "old", and storing "other" afterwards must not disturb it.
void ExpectRemembers(CredentialStore& store) {
  EXPECT_EQ(Load(store), "");
  store.Store("password", "old");
  store.Store("password", "");
  EXPECT_EQ(Load(store), "");
  store.Store("password", "old");
  store.Store("password", kSecret);
  store.Store("other", "x");
  EXPECT_EQ(Load(store), kSecret);
}

TEST(MemoryCredentialStore, Remembers) { ExpectRemembers(*MakeMemoryCredentialStore()); }

// GLib keeps one bus for a whole process, so the test starts itself again beside a keyring of its own.
TEST(KeyringStore, RemembersForEachProfileInARealKeyring) {
  if (std::getenv("ZEVARO_TEST_KEYRING")) {
    // The byte \xff is not valid UTF-8, which D-Bus strings must be, so the store has to cope with
    // such a profile name.
    ExpectRemembers(*MakeKeyringStore("/data/one\xff"));
    // A new store object for the same profile must find what the first one left, while another
    // profile must not see it.
    EXPECT_EQ(Load(*MakeKeyringStore("/data/one\xff")), kSecret);
    EXPECT_EQ(Load(*MakeKeyringStore("/data/two")), "");
    return;
  }
  const scratch::Folder home;
  WriteFileAtomically(home / "with-keyring", kWithKeyring);
  // After the cd, $PWD is the scratch folder, so the keyring is written there and not in the
  // user's home. The filter repeats this test's name and must change with it.
  const std::string command = "cd '" + home.Path().string() +
                              "' && env -u DISPLAY -u GNOME_KEYRING_CONTROL ZEVARO_TEST_KEYRING=1 HOME=\"$PWD\""
                              " XDG_DATA_HOME=\"$PWD\" XDG_RUNTIME_DIR=\"$PWD\" dbus-run-session -- sh with-keyring '" +
                              std::filesystem::read_symlink("/proc/self/exe").string() +
                              "' --gtest_filter=KeyringStore.RemembersForEachProfileInARealKeyring";
  ASSERT_EQ(std::system(command.c_str()), 0);

  // Shows that a keyring did reach the disk, as otherwise the search below could pass with nothing
  // to look through.
  EXPECT_NE(ReadFile(home / "keyrings/login.keyring"), std::nullopt);
  for (const auto& file : home.Files()) EXPECT_EQ(ReadFile(file)->find(kSecret), std::string::npos) << file;
}

TEST(KeyringStore, WithoutABusRemembersNothingAndSaysNothing) {
  // Without a bus address GLib looks for a bus in this folder, so this variable matters as well.
  const scratch::Variable runtimeDir("XDG_RUNTIME_DIR", nullptr);
  for (const char* address : {static_cast<const char*>(nullptr), "unix:path=/no/such/bus"}) {
    const scratch::Variable bus("DBUS_SESSION_BUS_ADDRESS", address);
    testing::internal::CaptureStderr();
    const auto store = MakeKeyringStore("one");
    store->Store("password", kSecret);
    EXPECT_EQ(Load(*store), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

// A store that waited for the bus would hang here for ever.
TEST(KeyringStore, BusThatNeverAnswersHoldsUpNeitherFrameNorExit) {
  const scratch::Folder folder;
  sockaddr_un address{.sun_family = AF_UNIX};
  (folder / "bus").string().copy(address.sun_path, sizeof address.sun_path - 1);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // From here the kernel completes connections by itself, so the store can connect although nobody
  // ever replies.
  ASSERT_EQ(listen(listener, 1), 0);
  const scratch::Variable bus("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "bus").string()).c_str());

  auto store = MakeKeyringStore("one");
  store->Store("password", kSecret);
  store->Load("password", [](const std::string&) { ADD_FAILURE() << "answered by nobody"; });
  // Waits until the store has connected, so that Poll and the destructor both run against an open
  // but silent connection. Closing it before the reset would end the silence that is being tested.
  const int connection = accept(listener, nullptr, nullptr);
  store->Poll();
  store.reset();
  close(connection);
  close(listener);
}

}  // namespace
}  // namespace zv

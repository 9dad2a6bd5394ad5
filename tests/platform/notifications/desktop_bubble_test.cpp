/*
 * Checks that a bubble reaches the desktop's notification service over D-Bus without blocking its
 * caller. The test starts its own program again under a private session bus; there one thread
 * plays the desktop, shows the bubble, and then runs the GLib loop until the call has arrived.
 */
#include "platform/notifications/desktop_bubble.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include "tests/platform/scratch.h"

namespace zv {
namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
// GLib checks incoming calls against this description, so a Notify with other argument types is
// refused before it reaches Answer.
constexpr char kInterface[] = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="GetServerInformation">
    <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
    <arg type="s" direction="out"/>
  </method>
  <method name="Notify">
    <arg type="s"/><arg type="u"/><arg type="s"/><arg type="s"/><arg type="s"/><arg type="as"/><arg type="a{sv}"/>
    <arg type="i"/><arg type="u" direction="out"/>
  </method>
</interface></node>)";

// Filled in by callbacks that run inside Serve on the test's own thread, so it needs no lock.
struct Desktop {
  bool ready = false;
  std::string icon;
  std::string shown;
};

void Answer(GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* arguments,
            GDBusMethodInvocation* call, void* desktop) {
  // The other declared method must return four strings, or its caller would get an error.
  if (std::string_view(method) != "Notify") {
    return g_dbus_method_invocation_return_value(call, g_variant_new("(ssss)", "test", "test", "1", "1.2"));
  }
  const auto text = [arguments](size_t index) {
    const char* value = nullptr;
    // "&s" borrows the text from the arguments, so it is copied before returning.
    g_variant_get_child(arguments, index, "&s", &value);
    return std::string(value);
  };
  // Notify's arguments are counted from zero: 2 is the icon, 3 the title and 4 the body.
  static_cast<Desktop*>(desktop)->icon = text(2);
  static_cast<Desktop*>(desktop)->shown = text(3) + ": " + text(4);
  g_dbus_method_invocation_return_value(call, g_variant_new("(u)", 1));
}

bool Serve(const std::function<bool()>& until) {
  return scratch::Eventually([&] {
    // False means do not block: the loop handles what is ready and then lets the condition be
    // checked.
    g_main_context_iteration(nullptr, false);
    return until();
  });
}

// The desktop answers on this very thread, so a call that waited for it would never be answered.
void ExpectBubble() {
  Desktop desktop;
  g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  g_autoptr(GDBusNodeInfo) node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
  const GDBusInterfaceVTable table{.method_call = Answer};
  g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", node->interfaces[0], &table, &desktop,
                                    nullptr, nullptr);
  const auto acquired = [](GDBusConnection*, const char*, void* owner) { static_cast<Desktop*>(owner)->ready = true; };
  // The object is registered before the name is claimed, so whoever sees the name also finds the
  // object. The callback arrives through the loop, hence the wait below.
  g_bus_own_name_on_connection(bus, kService, G_BUS_NAME_OWNER_FLAGS_NONE, acquired, nullptr, &desktop, nullptr);
  ASSERT_TRUE(Serve([&] { return desktop.ready; }));

  ShowDesktopBubble({.title = "Zevaro", .text = "Bạn có quà", .largeIcon = "large_icon"});
  // Only now can the call be answered, so ShowDesktopBubble must already have returned.
  ASSERT_TRUE(Serve([&] { return !desktop.shown.empty(); }));
  EXPECT_EQ(desktop.shown, "Zevaro: Bạn có quà");
  EXPECT_NE(desktop.icon.find("art/notify/large_icon.png"), std::string::npos);
}

// GLib keeps one bus for a whole process, so the test starts itself again on a bus of its own.
TEST(DesktopBubble, ReachesTheDesktopWithoutWaitingForIt) {
  // Set only in the second run, which does the real check; without it the command below would
  // start itself without end.
  if (std::getenv("ZEVARO_TEST_BUS")) return ExpectBubble();
  const std::string command = "ZEVARO_TEST_BUS=1 dbus-run-session -- '" +
                              std::filesystem::read_symlink("/proc/self/exe").string() +
                              "' --gtest_filter=DesktopBubble.*";
  // A failure in the inner run comes back as its exit status.
  EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace zv

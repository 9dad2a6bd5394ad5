/*
 * Keeps secrets in the desktop's keyring through libsecret's blocking calls, with the functions
 * looked up at run time. Load and Store first go through Connect, which readies the library, the
 * cancellable and the bus, and they give up quietly if it refuses. They use the bus and the
 * profile without the lock, so they must be called one at a time. Only Cancel may run beside them,
 * and the mutex guards what it shares with Connect.
 */
#include "platform/credentials/keyring.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

#include "engine/shared_library.h"

namespace zv {
namespace {

constexpr char kProfile[] = "profile";
constexpr char kKey[] = "key";
// With no flags set, the schema's name takes part in the match along with the attributes. Changing
// any of these names would put secrets already stored out of reach.
constexpr SecretSchema kSchema{
    .name = "vn.zevaro.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kKey, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// With GIO and GLib, found through it.
struct SecretLibrary {
  // Must stay the first member: members are initialised in order of declaration, and each pointer
  // below is looked up through it.
  SharedLibrary library{"libsecret-1.so.0"};
  decltype(&secret_password_lookup_sync) lookup = ZV_FIND(library, secret_password_lookup_sync);
  decltype(&secret_password_store_sync) store = ZV_FIND(library, secret_password_store_sync);
  decltype(&secret_password_clear_sync) clear = ZV_FIND(library, secret_password_clear_sync);
  decltype(&secret_password_free) passwordFree = ZV_FIND(library, secret_password_free);
  decltype(&g_bus_get_sync) busGetSync = ZV_FIND(library, g_bus_get_sync);
  decltype(&g_dbus_connection_set_exit_on_close) setExitOnClose = ZV_FIND(library, g_dbus_connection_set_exit_on_close);
  decltype(&g_cancellable_new) cancellableNew = ZV_FIND(library, g_cancellable_new);
  decltype(&g_cancellable_cancel) cancellableCancel = ZV_FIND(library, g_cancellable_cancel);
  decltype(&g_cancellable_is_cancelled) isCancelled = ZV_FIND(library, g_cancellable_is_cancelled);
  decltype(&g_object_unref) objectUnref = ZV_FIND(library, g_object_unref);
  decltype(&g_uri_escape_string) uriEscape = ZV_FIND(library, g_uri_escape_string);
  decltype(&g_free) freeString = ZV_FIND(library, g_free);
};

// D-Bus carries only UTF-8, and a folder's name need not be.
std::string Escaped(const SecretLibrary& secret, const std::string& text) {
  // Valid UTF-8 and slashes stay as they are, and other special characters are escaped: "/data/a
  // b" becomes "/data/a%20b", and a stray byte FF becomes "%FF". A percent sign is escaped too, so
  // two different folders cannot end up with the same text.
  gchar* escaped = secret.uriEscape(text.c_str(), "/", /*allow_utf8=*/TRUE);
  std::string result = escaped;
  secret.freeString(escaped);
  return result;
}

}  // namespace

bool HasSessionBus() {
  // A variable that is set decides alone: if it is empty there is no bus, even where the socket
  // below exists.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return *address != '\0';
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtimeDir && std::filesystem::is_socket(std::filesystem::path(runtimeDir) / "bus", error);
}

// Whatever it holds was made through the library, which is then open.
Keyring::~Keyring() {
  if (m_bus) Opened<SecretLibrary>().objectUnref(m_bus);
  if (m_cancel) Opened<SecretLibrary>().objectUnref(m_cancel);
}

std::string Keyring::Load(const std::string& key) {
  if (!Connect()) return {};
  const SecretLibrary& secret = Opened<SecretLibrary>();
  // The attributes go in as pairs of name and value, ended by a null. No error is asked for, so a
  // failure and a missing secret both come back as null and become an empty text.
  gchar* found = secret.lookup(&kSchema, m_cancel, nullptr, kProfile, m_profile.c_str(), kKey, key.c_str(), nullptr);
  std::string result = found ? found : "";
  secret.passwordFree(found);
  return result;
}

void Keyring::Store(const std::string& key, const std::string& secret) {
  if (!Connect()) return;
  const SecretLibrary& library = Opened<SecretLibrary>();
  if (secret.empty()) {
    library.clear(&kSchema, m_cancel, nullptr, kProfile, m_profile.c_str(), kKey, key.c_str(), nullptr);
  } else {
    library.store(&kSchema, SECRET_COLLECTION_DEFAULT, "Zevaro", secret.c_str(), m_cancel, nullptr, kProfile,
                  m_profile.c_str(), kKey, key.c_str(), nullptr);
  }
}

void Keyring::Cancel() {
  const std::lock_guard lock(m_mutex);
  // Covers a Cancel that comes before there is a cancellable: Connect then finds the flag and
  // refuses.
  m_cancelled = true;
  if (m_cancel) Opened<SecretLibrary>().cancellableCancel(m_cancel);
}

bool Keyring::Connect() {
  const SecretLibrary& secret = Opened<SecretLibrary>();
  if (!secret.library.IsComplete()) return false;
  {
    // Checking the flag and making the cancellable are one step under the lock, so either Connect
    // sees the flag or Cancel sees the cancellable. The bus call below blocks and stays outside
    // the lock, or Cancel would have to wait for the very call it should end.
    const std::lock_guard lock(m_mutex);
    if (m_cancelled) return false;
    if (!m_cancel) {
      m_cancel = secret.cancellableNew();
      m_profile = Escaped(secret, m_folder);
    }
  }
  if (!m_bus) m_bus = secret.busGetSync(G_BUS_TYPE_SESSION, m_cancel, nullptr);
  // libsecret shares this connection, and by default GLib ends the process when it closes.
  if (m_bus) secret.setExitOnClose(m_bus, FALSE);
  // The cancellable is never reset, so after a Cancel this refuses even when the bus is there.
  return m_bus && !secret.isCancelled(m_cancel);
}

}  // namespace zv

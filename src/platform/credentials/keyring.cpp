#include "platform/credentials/keyring.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

namespace zv {
namespace {

constexpr char kProfile[] = "profile";
constexpr char kKey[] = "key";
constexpr SecretSchema kSchema{
    .name = "vn.zevaro.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kKey, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// D-Bus carries only UTF-8, and a folder's name need not be.
std::string Escaped(const std::string& text) {
  gchar* escaped = g_uri_escape_string(text.c_str(), "/", /*allow_utf8=*/TRUE);
  std::string result = escaped;
  g_free(escaped);
  return result;
}

}  // namespace

bool HasSessionBus() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return *address != '\0';
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtimeDir && std::filesystem::is_socket(std::filesystem::path(runtimeDir) / "bus", error);
}

Keyring::Keyring(const std::string& profile) : m_profile(Escaped(profile)), m_cancel(g_cancellable_new()) {}

Keyring::~Keyring() {
  if (m_bus) g_object_unref(m_bus);
  g_object_unref(m_cancel);
}

std::string Keyring::Load(const std::string& key) {
  if (!Connect()) return {};
  gchar* found =
      secret_password_lookup_sync(&kSchema, m_cancel, nullptr, kProfile, m_profile.c_str(), kKey, key.c_str(), nullptr);
  std::string secret = found ? found : "";
  secret_password_free(found);
  return secret;
}

void Keyring::Store(const std::string& key, const std::string& secret) {
  if (!Connect()) return;
  if (secret.empty()) {
    secret_password_clear_sync(&kSchema, m_cancel, nullptr, kProfile, m_profile.c_str(), kKey, key.c_str(), nullptr);
  } else {
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Zevaro", secret.c_str(), m_cancel, nullptr,
                               kProfile, m_profile.c_str(), kKey, key.c_str(), nullptr);
  }
}

void Keyring::Cancel() { g_cancellable_cancel(m_cancel); }

bool Keyring::Connect() {
  if (!m_bus) m_bus = g_bus_get_sync(G_BUS_TYPE_SESSION, m_cancel, nullptr);
  // libsecret shares this connection, and by default GLib ends the process when it closes.
  if (m_bus) g_dbus_connection_set_exit_on_close(m_bus, FALSE);
  return m_bus && !g_cancellable_is_cancelled(m_cancel);
}

}  // namespace zv

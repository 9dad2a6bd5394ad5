/*
 * Keeps one key and certificate as PEM files in a folder, so that clients can go on trusting the
 * same certificate from one start to the next. LoadOrCreateIdentity holds the folder's lock from
 * before it reads until both files are written, so a second program waits and then finds a whole
 * pair. A stored pair that fails IsUsable is replaced as a whole, and a step that fails while the
 * new one is made throws.
 */
#include "localserver/host/identity.h"

#include <fcntl.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace zv::server {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kReadableByAll = 0644;
constexpr int kValidDays = 3650;

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot make the server's certificate");
}

// Two programs started together on one folder must not each write half of a pair.
class FolderLock {
 public:
  // O_CLOEXEC keeps the descriptor from programs that this one starts, which could otherwise hold
  // the lock after it is closed here.
  explicit FolderLock(const fs::path& folder) : m_Descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    flock(m_Descriptor, LOCK_EX);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { close(m_Descriptor); }

 private:
  int m_Descriptor;
};

Bio OpenFile(const fs::path& file) { return {BIO_new_file(file.c_str(), "r"), BIO_free}; }

// Always a new file, so that it has `mode` from its first byte on.
Bio CreateFile(const fs::path& file, mode_t mode) {
  fs::remove(file);
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
  return {BIO_new_fd(descriptor, BIO_CLOSE), BIO_free};
}

void AddExtension(X509* certificate, int nid, const char* value) {
  const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
      X509V3_EXT_conf_nid(nullptr, nullptr, nid, value), X509_EXTENSION_free);
  Check(extension && X509_add_ext(certificate, extension.get(), -1));
}

std::shared_ptr<X509> MakeCertificate(EVP_PKEY* key) {
  std::shared_ptr<X509> made(X509_new(), X509_free);
  X509* certificate = made.get();
  // The issuer name never varies, so a random serial keeps two certificates from sharing both.
  uint64_t serial = 0;
  Check(certificate && RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1);

  X509_NAME* name = X509_get_subject_name(certificate);
  const auto* commonName = reinterpret_cast<const unsigned char*>("Zevaro local server");
  // Subject and issuer are one name, as in any self-signed certificate. Validity begins a day
  // back, so that the certificate passes IsUsable at once, even on a clock slightly behind: made
  // on day 10, it runs from day 9 to day 3660.
  Check(X509_set_version(certificate, X509_VERSION_3) &&
        ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial) &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
        X509_set_issuer_name(certificate, name) && X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr) &&
        X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDays, 0, nullptr) && X509_set_pubkey(certificate, key));
  AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  // Whoever trusts this certificate trusts this server, and nothing else that its key might sign.
  AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(certificate, NID_ext_key_usage, "serverAuth");
  // Last, because the signature covers everything set above.
  Check(X509_sign(certificate, key, EVP_sha256()) > 0);
  return made;
}

bool IsUsable(const Identity& identity) {
  const X509* certificate = identity.certificate.get();
  // X509_cmp_current_time gives 0 for a time it cannot read, so the strict comparisons refuse that
  // too.
  return identity.key && certificate && X509_check_private_key(certificate, identity.key.get()) == 1 &&
         X509_cmp_current_time(X509_get0_notBefore(certificate)) < 0 &&
         X509_cmp_current_time(X509_get0_notAfter(certificate)) > 0;
}

}  // namespace

Identity LoadOrCreateIdentity(const fs::path& folder) {
  fs::create_directories(folder);
  const FolderLock lock(folder);
  const fs::path keyFile = folder / "key.pem";
  Identity identity{.certificateFile = folder / "certificate.pem"};

  // A missing or unreadable file leaves its pointer null, which IsUsable turns down.
  if (const Bio file = OpenFile(keyFile))
    identity.key.reset(PEM_read_bio_PrivateKey(file.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
  if (const Bio file = OpenFile(identity.certificateFile))
    identity.certificate.reset(PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr), X509_free);
  if (IsUsable(identity)) return identity;
  // Failed reads leave entries in the thread's OpenSSL error queue, where a later TLS call could
  // take them for its own.
  ERR_clear_error();

  identity.key.reset(EVP_EC_gen("P-256"), EVP_PKEY_free);
  Check(identity.key != nullptr);
  identity.certificate = MakeCertificate(identity.key.get());
  // The key goes first: if the program stops before the certificate is written, an old certificate
  // no longer matches, and the next start makes both anew.
  Check(PEM_write_bio_PrivateKey(CreateFile(keyFile, kOwnerOnly).get(), identity.key.get(), nullptr, nullptr, 0,
                                 nullptr, nullptr));
  Check(PEM_write_bio_X509(CreateFile(identity.certificateFile, kReadableByAll).get(), identity.certificate.get()));
  return identity;
}

}  // namespace zv::server

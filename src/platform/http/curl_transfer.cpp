/*
 * Carries one request from libcurl to its PendingDownload. The constructor sets up an easy handle
 * and adds it to the multi handle, OnData gathers the body, and Finish gives the verdict.
 * m_download doubles as the state: the first verdict empties it, so later ones do nothing and
 * IsOver becomes true.
 */
#include "platform/http/curl_transfer.h"

#include <algorithm>
#include <cstdlib>

#include "platform/http/curl_library.h"

namespace zv {
namespace {

constexpr long kMaxRedirects = 5;

bool IsSuccess(long status) { return status >= 200 && status < 300; }

// The user's own exceptions and loopback: a proxy cannot reach the local server.
std::string HostsWithoutProxy() {
  const char* own = std::getenv("no_proxy");
  if (!own) own = std::getenv("NO_PROXY");
  const std::string hosts = own ? own : "";
  return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, const HttpRequest& request, const std::filesystem::path& caFile,
                           std::weak_ptr<PendingDownload> download)
    : m_curl(Opened<CurlLibrary>()),
      m_multi(multi),
      m_handle(multi ? m_curl.easyInit() : nullptr),
      m_download(std::move(download)),
      m_maxBytes(request.maxBytes) {
  if (!m_handle || !Configure(request, caFile) || m_curl.multiAddHandle(m_multi, m_handle) != CURLM_OK) {
    Fail("the download could not start");
  }
}

CurlTransfer::~CurlTransfer() {
  // Has no effect once a verdict was given.
  Fail("the download was stopped");
  if (!m_handle) return;
  // libcurl wants a handle taken out of its multi handle before it is cleaned up.
  m_curl.multiRemoveHandle(m_multi, m_handle);
  m_curl.easyCleanup(m_handle);
}

bool CurlTransfer::Configure(const HttpRequest& request, const std::filesystem::path& caFile) {
  bool accepted = true;
  const auto set = [&](CURLoption option, auto value) {
    // After the first refused option the rest are skipped, and Configure returns false.
    accepted = accepted && m_curl.easySetopt(m_handle, option, value) == CURLE_OK;
  };
  // libcurl copies string options, so temporaries such as the proxy list need only last for the
  // call.
  const char* schemes = request.httpsOnly ? "https" : "http,https";
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, schemes);
  set(CURLOPT_REDIR_PROTOCOLS_STR, schemes);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_TIMEOUT, std::max<long>(request.timeoutSeconds, 1));  // to libcurl, 0 is for ever
  set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  set(CURLOPT_USERAGENT, "Zevaro");
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_QUICK_EXIT, 1L);  // a name lookup that hangs is left behind
  set(CURLOPT_WRITEFUNCTION, &OnData);
  set(CURLOPT_WRITEDATA, this);
  // Clearing the folder of certificates as well leaves caFile as the one source of roots.
  if (!caFile.empty()) {
    set(CURLOPT_CAINFO, caFile.c_str());
    set(CURLOPT_CAPATH, nullptr);
  }
  return accepted;
}

size_t CurlTransfer::OnData(char* data, size_t, size_t size, void* transfer) {
  auto& self = *static_cast<CurlTransfer*>(transfer);
  // The body never grows past m_maxBytes, so the subtraction cannot wrap. With a limit of 10 and 8
  // bytes held, 3 more exceed the remaining 2.
  if (size > self.m_maxBytes - self.m_body.size()) self.Fail(kReplyTooLarge);
  // Empty both after the failure above and when the caller dropped the download. The error return
  // makes libcurl abort, and the Finish that follows cannot replace the first message.
  const auto download = self.m_download.lock();
  if (!download) return CURL_WRITEFUNC_ERROR;

  self.m_body.append(data, size);
  curl_off_t total = 0;
  self.m_curl.easyGetinfo(self.m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // libcurl gives -1 for an unknown length; the progress then stays as it was.
  if (total > 0) {
    download->SetProgress(std::min(static_cast<float>(self.m_body.size()) / static_cast<float>(total), 1.0f));
  }
  return size;
}

void CurlTransfer::Finish(CURLcode result) {
  if (result != CURLE_OK) return Fail(m_curl.easyStrerror(result));
  long status = 0;
  m_curl.easyGetinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
  if (!IsSuccess(status)) return Fail("HTTP status " + std::to_string(status));

  const char* finalUrl = "";
  m_curl.easyGetinfo(m_handle, CURLINFO_EFFECTIVE_URL, &finalUrl);
  if (const auto download = std::exchange(m_download, {}).lock()) download->Succeed(std::move(m_body), finalUrl);
}

void CurlTransfer::Fail(std::string error) {
  if (const auto download = std::exchange(m_download, {}).lock()) download->Fail(std::move(error));
}

}  // namespace zv

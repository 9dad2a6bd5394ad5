// One request as libcurl sees it: its limits, the bytes so far, and the verdict.
#pragma once

#include <curl/curl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/http/curl_library.h"
#include "platform/http/http_client.h"
#include "platform/http/pending_download.h"

namespace zv {

// Without a multi handle, as when libcurl cannot be opened, it fails at once.
class CurlTransfer {
 public:
  CurlTransfer(CURLM* multi, const HttpRequest& request, const std::filesystem::path& caFile,
               std::weak_ptr<PendingDownload> download);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();

  // It has finished, or nobody waits for it any more.
  bool IsOver() const { return m_download.expired(); }
  const CURL* Handle() const { return m_handle; }
  void Finish(CURLcode result);

 private:
  static size_t OnData(char* data, size_t, size_t size, void* transfer);
  bool Configure(const HttpRequest& request, const std::filesystem::path& caFile);
  void Fail(std::string error);

  const CurlLibrary& m_curl;
  CURLM* m_multi;
  CURL* m_handle;
  std::weak_ptr<PendingDownload> m_download;
  size_t m_maxBytes;
  std::string m_body;
};

}  // namespace zv

// What the HTTP back ends share: a download that one thread completes while another watches it.
#pragma once

#include <atomic>
#include <string>
#include <utility>

#include "platform/http/http_client.h"
#include "platform/http/url.h"

namespace zv {

inline constexpr char kReplyTooLarge[] = "the reply is too large";

class PendingDownload final : public Download {
 public:
  // It has already failed if the request's address is not one that the request allows.
  explicit PendingDownload(const HttpRequest& request) : m_finalUrl(request.url) {
    if (request.httpsOnly && !IsHttpsUrl(request.url)) {
      Fail("not an https address");
    } else if (!IsWebUrl(request.url)) {
      Fail("not an http or https address");
    }
  }

  bool Done() const override { return m_done; }
  float Progress() const override { return Done() ? 1.0f : m_progress.load(); }
  const std::string& Body() const override { return OnceDone(m_body); }
  const std::string& Error() const override { return OnceDone(m_error); }
  const std::string& FinalUrl() const override { return OnceDone(m_finalUrl); }

  void SetProgress(float progress) { m_progress = progress; }

  void Succeed(std::string body, std::string finalUrl) {
    m_body = std::move(body);
    m_finalUrl = std::move(finalUrl);
    m_done = true;
  }

  void Fail(std::string error) {
    m_error = std::move(error);
    m_done = true;
  }

 private:
  // Until then the texts belong to the completing thread.
  const std::string& OnceDone(const std::string& text) const {
    static const std::string kNothing;
    return Done() ? text : kNothing;
  }

  std::atomic<bool> m_done = false;
  std::atomic<float> m_progress = 0;
  std::string m_body;
  std::string m_error;
  std::string m_finalUrl;
};

}  // namespace zv

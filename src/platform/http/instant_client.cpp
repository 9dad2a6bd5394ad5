/*
 * Answers each request inside Get by calling a function, so the download is done before the caller
 * sees it. The outcomes follow the same path through PendingDownload as those of the real client.
 */
#include "platform/http/instant_client.h"

#include "platform/http/pending_download.h"

namespace zv {
namespace {

using Answer = std::function<std::optional<std::string>(const std::string& url)>;

class InstantClient final : public HttpClient {
 public:
  explicit InstantClient(Answer answer) : m_answer(std::move(answer)) {}

  std::shared_ptr<Download> Get(const HttpRequest& request) override {
    auto download = std::make_shared<PendingDownload>(request);
    if (download->Done()) return download;
    std::optional<std::string> body = m_answer(request.url);
    if (!body) {
      // Same wording as CurlTransfer::Finish gives for a real 404.
      download->Fail("HTTP status 404");
    } else if (body->size() > request.maxBytes) {
      // A body of exactly maxBytes still passes, as it does in CurlTransfer::OnData.
      download->Fail(kReplyTooLarge);
    } else {
      download->Succeed(std::move(*body), request.url);
    }
    return download;
  }

 private:
  Answer m_answer;
};

}  // namespace

std::unique_ptr<HttpClient> MakeInstantClient(Answer answer) {
  return std::make_unique<InstantClient>(std::move(answer));
}

}  // namespace zv

// Downloads that never block a frame: start one, then look at it each frame.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace zv {

struct HttpRequest {
  std::string url;
  // Otherwise http and https are accepted. Nothing else ever is, and redirects follow the same rule.
  bool httpsOnly = false;
  size_t maxBytes = size_t{4} << 20;
  int timeoutSeconds = 20;
};

// Dropping the last reference cancels the download.
class Download {
 public:
  virtual ~Download() = default;

  virtual bool Done() const = 0;
  virtual float Progress() const = 0;  // 0..1

  // These three are meant for a download that is done. A failed one has an error and an empty body.
  virtual const std::string& Body() const = 0;
  virtual const std::string& Error() const = 0;
  virtual const std::string& FinalUrl() const = 0;  // after redirects
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual std::shared_ptr<Download> Get(const HttpRequest& request) = 0;
};

}  // namespace zv

// The social network: signing in with it, reading the profile, and sharing a link.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct SocialLogin {
  bool loggedIn = false;
  std::string userId;
};

struct ShareResult {
  bool cancelled = false;
  std::string error;
  std::string postId;
};

// Callbacks run on the main thread. This base is the network that is not available: nobody can log in or share.
class SocialNetwork {
 public:
  using GraphResult = std::map<std::string, std::string>;

  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const { return false; }
  // `gameShown` hears when the network's own screens cover the game (false) and uncover it again (true).
  virtual void Initialize(std::function<void()> done, std::function<void(bool shown)> /*gameShown*/) { done(); }
  virtual void ActivateApp() {}

  virtual void LogIn(const std::vector<std::string>& /*readPermissions*/,
                     std::function<void(const SocialLogin&)> done) {
    done({});
  }
  virtual void Graph(std::string_view /*query*/, std::function<void(const GraphResult&)> done) { done({}); }
  virtual void ShareLink(std::string_view /*url*/, std::function<void(const ShareResult&)> done) {
    done({.error = "unavailable"});
  }
};

}  // namespace zv

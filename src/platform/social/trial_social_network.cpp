/*
 * Answers social network requests locally, as one fixed profile. LogIn and ShareLink put a sheet
 * on the shared TrialDisplay and turn the player's choice into the result, while Graph replies
 * before it returns. Initialize is the inherited one, which calls `done` at once.
 */
#include "platform/social/trial_social_network.h"

namespace zv {
namespace {

// No registered name has a hyphen, so none can take this account.
constexpr const char* kUserId = "thu-nghiem-1001";
constexpr const char* kName = "Bạn Thử Nghiệm";
constexpr const char* kEmail = "ban@thu-nghiem.invalid";

class TrialSocialNetwork final : public SocialNetwork {
 public:
  explicit TrialSocialNetwork(std::shared_ptr<TrialDisplay> display) : m_Display(std::move(display)) {}

  bool IsInitialized() const override { return true; }

  void LogIn(const std::vector<std::string>& /*readPermissions*/,
             std::function<void(const SocialLogin&)> done) override {
    // The callback owns `done` and does not hold `this`, so it may run after this object is gone.
    m_Display->Ask({"shop/friends", "Đăng nhập Facebook",
                    std::string("Zevaro sẽ nhận được tên và email của hồ sơ mẫu “") + kName + "”.", "Tiếp tục"},
                   [done = std::move(done)](TrialOutcome outcome) {
                     // A failed sheet looks the same as a cancelled one here: both give loggedIn
                     // false and an empty userId.
                     done(outcome == TrialOutcome::kConfirmed ? SocialLogin{true, kUserId} : SocialLogin{});
                   });
  }

  void Graph(std::string_view /*query*/, std::function<void(const GraphResult&)> done) override {
    done({{"name", kName}, {"email", kEmail}});
  }

  void ShareLink(std::string_view url, std::function<void(const ShareResult&)> done) override {
    m_Display->Ask({"shop/friends", "Chia sẻ Zevaro", "Rủ bạn bè cùng chơi tại\n" + std::string(url), "Chia sẻ"},
                   [done = std::move(done)](TrialOutcome outcome) {
                     // A confirmed share leaves `cancelled` false and both `error` and `postId`
                     // empty.
                     done({.cancelled = outcome == TrialOutcome::kCancelled,
                           .error = outcome == TrialOutcome::kFailed ? "the share failed" : ""});
                   });
  }

 private:
  std::shared_ptr<TrialDisplay> m_Display;
};

}  // namespace

std::unique_ptr<SocialNetwork> MakeTrialSocialNetwork(std::shared_ptr<TrialDisplay> display) {
  return std::make_unique<TrialSocialNetwork>(std::move(display));
}

}  // namespace zv

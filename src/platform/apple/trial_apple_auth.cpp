/*
 * Plays the sign-in as a question on the trial display. The player's answer is parked in a shared
 * slot, and the next Update takes it out and runs one of the two callbacks, so a login finishes
 * only if Update keeps being called.
 */
#include "platform/apple/trial_apple_auth.h"

#include <utility>

namespace zv {
namespace {

constexpr const char* kUserId = "thu-nghiem-2001";
constexpr const char* kGivenName = "Táo Thử Nghiệm";

class TrialAppleAuth final : public AppleAuthManager {
 public:
  explicit TrialAppleAuth(std::shared_ptr<TrialDisplay> display) : m_Display(std::move(display)) {}

  void LoginWithAppleId(AppleLoginOptions options, std::function<void(const AppleCredential&)> onCredential,
                        std::function<void(const AppleError&)> onError) override {
    AppleCredential credential{.user = kUserId};
    // Without the request the name stays unset, so onCredential must cope with a credential that
    // has none.
    if (options.includeFullName) credential.givenName = kGivenName;
    // The handler holds copies and the slot, not `this`, so it can still run after the manager has
    // gone.
    m_Display->Ask({"shop/key", "Đăng nhập bằng Apple",
                    std::string("Zevaro sẽ nhận được tên của tài khoản mẫu “") + kGivenName + "”.", "Tiếp tục"},
                   [=, answer = m_Answer](TrialOutcome outcome) {
                     *answer = [=] {
                       if (outcome == TrialOutcome::kConfirmed) return onCredential(credential);
                       if (outcome == TrialOutcome::kCancelled) return onError({"Canceled", "Bạn đã hủy đăng nhập."});
                       onError({"Failed", "Không thể xác thực tài khoản."});
                     };
                   });
  }

  void Update() override {
    // Empties the slot before the call, so that an answer runs once and a callback may start
    // another login without its answer being wiped afterwards.
    if (const auto answer = std::exchange(*m_Answer, nullptr)) answer();
  }

 private:
  std::shared_ptr<TrialDisplay> m_Display;
  // Shared with the sheet, which may outlive this manager.
  std::shared_ptr<std::function<void()>> m_Answer = std::make_shared<std::function<void()>>();
};

}  // namespace

std::unique_ptr<AppleAuthManager> MakeTrialAppleAuth(std::shared_ptr<TrialDisplay> display) {
  return std::make_unique<TrialAppleAuth>(std::move(display));
}

}  // namespace zv

#include "platform/net/connect_failure.h"

#include <gtest/gtest.h>
#include <openssl/x509_vfy.h>

#include <asio/error.hpp>

namespace zv {
namespace {

// What the sockets in the TLS client's own tests cannot bring about here: a name that no resolver knows, a network
// that has no route, and a dial that the system gives up on.
TEST(ConnectFailure, NamesTheCausesThatNoLocalSocketShows) {
  const struct {
    std::error_code error;
    const char* cause;
  } cases[] = {
      {asio::error::host_not_found, "the server cannot be reached (Host not found (authoritative))"},
      {asio::error::host_not_found_try_again,
       "the server cannot be reached (Host not found (non-authoritative), try again later)"},
      {asio::error::host_unreachable, "the server cannot be reached (No route to host)"},
      {asio::error::network_unreachable, "the server cannot be reached (Network is unreachable)"},
      {asio::error::timed_out, "timed out"},
      {asio::error::eof, "as it came"},
  };
  for (const auto& failure : cases) {
    EXPECT_EQ(DescribeConnectFailure(failure.error, X509_V_OK, "as it came"), failure.cause) << failure.error.message();
  }
}

}  // namespace
}  // namespace zv

/*
 * Picks one phrase for a failed connection. The certificate's verdict is asked first, then the
 * error code, and the caller's own text is the last resort.
 */
#include "platform/net/connect_failure.h"

#include <fmt/core.h>
#include <openssl/x509_vfy.h>

#include <asio/error.hpp>
#include <utility>

namespace zv {
namespace {

bool IsUnreachable(const std::error_code& error) {
  // A name that cannot be looked up is reported in the resolver's own category.
  for (const std::error_code unreachable :
       {make_error_code(asio::error::host_unreachable), make_error_code(asio::error::network_unreachable),
        make_error_code(asio::error::network_down), make_error_code(asio::error::host_not_found),
        make_error_code(asio::error::host_not_found_try_again), make_error_code(asio::error::no_data),
        make_error_code(asio::error::no_recovery)}) {
    // Error codes are equal only if both value and category match, which is why the list is built
    // from asio's own codes.
    if (error == unreachable) return true;
  }
  return false;
}

}  // namespace

std::string DescribeConnectFailure(const std::error_code& error, long verifyResult, std::string otherwise) {
  // Has to come before the general test below, which would catch these two as well.
  if (verifyResult == X509_V_ERR_HOSTNAME_MISMATCH || verifyResult == X509_V_ERR_IP_ADDRESS_MISMATCH) {
    return fmt::format("the server's certificate is for another name ({})",
                       X509_verify_cert_error_string(verifyResult));
  }
  // A bad certificate is reported whatever `error` says.
  if (verifyResult != X509_V_OK) {
    return fmt::format("the server's certificate is not trusted ({})", X509_verify_cert_error_string(verifyResult));
  }
  if (error == asio::error::connection_refused) return "the server refused the connection";
  if (error == asio::error::timed_out) return "timed out";
  // Several causes share this phrase, so the system's message is added to tell a failed lookup
  // from a missing route.
  if (IsUnreachable(error)) return fmt::format("the server cannot be reached ({})", error.message());
  return otherwise;
}

}  // namespace zv

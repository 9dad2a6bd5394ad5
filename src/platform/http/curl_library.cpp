/*
 * Opens libcurl on the first call and keeps that one instance.
 */
#include "platform/http/curl_library.h"

namespace zv {

const CurlLibrary& CurlLibrary::Get() {
  static const CurlLibrary library;
  return library;
}

}  // namespace zv

// libcurl, opened by the thread that downloads: with its protocols and their libraries it would add to every start.
#pragma once

#include <curl/curl.h>

#include "engine/shared_library.h"

namespace zv {

// A table of libcurl's functions, looked up at run time. decltype takes each pointer's exact
// signature from curl's own header, so calls through the table are type-checked like direct ones.
// CurlClient::Run asks library.IsComplete() before its first call through a pointer, and without a
// multi handle a transfer makes no libcurl calls.
struct CurlLibrary {
  // Has to stay the first member: members are initialised in order of declaration, and each lookup
  // below uses it.
  SharedLibrary library{"libcurl.so.4"};
  decltype(&curl_global_init) globalInit = ZV_FIND(library, curl_global_init);
  decltype(&curl_easy_init) easyInit = ZV_FIND(library, curl_easy_init);
  decltype(&curl_easy_setopt) easySetopt = ZV_FIND(library, curl_easy_setopt);
  decltype(&curl_easy_getinfo) easyGetinfo = ZV_FIND(library, curl_easy_getinfo);
  decltype(&curl_easy_strerror) easyStrerror = ZV_FIND(library, curl_easy_strerror);
  decltype(&curl_easy_cleanup) easyCleanup = ZV_FIND(library, curl_easy_cleanup);
  decltype(&curl_multi_init) multiInit = ZV_FIND(library, curl_multi_init);
  decltype(&curl_multi_add_handle) multiAddHandle = ZV_FIND(library, curl_multi_add_handle);
  decltype(&curl_multi_remove_handle) multiRemoveHandle = ZV_FIND(library, curl_multi_remove_handle);
  decltype(&curl_multi_perform) multiPerform = ZV_FIND(library, curl_multi_perform);
  decltype(&curl_multi_info_read) multiInfoRead = ZV_FIND(library, curl_multi_info_read);
  decltype(&curl_multi_poll) multiPoll = ZV_FIND(library, curl_multi_poll);
  decltype(&curl_multi_wakeup) multiWakeup = ZV_FIND(library, curl_multi_wakeup);
  decltype(&curl_multi_cleanup) multiCleanup = ZV_FIND(library, curl_multi_cleanup);
};

}  // namespace zv

// The small file, fetched at start, through which the operator can move the server and change the links.

#include <charconv>
#include <pugixml.hpp>

#include "core/config/config.h"
#include "core/config/ip_manager.h"
#include "core/scene/scene_main.h"
#include "core/util/download.h"

namespace zv {
namespace {

constexpr int kLastPort = 65535;
// A url_ip of at most this many characters counts as no address, and no lookup is made.
constexpr size_t kLongestNonAddress = 2;

// Succeeds for an attribute that is present but empty, and then clears the field. A missing one
// leaves the field alone.
bool ReadText(pugi::xml_node element, const char* name, std::string& field) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (attribute) field = attribute.value();
  return attribute;
}

// The whole text must be a number within the range: "99a", an empty value and a missing attribute
// are all refused, and the field then keeps its old value.
bool ReadNumber(pugi::xml_node element, const char* name, int& field, int min = INT32_MIN, int max = INT32_MAX) {
  const std::string_view text = element.attribute(name).value();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < min || number > max) return false;
  field = number;
  return true;
}

// Stops at the first attribute that is missing or does not parse; those before it have taken effect.
bool Apply(pugi::xml_node config) {
  if (!ReadText(config, "url_ip", Config.__URL_IP__)) return false;
  if (Config.__URL_IP__.size() > kLongestNonAddress) {
    // Apply does not wait for the lookup, so __IS_IP_VN__ may still change after
    // __LOAD_CONFIG_DONE__ is set.
    SceneMain::Instance().StartInnerCoroutine(IpManager::GetCountryCode());
  } else {
    Config.__IS_IP_VN__ = true;
  }
  // The order matters because && stops at the first failure: with a bad port_server the links and
  // the host are already replaced, while the ports keep their earlier values.
  return ReadText(config, "link_fanpage", Config.__LINK_FANPAGE__) &&
         ReadText(config, "link_share_ios", Config.__LINK_SHARE_IOS__) &&
         ReadText(config, "link_share_android", Config.__LINK_SHARE_ANDROID__) &&
         ReadText(config, "host_server", Config.__HOST_SERVER__) &&
         ReadNumber(config, "port_server", Config.__PORT_SERVER__, 1, kLastPort) &&
         ReadNumber(config, "http_port_server", Config.__HTTP_PORT_SERVER__, 1, kLastPort) &&
         ReadNumber(config, "https_port_server", Config.__HTTPS_PORT_SERVER__, 1, kLastPort) &&
         ReadNumber(config, "pass_update", Config.__PASS_UPDATE__);
}

}  // namespace

Sequence SceneMain::LoadConfigFromUrl(std::string url) {
  const auto download = StartDownload({.url = std::move(url), .httpsOnly = true, .maxBytes = kMaxTextBytes});
  co_await Finished(download);

  // The file has no root of its own.
  const std::string text = R"(<?xml version="1.0" encoding="utf-8"?><version>)" + download->Body() + "</version>";
  pugi::xml_document document;
  const bool isXml = document.load_string(text.c_str());
  const pugi::xml_node config = document.document_element().child("Config");
  // Text that is not XML or has no Config element, such as an empty body, still sets the flag, and
  // the record keeps its earlier values. A Config element that is found must apply in full.
  if (!isXml || !config || Apply(config)) Config.__LOAD_CONFIG_DONE__ = true;
}

}  // namespace zv

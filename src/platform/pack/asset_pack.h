// Data packs: downloaded once for each version, kept in a cache, and read entry by entry.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

class AssetPack {
 public:
  virtual ~AssetPack() = default;

  virtual std::optional<std::string> Read(std::string_view entryPath) const = 0;
};

class PackRequest {
 public:
  virtual ~PackRequest() = default;

  // Call it each frame until it answers true.
  virtual bool Poll() = 0;
  virtual float Progress() const = 0;  // 0..1
  // Once done: the pack, or nothing and an error.
  virtual std::shared_ptr<AssetPack> Pack() const = 0;
  virtual const std::string& Error() const = 0;
};

class PackCache {
 public:
  virtual ~PackCache() = default;

  // A cached copy of the same version is used without downloading. The address must be https.
  virtual std::shared_ptr<PackRequest> LoadOrDownload(std::string_view url, int version) = 0;
};

}  // namespace zv

// The registry of screen templates: functions that build a subtree, known by name.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/scene/create_instance.h"

namespace zv {

// Fills `root`, an empty node that already has the template's name and its parent.
using ScreenTemplate = std::function<void(const Node& root)>;

class Templates : public CreateInstance<Templates> {
 public:
  struct Entry {
    std::string name;
    ScreenTemplate build;
  };

  void Add(std::string name, ScreenTemplate build) { m_Entries.push_back({std::move(name), std::move(build)}); }
  // The first of exactly that name, or null.
  const ScreenTemplate* Find(std::string_view name) const;
  const std::vector<Entry>& All() const { return m_Entries; }

 private:
  std::vector<Entry> m_Entries;
};

// A name that is not registered throws, naming it.
Node Instantiate(std::string_view templateName, const Node& parent);

}  // namespace zv

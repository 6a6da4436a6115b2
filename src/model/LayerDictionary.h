#pragma once

#include <string>
#include <utility>
#include <vector>

namespace model {

class Layer;

// The top-level layers by title, kept in catalogue order: the editing operations walk them in that order
// and look them up by title. The hub owns the layers; this only points at them.
class LayerDictionary {
public:
    using Entry = std::pair<std::string, Layer*>;

    // Adds a layer under a new title; returns false and changes nothing when the title is taken.
    bool Add(const std::string& title, Layer* layer);
    Layer* Find(const std::string& title) const;
    bool ContainsKey(const std::string& title) const { return Find(title) != nullptr; }
    size_t Count() const { return entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

} // namespace model

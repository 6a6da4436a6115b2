/*
 * Keeps title and layer pairs in a vector, so iteration follows the order of insertion and a
 * lookup is a linear scan from the front.
 */
#include "model/LayerDictionary.h"

#include <algorithm>

namespace model {

bool LayerDictionary::Add(const std::string& title, Layer* layer) {
    if (ContainsKey(title))
        return false;
    entries.emplace_back(title, layer);
    return true;
}

Layer* LayerDictionary::Find(const std::string& title) const {
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == title; });
    return found == entries.end() ? nullptr : found->second;
}

} // namespace model

/*
 * Keeps request headers as a list in insertion order and searches it linearly, ignoring the case
 * of names.
 */
#include "engine/net/HttpRequest.hpp"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// A replaced header keeps its place and its stored spelling: setting "content-type" over
// "Content-Type" changes only the value.
void HttpRequest::SetHeader(std::string name, std::string value) {
    for (auto& [n, v] : headers) {
        if (SameName(n, name)) {
            v = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

// The pointer refers into headers, so it goes stale once the list changes.
const std::string* HttpRequest::FindHeader(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (SameName(n, name)) return &v;
    }
    return nullptr;
}

}  // namespace engine

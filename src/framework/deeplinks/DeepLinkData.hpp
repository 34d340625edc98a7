#pragma once
// DeepLinkData: one parsed deep link: its normalised absolute address and its
// query parameters in the order their names first appeared.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorel {

class DeepLinkData {
public:
    using Param = std::pair<std::string, std::string>;

    // The normalised absolute address.
    const std::string& Uri() const { return uri_; }
    void SetUri(std::string uri) { uri_ = std::move(uri); }

    // Names are case-sensitive here; the query parser has already merged names that differ only in case.
    const std::vector<Param>& Params() const { return params_; }
    // The value of name, or null.
    const std::string* Find(std::string_view name) const;

    // A new name is appended; an existing one takes the value only when overrideExisting.
    void AddParam(std::string name, std::string value, bool overrideExisting);

    // "Deeplink Data : <uri>" then "  ***** name : value" per parameter, on one line.
    std::string ToString() const;

private:
    std::string uri_;
    std::vector<Param> params_;
};

}  // namespace vorel

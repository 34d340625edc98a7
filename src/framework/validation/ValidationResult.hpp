#pragma once
// ValidationResult: the messages a validation walk found, grouped by owner in the
// order the owners were first reported.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorel {

// Errors by owner name (usually a type name), owners and messages in insertion order.
class ValidationResult {
public:
    using Entry = std::pair<std::string, std::vector<std::string>>;

    // True exactly when nothing was reported.
    bool IsValid() const { return errors_.empty(); }
    const std::vector<Entry>& Errors() const { return errors_; }
    // The messages of one owner; empty when it has none.
    const std::vector<std::string>& ErrorsOf(std::string_view name) const;

    void AddError(std::string_view name, std::string message);
    // Appends every message of `other`, owner by owner, in its order.
    void Merge(const ValidationResult& other);

private:
    std::vector<Entry> errors_;
};

}  // namespace vorel

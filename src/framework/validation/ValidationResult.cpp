/*
 * Keeps messages in a list of owners searched from the front, so owners stay in first-reported
 * order and each name has one entry.
 */
#include "framework/validation/ValidationResult.hpp"

namespace vorel {

const std::vector<std::string>& ValidationResult::ErrorsOf(std::string_view name) const {
    // One lasting empty list lets an unknown owner get a reference too.
    static const std::vector<std::string> kNone;
    for (const auto& [owner, messages] : errors_) {
        if (owner == name) return messages;
    }
    return kNone;
}

void ValidationResult::AddError(std::string_view name, std::string message) {
    for (auto& [owner, messages] : errors_) {
        if (owner == name) {
            messages.push_back(std::move(message));
            return;
        }
    }
    errors_.emplace_back(std::string(name), std::vector<std::string>{std::move(message)});
}

void ValidationResult::Merge(const ValidationResult& other) {
    // Going through AddError joins messages under an owner already present here.
    for (const auto& [owner, messages] : other.errors_) {
        for (const auto& message : messages) AddError(owner, message);
    }
}

}  // namespace vorel

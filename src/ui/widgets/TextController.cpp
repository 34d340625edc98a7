/*
 * Caches references to the text components below one object and writes a text or size through
 * them, skipping those that no longer exist. Writes and lookups call Check first, so they also
 * work before OnEnable has run.
 */
#include "ui/widgets/TextController.hpp"

#include <cmath>

#include "engine/ui/Text.hpp"

namespace vorel {

void TextController::OnEnable() {
    Rebuild();
}

void TextController::Rebuild() {
    texts_.clear();
    for (auto* text : GetComponentsInChildren<engine::ui::Text>()) texts_.emplace_back(*text);
}

void TextController::Check() {
    // A list that still has entries is kept as it is, even when they have gone null.
    if (texts_.empty()) Rebuild();
}

void TextController::SetText(std::string text) {
    Check();
    for (auto& ref : texts_) {
        if (auto* t = ref.Get()) t->SetText(text);
    }
}

void TextController::SetSize(float size) {
    Check();
    // lround takes halves away from zero: 24.5 gives 25.
    const int rounded = static_cast<int>(std::lround(size));
    for (auto& ref : texts_) {
        if (auto* t = ref.Get()) t->SetFontSize(rounded);
    }
}

engine::ui::Text* TextController::GetOutlineText() {
    Check();
    return texts_.empty() ? nullptr : texts_[0].Get();
}

engine::ui::Text* TextController::GetChildText() {
    Check();
    return texts_.size() < 2 ? nullptr : texts_[1].Get();
}

const std::vector<engine::Ref<engine::ui::Text>>& TextController::Texts() {
    Check();
    return texts_;
}

}  // namespace vorel

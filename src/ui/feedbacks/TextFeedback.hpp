#pragma once
// TextFeedback: a feedback message that shows a short text ("Feedback" by default), set before
// the appearance and written at it.

#include <string>

#include "engine/scene/Ref.hpp"
#include "ui/panels/BaseFeedback.hpp"

namespace vorel {

class TextController;

class TextFeedback final : public BaseFeedback {
public:
    static constexpr const char* kDefaultText = "Feedback";

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<TextController> textMesh;

    const std::string& Text() const { return text_; }
    // Shown at the next appearance.
    void SetText(std::string text) { text_ = std::move(text); }

    void SetDefaults() override;

protected:
    void PreAppear() override;

private:
    std::string text_ = kDefaultText;
};

}  // namespace vorel

#pragma once
// ScoreHud: the score panel at the top of a Classic run: the current score,
// and the best score beside a trophy (the stored best, or the current score
// once it is higher). A stand-in until the game-play menu takes over.

#include "core/injection/Injectable.hpp"
#include "engine/reactive/ReactiveSubscription.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine::ui {
class Text;
}

namespace vorel {

class ScoreService;

class ScoreHud final : public engine::Component, public Injectable<ScoreHud> {
public:
    void Construct(ScoreService& scoreService);

    // Set by the builder.
    engine::Ref<engine::ui::Text> ScoreText;
    engine::Ref<engine::ui::Text> BestText;

    // Writes both labels from the score managers.
    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ScoreService* scoreService_ = nullptr;
    engine::ReactiveSubscription onScore_;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::ScoreHud)

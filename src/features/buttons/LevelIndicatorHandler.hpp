#pragma once
// LevelIndicatorHandler: writes "Level N" with the stored level number counted
// from 1 (a stored 0 reads "Level 1"); without a level service, "Level ".

#include <memory>

#include "core/injection/Injectable.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace vorel {

class LevelService;
class TextController;

class LevelIndicatorHandler final : public engine::Component, public IInjectable {
public:
    static constexpr std::string_view kFormat = "Level {0}";

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<TextController> levelText;

    // The level service when the scope serves one.
    void InjectFrom(engine::di::Container& container) override;
    void Construct(const std::shared_ptr<LevelService>& levelService) { levelService_ = levelService; }

protected:
    void Start() override;

private:
    std::weak_ptr<LevelService> levelService_;
};

}  // namespace vorel

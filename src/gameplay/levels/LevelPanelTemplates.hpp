#pragma once
// LevelPanelTemplates: the level's screen layer and its header text, in the game's style: the
// layer is a canvas (over the board and its score texts, under every panel) with a stretched safe
// area as its first child; the header is an orange frame with a white, outlined title, popped in
// and out, whose template carries a HoldPanelExtension of its pop's length.

#include <string_view>

namespace engine {
class GameObject;
class Renderer2D;
class SceneManager;
}  // namespace engine

namespace vorel {

struct LevelPanelTemplates {
    static constexpr std::string_view kHeaderText = "Levels/LevelHeaderText";
    static constexpr int kCanvasSortOrder = -3;

    // Registers the header's template once per scene manager, its art drawn with renderer on first use.
    static void Register(engine::SceneManager& scenes, engine::Renderer2D& renderer);
    // Adds the level's layer under a level template's root, its headers made from kHeaderText.
    static void AddLevelCanvas(engine::GameObject& levelRoot);
};

}  // namespace vorel

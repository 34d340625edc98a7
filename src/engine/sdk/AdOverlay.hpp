#pragma once
// AdOverlay: what the stand-in ad network draws, as a UI tree of its own in
// the persistent scene: a root canvas at kSortOrder, above every canvas a game
// makes, so it draws last and is hit first.
//   Full screen  a dim backdrop that takes every finger (nothing under it is
//                pressed, and fingers read IsOverGui), a card marked "Ad" with a
//                video placeholder, a title, a caption and a "Learn more" pill,
//                and in its corner the countdown: a ring with the seconds left
//                (an interstitial), or a ring around the close button (a
//                rewarded video, which may be closed at any time).
//   Banner       a strip along the bottom of the game area, above the game's
//                canvases and below the full-screen card; it takes the fingers
//                that land on it.
//   Lifetime     built on first use; the canvas is inactive while nothing
//                shows. Its objects are the scene world's: a scene world that
//                destroyed them gets them rebuilt on the next show. The overlay
//                ends its button listeners when it goes, and destroys what is left.
// Callbacks (close, click) run inside the pointer event that caused them.

#include <climits>
#include <functional>
#include <vector>

#include "engine/app/HookHandle.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {

class GameObject;
class Renderer2D;
class SceneManager;
namespace ui {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The views of the stand-in ad network.
class AdOverlay {
public:
    static constexpr int kSortOrder = INT_MAX;

    // Both must outlive the overlay. onClose: the close button; onClick: a press on an ad (banner: true).
    AdOverlay(SceneManager& scenes, Renderer2D& renderer, std::function<void()> onClose,
              std::function<void(bool banner)> onClick);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // A full-screen ad with its countdown at the start.
    void ShowFullScreen(bool rewarded, double seconds);
    // secondsLeft above 0 runs the countdown; at 0 it ends (the interstitial's close button appears).
    void SetCountdown(double secondsLeft, double seconds);
    void HideFullScreen();
    bool IsFullScreenShowing() const;

    // The banner strip, heightUnits canvas units high, on background.
    void ShowBanner(float heightUnits, Color background);
    void HideBanner();
    bool IsBannerShowing() const;

private:
    void Build();
    void UpdateActive();
    void Hide(const Ref<GameObject>& view);

    SceneManager& scenes_;
    Renderer2D& renderer_;
    std::function<void()> onClose_;
    std::function<void(bool)> onClick_;
    Ref<GameObject> root_;
    Ref<GameObject> fullScreen_;
    Ref<GameObject> banner_;
    Ref<ui::Image> bannerBackground_;
    Ref<ui::Text> title_;
    Ref<ui::Text> caption_;
    Ref<ui::Text> seconds_;
    Ref<ui::Image> ring_;
    Ref<GameObject> close_;
    bool rewarded_ = false;
    std::vector<HookHandle> listeners_;
};

}  // namespace engine

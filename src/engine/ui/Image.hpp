#pragma once
// Image: a sprite (or a plain colour rectangle when it has none) drawn into
// its RectTransform: simple, nine-sliced, or filled (horizontal, vertical,
// radial 360) by fillAmount, optionally keeping the sprite's aspect.

#include "engine/ui/Graphic.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine::ui {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
// Where a fill starts, per method (SetFillOrigin takes the number).
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// A sprite drawn in a UI rectangle.
class Image final : public Graphic {
public:
    const Sprite& GetSprite() const { return sprite_; }
    // The preferred size is the sprite's: the layout around it runs again.
    void SetSprite(Sprite sprite);
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    void SetFillOrigin(OriginHorizontal o) { fillOrigin_ = static_cast<int>(o); }
    void SetFillOrigin(OriginVertical o) { fillOrigin_ = static_cast<int>(o); }
    void SetFillOrigin(Origin360 o) { fillOrigin_ = static_cast<int>(o); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to [0, 1]
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }

    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    // Sliced borders are drawn at texture pixels / this, in canvas units.
    float PixelsPerUnitMultiplier() const { return pixelsPerUnit_; }
    void SetPixelsPerUnitMultiplier(float v) { pixelsPerUnit_ = v > 0 ? v : 1; }

    // Sizes the rectangle to the sprite's texture size (canvas units = texture pixels).
    void SetNativeSize();

    float PreferredWidth() override;
    float PreferredHeight() override;
    void Draw(const UiDrawContext& context) override;

private:
    Rect AspectFitted(Rect r) const;
    void DrawFilled(const UiDrawContext& context, Rect r, Color color);
    void DrawRadial(const UiDrawContext& context, Rect r, Color color);
    void DrawSliced(const UiDrawContext& context, Rect r, Color color);

    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnit_ = 1;
};

}  // namespace engine::ui

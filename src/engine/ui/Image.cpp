/*
 * Draws a sprite, or a plain rectangle when there is none, in simple, sliced or filled form. Draw
 * works out the colour and the rect, stops early when nothing would show, and picks the form.
 * Partial fills crop a quad or build a fan, and borders split the sprite into nine cells. Shapes
 * are laid out in the object's local units with y upwards, and a UiAffine taken from the
 * RectTransform puts them on screen.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/detail/UiMesh.hpp"
#include "engine/ui/layout/LayoutRebuilder.hpp"

namespace engine::ui {

using detail::UiAffine;

namespace {

// A local rectangle on screen: a filled rect or a plain quad when axis aligned, else two triangles.
void FillLocalRect(Renderer2D& renderer, const UiAffine& map, Rect r, Color c) {
    if (map.IsAxisAligned()) {
        Vector2 p = map.Map(r.Min());
        renderer.FillRect({p.x, p.y, r.width * map.ex.x, r.height * map.ey.y}, c);
        return;
    }
    // The two triangles share the diagonal from r.Min() to r.Max().
    detail::DrawLocalMesh(renderer, Texture{}, map, {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}}, {},
                          c, {0, 1, 2, 0, 2, 3});
}

void DrawLocalQuad(Renderer2D& renderer, const Texture& texture, const UiAffine& map, Rect r, Color c,
                   SDL_Rect source = {0, 0, 0, 0}) {
    Quad q;
    q.center = map.Map(r.Center());
    q.size = {r.width * map.ScaleX(), r.height * map.ScaleY()};
    q.rotation = map.AngleDegrees();
    q.tint = c;
    q.source = source;
    // A mirrored placement (one negative scale) shows as a flip.
    float det = map.ex.x * map.ey.y - map.ex.y * map.ey.x;
    // Scales of 1 and -1 give a determinant of -1, while two negative scales give +1, which is a
    // plain half turn and needs no flip.
    if (det < 0) q.flipY = true;
    renderer.DrawQuad(texture, q);
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    // The preferred size comes from the texture, so a new sprite can change the layout around it.
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = math::Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (rt == nullptr || !sprite_.IsValid()) return;
    // One texture pixel counts as one canvas unit here; pixelsPerUnit_ plays no part.
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, static_cast<float>(sprite_.texture.Width()));
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, static_cast<float>(sprite_.texture.Height()));
}

float Image::PreferredWidth() {
    return sprite_.IsValid() ? static_cast<float>(sprite_.texture.Width()) : 0;
}

float Image::PreferredHeight() {
    return sprite_.IsValid() ? static_cast<float>(sprite_.texture.Height()) : 0;
}

Rect Image::AspectFitted(Rect r) const {
    if (!preserveAspect_ || !sprite_.IsValid() || sprite_.texture.Height() == 0) return r;
    float aspect = static_cast<float>(sprite_.texture.Width()) / static_cast<float>(sprite_.texture.Height());
    float w = r.width, h = r.height;
    // The rect is too wide for the sprite, so the height decides: a square sprite in 200 x 100
    // becomes 100 x 100.
    if (w / h > aspect) {
        w = h * aspect;
    } else {
        h = w / aspect;
    }
    // Kept at the pivot's place inside the rect, as the rect would have grown from it.
    Vector2 pivot = GetRectTransform()->Pivot();
    // In that example 100 units of width are spare: pivot x 0.5 moves the image by 50, and pivot x
    // 0 leaves it at the left edge.
    return {r.x + (r.width - w) * pivot.x, r.y + (r.height - h) * pivot.y, w, h};
}

void Image::Draw(const UiDrawContext& context) {
    RectTransform* rt = GetRectTransform();
    if (rt == nullptr) return;
    Color c = DrawColor(context);
    Rect r = rt->GetRect();
    // Also keeps AspectFitted from dividing by a zero height.
    if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
    UiAffine map = UiAffine::Of(*rt);
    switch (type_) {
        case ImageType::Filled:
            DrawFilled(context, AspectFitted(r), c);
            return;
        case ImageType::Sliced:
            // Without a border there are no cells to keep apart, so the sprite is stretched over
            // the whole rect, with no aspect fitting.
            if (sprite_.IsValid() && sprite_.HasBorder()) {
                DrawSliced(context, r, c);
                return;
            }
            break;
        case ImageType::Simple:
            r = AspectFitted(r);
            break;
    }
    if (sprite_.IsValid()) {
        DrawLocalQuad(context.renderer, sprite_.texture, map, r, c);
    } else {
        FillLocalRect(context.renderer, map, r, c);
    }
}

void Image::DrawFilled(const UiDrawContext& context, Rect r, Color c) {
    if (fillAmount_ <= 0) return;
    // Draw has already returned if there is no RectTransform, so the helpers it calls dereference
    // it directly.
    UiAffine map = UiAffine::Of(*GetRectTransform());
    const Texture& tex = sprite_.texture;
    // At a full amount the method, origin and direction make no difference.
    if (fillAmount_ >= 1) {
        if (tex) {
            DrawLocalQuad(context.renderer, tex, map, r, c);
        } else {
            FillLocalRect(context.renderer, map, r, c);
        }
        return;
    }
    if (fillMethod_ == FillMethod::Radial360) {
        DrawRadial(context, r, c);
        return;
    }
    const float a = fillAmount_;
    const int tw = tex ? tex.Width() : 0, th = tex ? tex.Height() : 0;
    Rect part = r;
    SDL_Rect src{0, 0, tw, th};
    if (fillMethod_ == FillMethod::Horizontal) {
        part.width = r.width * a;
        // At least one column, since a small fill could round to an empty source. Halves round up:
        // 10 columns at 0.25 give 3.
        src.w = std::max(1, static_cast<int>(std::lround(tw * a)));
        if (fillOrigin_ == static_cast<int>(OriginHorizontal::Right)) {
            // The rect and the source move together, so the fill uncovers the image instead of
            // squeezing it.
            part.x = r.x + r.width - part.width;
            src.x = tw - src.w;
        }
    } else {
        part.height = r.height * a;
        src.h = std::max(1, static_cast<int>(std::lround(th * a)));
        // Texture rows run top down: a fill from the bottom shows the lower rows.
        if (fillOrigin_ == static_cast<int>(OriginVertical::Top)) {
            part.y = r.y + r.height - part.height;
        } else {
            src.y = th - src.h;
        }
    }
    if (tex) {
        DrawLocalQuad(context.renderer, tex, map, part, c, src);
    } else {
        FillLocalRect(context.renderer, map, part, c);
    }
}

void Image::DrawRadial(const UiDrawContext& context, Rect r, Color c) {
    // A fan from the centre to the rectangle's edge. Angles are measured on
    // the rect squashed to a square, so a quarter of the fill is a quarter
    // of the rect whatever its aspect.
    static constexpr float kStart[4] = {270, 0, 90, 180};  // Bottom, Right, Top, Left
    // The origin is a plain int, so it is clamped to stay inside the table.
    const float a0 = kStart[std::clamp(fillOrigin_, 0, 3)];
    // Angles grow counter-clockwise, hence the minus for a clockwise fill.
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * 360.0f;
    std::vector<float> ts{0};
    // The sweep from the origin to the first corner. Corners lie at 45 degrees plus multiples of
    // 90: from 270 going counter-clockwise, fmod(-225, 90) is -45, and adding 90 gives 45.
    float first = std::fmod(dir * (45.0f - a0), 90.0f);
    if (first <= 0) first += 90.0f;
    // Each corner passed needs its own point, or the fan's edge would cut straight across it. A
    // fill of 0.5 from the bottom gives 0, 45, 135 and 180.
    for (float t = first; t < sweep; t += 90.0f) ts.push_back(t);
    ts.push_back(sweep);

    const Vector2 centre = r.Center();
    std::vector<Vector2> local{centre}, uv{{0.5f, 0.5f}};
    for (float t : ts) {
        float rad = (a0 + dir * t) * math::kDeg2Rad;
        Vector2 d{std::cos(rad), std::sin(rad)};
        // Dividing by the larger component moves the point from the unit circle out to the
        // square's edge; at 45 degrees both components become 1.
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        Vector2 p = d / m;
        local.push_back({centre.x + p.x * r.width / 2, centre.y + p.y * r.height / 2});
        // v is turned over because texture rows run down while local y runs up.
        uv.push_back({(p.x + 1) / 2, (1 - p.y) / 2});
    }
    std::vector<int> idx;
    // Every triangle starts at the centre, index 0, so four edge points make three triangles.
    for (int i = 1; i + 1 < static_cast<int>(local.size()); ++i) {
        idx.insert(idx.end(), {0, i, i + 1});
    }
    detail::DrawLocalMesh(context.renderer, sprite_.texture, UiAffine::Of(*GetRectTransform()), local, uv, c, idx);
}

void Image::DrawSliced(const UiDrawContext& context, Rect r, Color c) {
    UiAffine map = UiAffine::Of(*GetRectTransform());
    // Turns border pixels into local units: at 2 pixels per unit a 20 pixel border is 10 units
    // wide.
    const float unit = 1.0f / pixelsPerUnit_;
    if (map.IsAxisAligned()) {
        Vector2 p = map.Map(r.Min());
        Rect dest{p.x, p.y, r.width * map.ex.x, r.height * map.ey.y};
        // dest is already in screen space, so the border scale must include the map's scale as
        // well.
        context.renderer.DrawNineSlice(NineSlice{sprite_.texture, sprite_.border, sprite_.outset}, dest, c,
                                       map.ex.x * unit);
        return;
    }
    // Turned or mirrored: the same nine cells as triangles.
    const Borders& o = sprite_.outset;
    const Borders& b = sprite_.border;
    // The outset lets the drawn area reach past the rect on each side.
    Rect full{r.x - o.left * unit, r.y - o.bottom * unit, r.width + (o.left + o.right) * unit,
              r.height + (o.top + o.bottom) * unit};
    float l = b.left * unit, rr = b.right * unit, t = b.top * unit, bt = b.bottom * unit;
    // Borders too wide for the area shrink by one factor, so that the columns do not cross: 60 and
    // 40 in a width of 50 become 30 and 20.
    if (l + rr > full.width && l + rr > 0) {
        float k = full.width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (t + bt > full.height && t + bt > 0) {
        float k = full.height / (t + bt);
        t *= k;
        bt *= k;
    }
    const float tw = static_cast<float>(sprite_.texture.Width()), th = static_cast<float>(sprite_.texture.Height());
    float xs[4] = {full.x, full.x + l, full.x + full.width - rr, full.x + full.width};
    float ys[4] = {full.y, full.y + bt, full.y + full.height - t, full.y + full.height};  // bottom up
    // Taken from the unshrunk borders, so a shrunk cell still shows its whole part of the texture.
    float us[4] = {0, b.left / tw, 1 - b.right / tw, 1};
    // Runs from 1 down to 0 to pair the lowest y with the last texture row.
    float vs[4] = {1, 1 - b.bottom / th, b.top / th, 0};
    std::vector<Vector2> local, uv;
    // Points go row by row from the bottom, so column i of row j has index j * 4 + i.
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            local.push_back({xs[i], ys[j]});
            uv.push_back({us[i], vs[j]});
        }
    }
    std::vector<int> idx;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            int k = j * 4 + i;
            // k + 1 is the point to the right of k and k + 4 the one above: the first cell is 0,
            // 1, 5 and 0, 5, 4.
            idx.insert(idx.end(), {k, k + 1, k + 5, k, k + 5, k + 4});
        }
    }
    detail::DrawLocalMesh(context.renderer, sprite_.texture, map, local, uv, c, idx);
}

}  // namespace engine::ui

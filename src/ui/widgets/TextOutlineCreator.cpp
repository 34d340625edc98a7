/*
 * Builds outlined labels out of plain texts by changing the hierarchy: a new object takes over a
 * text's placement, look and sibling position, and the text becomes its child. CreateTextOutline
 * does this for one text; the other two methods run it over a whole subtree or on a label just
 * made. The copy must have the source's rectangle before the source's own is reset, because
 * afterwards the original placement exists only on the copy.
 */
#include "ui/widgets/TextOutlineCreator.hpp"

#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

namespace {

void CopyPlacement(const engine::ui::RectTransform& from, engine::ui::RectTransform& to) {
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetSizeDelta(from.SizeDelta());
    to.SetLocalScale(from.LocalScale());
    to.SetLocalRotationZ(from.LocalRotationZ());
}

// Leaves the outline width and colour out; CreateTextOutline sets them on the copy afterwards.
void CopyLook(const engine::ui::Text& from, engine::ui::Text& to) {
    to.SetText(from.GetText());
    to.SetFontSize(from.FontSize());
    to.SetBold(from.Bold());
    to.SetAlignment(from.Alignment());
    to.SetHorizontalOverflow(from.HorizontalOverflow());
    to.SetVerticalOverflow(from.VerticalOverflow());
    to.SetSupportRichText(from.SupportRichText());
    to.SetColor(from.GetColor());
    to.SetRaycastTarget(from.RaycastTarget());
}

}  // namespace

engine::ui::Text& TextOutlineCreator::CreateTextOutline(engine::ui::Text& source,
                                                        const TextOutlineMaterial& outlineMat) {
    engine::Transform& sourceTransform = source.GetTransform();
    engine::GameObject& sourceObject = source.GetGameObject();
    engine::Transform* parent = sourceTransform.Parent();
    // Parent and index are read before anything moves: once the source hangs under the copy, both
    // would describe its new place.
    const int index = sourceTransform.GetSiblingIndex();
    engine::GameObject& copyObject =
        sourceObject.GetScene().CreateGameObject(sourceObject.Name() + std::string(kOutlineSuffix), parent);
    auto& copyRect = copyObject.AddComponent<engine::ui::RectTransform>();
    auto* sourceRect = source.GetComponent<engine::ui::RectTransform>();
    if (sourceRect) CopyPlacement(*sourceRect, copyRect);
    // In the text's place among its siblings, so what was drawn over it still is.
    copyObject.GetTransform().SetSiblingIndex(index);
    auto& copy = copyObject.AddComponent<engine::ui::Text>();
    CopyLook(source, copy);
    copy.SetOutlineWidth(outlineMat.width);
    copy.SetOutlineColor(outlineMat.color);

    sourceTransform.SetParent(&copyObject.GetTransform(), false);
    if (sourceRect) {
        // Over the copy's rectangle exactly: the same world placement as before.
        sourceRect->SetAnchors({0, 0}, {1, 1});
        sourceRect->SetAnchoredPosition({0, 0});
        sourceRect->SetSizeDelta({0, 0});
        // The copy already carries the source's scale and rotation. Left here as well they would
        // apply twice: a scale of 2 on both would draw the label at 4.
        sourceRect->SetLocalScale({1, 1, 1});
        sourceRect->SetLocalRotationZ(0);
    }
    return copy;
}

void TextOutlineCreator::CreateTextOutlines(const TextOutlineMaterial& outlineMat) {
    // Collected first: the copies made on the way are texts below this object too.
    std::vector<engine::Ref<engine::ui::Text>> sources;
    // Inactive texts are included, unlike in TextController's own search.
    for (engine::ui::Text* text : GetComponentsInChildren<engine::ui::Text>(true)) sources.emplace_back(*text);
    for (auto& source : sources) {
        if (engine::ui::Text* text = source.Get()) CreateTextOutline(*text, outlineMat);
    }
}

TextController& TextOutlineCreator::CreateLabel(std::string name, engine::Transform& parent, engine::Vector2 fromTop,
                                                engine::Vector2 size, int fontSize, engine::Color color,
                                                const TextOutlineMaterial& outline) {
    engine::ui::Text& text =
        engine::ui::CreateLabel(std::move(name), parent, fromTop, size, fontSize, color, 0, engine::Color::Black());
    // The controller goes on the pair's root so that its search from there meets both texts. With
    // a width of 0 the root is the text itself, and GetChildText then returns null.
    engine::ui::Text& root = outline.width > 0 ? CreateTextOutline(text, outline) : text;
    return root.GetGameObject().AddComponent<TextController>();
}

}  // namespace vorel

/*
 * Keeps one line of text as code points and mirrors it into a label, a placeholder and a blinking
 * caret. SetText and OnTextInput build a copy through Insert, which asks Validate about each code
 * point, and replace value_ only when something changed. Changed then restarts the blink,
 * refreshes the label and raises the event. The focus is a single reference shared by all fields,
 * so at most one is edited at a time and the static dispatchers send input there. Moving the caret
 * changes only an index; PlaceCaret later turns it into a position on the label.
 */
#include "engine/ui/InputField.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.hpp"
#include "engine/core/Utf8.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiRenderer.hpp"

namespace engine::ui {

namespace {

// Assigned only by ActivateInputField and DeactivateInputField, so the end-of-edit event and the
// change of focus stay together.
Ref<InputField> gFocused;

constexpr double kBlinkPeriod = 1.0;  // seconds: half shown, half hidden

bool IsAsciiDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Letters without a case library: ASCII and Latin-1 with their case pairs;
// above Latin-1 everything but the punctuation, symbol and emoji blocks.
bool IsLatin1Letter(char32_t c) {
    return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}
bool IsLetter(char32_t c) {
    if (c < 0x80) return IsAsciiLetter(c);
    if (c < 0x100) return IsLatin1Letter(c);
    if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols, arrows, shapes
    if (c >= 0x3000 && c <= 0x303F) return false;  // CJK punctuation
    if (c >= 0xFE00 && c <= 0xFE0F) return false;  // variation selectors
    if (c >= 0x1F000) return false;                // emoji and pictographs
    return true;
}
// 0xD7, the multiplication sign, sits among the Latin-1 capitals and is left out. Above Latin-1
// neither this nor IsLower is true, so Name keeps such letters as typed.
bool IsUpper(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}
bool IsLower(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}
char32_t ToUpper(char32_t c) {
    // In both ranges a small letter lies 32 above its capital: 'a' 97 gives 'A' 65, é 0xE9 gives É
    // 0xC9. 0xF7 is the division sign.
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;  // ß and ÿ have no single Latin-1 capital
}
char32_t ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

}  // namespace

// ---- text and filtering -----------------------------------------------------

std::string InputField::GetText() const {
    return utf8::Encode(value_);
}

// text is the value being built, still without c, and pos must not exceed its size: text[pos - 1]
// and text[pos] are the neighbours c would get.
char32_t InputField::Validate(const std::u32string& text, std::size_t pos, char32_t c) const {
    if (utf8::IsControl(c)) return 0;  // one line: no newlines, tabs or control codes
    switch (contentType_) {
        case ContentType::Standard:
            return c;
        case ContentType::IntegerNumber:
            // Nothing goes in front of a leading minus; a minus only leads.
            if (pos == 0 && !text.empty() && text[0] == '-') return 0;
            if (IsAsciiDigit(c)) return c;
            // "-5" passes when typed in order; in "5-" the minus comes at pos 1 and is refused.
            return c == '-' && pos == 0 ? c : 0;
        case ContentType::Alphanumeric:
            return IsAsciiDigit(c) || IsAsciiLetter(c) ? c : 0;
        case ContentType::Name: {
            // 0 stands for no neighbour, at the start or the end; it equals neither a space nor an
            // apostrophe.
            const char32_t before = pos > 0 ? text[pos - 1] : 0;
            const char32_t after = pos < text.size() ? text[pos] : 0;
            if (IsLetter(c)) {
                // "mARY" becomes "Mary": m is raised at pos 0, the others are lowered after a
                // letter. After an apostrophe the typed case stays, so "O'Neil" and "O'neil" both
                // pass.
                if (IsLower(c) && (pos == 0 || before == ' ')) return ToUpper(c);
                if (IsUpper(c) && pos > 0 && before != ' ' && before != '\'') return ToLower(c);
                return c;
            }
            // A space or an apostrophe only between letters, never doubled,
            // never next to each other; one apostrophe in all; no leading space.
            const bool nextToSeparator = before == ' ' || before == '\'' || after == ' ' || after == '\'';
            if (c == '\'' && text.find(U'\'') == std::u32string::npos && !nextToSeparator) return c;
            // A space at the end passes, since after is 0 there and the next word is still to be
            // typed.
            if (c == ' ' && pos != 0 && !nextToSeparator) return c;
            return 0;
        }
    }
    return 0;
}

// pos moves on only when something was inserted, so a caller can loop over a whole string with the
// same pos and refused code points simply drop out. The limit is tested on the text built so far.
bool InputField::Insert(std::u32string& text, std::size_t& pos, char32_t c) const {
    if (characterLimit_ > 0 && text.size() >= static_cast<std::size_t>(characterLimit_)) return false;
    char32_t v = Validate(text, pos, c);
    if (v == 0) return false;
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(pos), v);
    ++pos;
    return true;
}

void InputField::SetText(std::string_view text) {
    std::u32string next;
    std::size_t pos = 0;
    // Starting from empty text judges each code point as if typed from left to right: for
    // IntegerNumber "1-2" gives "12", and with a limit of 3 "abcd" gives "abc".
    for (char32_t c : utf8::Decode(text)) Insert(next, pos, c);
    // Compared after filtering, so input that comes down to the same text raises no event.
    if (next == value_) return;
    value_ = std::move(next);
    // A caret past the end would break the insert in OnTextInput and the erase in OnKey. It is
    // clamped before Changed, because listeners run there and may read it or edit again.
    caretPosition_ = std::min(caretPosition_, static_cast<int>(value_.size()));
    Changed();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // The text is cut by passing it through SetText, whose Insert stops at the new limit. A higher
    // limit, or none, leaves it alone.
    if (characterLimit_ > 0 && value_.size() > static_cast<std::size_t>(characterLimit_)) SetText(GetText());
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    SetText(GetText());  // what was typed under the old rules may not pass the new ones
}

// Expects value_ and caretPosition_ to be final already. The label is refreshed before the event,
// so listeners find it showing the new text; restarting the blink keeps the caret visible while
// someone types.
void InputField::Changed() {
    blinkStart_ = Application::TryCurrent() ? Application::TryCurrent()->GetTime().UnscaledTime() : 0;
    RefreshLabel();
    onValueChanged_.Invoke(GetText());
}

// ---- parts -----------------------------------------------------------------

void InputField::SetTextComponent(Text* text) {
    text_ = text;
    if (text != nullptr) text->SetSupportRichText(false);
    RefreshLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    RefreshLabel();
}

void InputField::SetCaret(Graphic* caret) {
    caret_ = caret;
    // Hides or shows the new graphic at once instead of at the next LateUpdate.
    PlaceCaret();
}

void InputField::SetCaretPosition(int position) {
    // The clamp lets OnKey ask for one step left of 0 or right of the end without a check of its
    // own.
    caretPosition_ = std::clamp(position, 0, static_cast<int>(value_.size()));
    blinkStart_ = Application::TryCurrent() ? Application::TryCurrent()->GetTime().UnscaledTime() : 0;
}

void InputField::RefreshLabel() {
    if (Text* t = text_.Get()) t->SetText(GetText());
    // Only the text decides: gaining the focus does not hide the placeholder, the first accepted
    // code point does.
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(value_.empty());
}

// ---- focus -----------------------------------------------------------------

InputField* InputField::Focused() {
    return gFocused.Get();
}

bool InputField::IsFocused() const {
    return gFocused.Get() == this;
}

void InputField::ActivateInputField() {
    // A click on the field that already has the focus stops here, so its caret stays where it was.
    if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
    // The other edit ends first: its onEndEdit listeners run while no field has the focus.
    if (InputField* other = gFocused.Get()) other->DeactivateInputField();
    gFocused = this;
    caretPosition_ = static_cast<int>(value_.size());
    blinkStart_ = Application::TryCurrent() ? Application::TryCurrent()->GetTime().UnscaledTime() : 0;
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    // The focus is dropped before the event, so a listener that calls this again returns at the
    // top and one edit raises onEndEdit once. PlaceCaret relies on it too: it hides the caret
    // because IsFocused is now false.
    gFocused = nullptr;
    PlaceCaret();
    onEndEdit_.Invoke(GetText());
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

bool InputField::DispatchTextInput(std::string_view utf8) {
    InputField* f = Focused();
    if (f == nullptr) return false;
    f->OnTextInput(utf8);
    // True means a field had the focus, even if its filter refused all of the text.
    return true;
}

bool InputField::DispatchKey(InputKey key) {
    InputField* f = Focused();
    if (f == nullptr) return false;
    f->OnKey(key);
    return true;
}

HookHandle InputField::EndEditOnPressOutside(Input& input) {
    // The callback captures no field and looks up the focused one at each press, so one handle
    // serves whichever field is being edited.
    return input.OnFingerDown(
        [](const Finger& finger) {
            InputField* f = Focused();
            if (f == nullptr) return;
            auto* rt = f->GetComponent<RectTransform>();
            if (rt == nullptr || !rt->RectangleContainsScreenPoint(finger.ScreenPosition)) f->DeactivateInputField();
        },
        Input::kGuiOrder - 1);
}

// ---- editing ---------------------------------------------------------------

void InputField::OnTextInput(std::string_view typed) {
    if (!IsFocused()) return;
    // Edits a copy, so text and caret change together and a string of ten code points raises one
    // event, not ten.
    std::u32string next = value_;
    std::size_t pos = static_cast<std::size_t>(caretPosition_);
    bool any = false;
    // Insert must stand left of the ||: the other way round, the first accepted code point would
    // keep the rest from being inserted.
    for (char32_t c : utf8::Decode(typed)) any = Insert(next, pos, c) || any;
    if (!any) return;
    value_ = std::move(next);
    caretPosition_ = static_cast<int>(pos);
    Changed();
}

void InputField::OnKey(InputKey key) {
    if (!IsFocused()) return;
    const int size = static_cast<int>(value_.size());
    switch (key) {
        case InputKey::Backspace:
            if (caretPosition_ == 0) return;
            // The caret stands between code points, so the one before it goes: in "abcd" with the
            // caret at 3, index 2 is erased, leaving "abd" and the caret at 2.
            value_.erase(static_cast<std::size_t>(caretPosition_ - 1), 1);
            --caretPosition_;
            Changed();
            return;
        case InputKey::Enter:
            DeactivateInputField();
            return;
        case InputKey::Left:
            SetCaretPosition(caretPosition_ - 1);
            return;
        case InputKey::Right:
            SetCaretPosition(caretPosition_ + 1);
            return;
        case InputKey::Home:
            SetCaretPosition(0);
            return;
        case InputKey::End:
            SetCaretPosition(size);
            return;
    }
}

// ---- drawing ---------------------------------------------------------------

void InputField::LateUpdate() {
    // Placing it each time here lets the caret follow edits, key moves, the blink and changes of
    // the label's rectangle without each of them asking for it.
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Graphic* caret = caret_.Get();
    if (caret == nullptr) return;
    Application* app = Application::TryCurrent();
    double since = app ? app->GetTime().UnscaledTime() - blinkStart_ : 0;
    // Shown at 0.3 s after the restart, hidden at 0.7 s, shown again at 1.2 s, where the remainder
    // is 0.2. Without an Application the time stays 0 and a focused caret is steadily shown.
    bool show = IsFocused() && std::fmod(since, kBlinkPeriod) < kBlinkPeriod / 2;
    if (caret->Enabled() != show) caret->SetEnabled(show);
    Text* label = text_.Get();
    UiRenderer* ui = UiRenderer::TryCurrent();
    RectTransform* caretRect = caret->GetRectTransform();
    // A hidden caret needs no position, so the text is measured only while it is visible.
    if (!show || label == nullptr || ui == nullptr || caretRect == nullptr) return;
    RectTransform* labelRect = label->GetRectTransform();
    if (labelRect == nullptr) return;
    // Measured at one pixel per canvas unit, as the label's preferred size is.
    TextStyle style;
    style.size = label->FontSize();
    style.style = label->Bold() ? FontStyle::Bold : FontStyle::Regular;
    // Cut in code points before encoding: caretPosition_ is no byte offset, and cutting the UTF-8
    // string with it could split a character.
    std::u32string before = value_.substr(0, static_cast<std::size_t>(caretPosition_));
    float prefix = before.empty() ? 0 : ui->Fonts().Measure(utf8::Encode(before), style).x;
    float whole = value_.empty() ? 0 : ui->Fonts().Measure(GetText(), style).x;
    // The remainder gives the column, 0 left, 1 centre, 2 right, and half of it the share of spare
    // width left of the text. This relies on TextAnchor numbering its values row by row in that
    // order.
    float alignX = static_cast<float>(static_cast<int>(label->Alignment()) % 3) * 0.5f;
    Rect r = labelRect->GetRect();
    // For a centred label 200 wide with text 80 wide and 30 of it before the caret, x lies (200 -
    // 80) * 0.5 + 30 = 90 from the left edge, and want.x becomes 90 - 100 = -10.
    float x = r.x + (r.width - whole) * alignX + prefix;
    // The caret is a child of the label, anchored to its centre.
    const Vector2 centre{0.5f, 0.5f};
    if (!(caretRect->AnchorMin() == centre) || !(caretRect->AnchorMax() == centre))
        caretRect->SetAnchors(centre, centre);
    Vector2 want{x - (r.x + r.width / 2), 0};
    if (!(caretRect->AnchoredPosition() == want)) caretRect->SetAnchoredPosition(want);
}

InputField& CreateInputField(std::string name, Transform& parent, Vector2 size, std::string placeholder) {
    GameObject& root = CreateUiObject(std::move(name), parent);
    root.GetComponent<RectTransform>()->SetSizeDelta(size);
    root.AddComponent<Image>();

    auto makeLabel = [&](const char* labelName, Color color) -> Text& {
        GameObject& go = CreateUiObject(labelName, root.GetTransform());
        auto& rt = *go.GetComponent<RectTransform>();
        rt.Stretch();
        // On a stretched rectangle the size delta is added to the parent's size: a 340 by 60 field
        // gets a 300 by 50 label.
        rt.SetSizeDelta({-40, -10});
        Text& t = go.AddComponent<Text>();
        t.SetColor(color);
        // Half the field's height, but at least 12: a height of 60 gives 30 and a caret 36 tall, a
        // height of 20 gives 12.
        t.SetFontSize(static_cast<int>(std::max(12.0f, size.y * 0.5f)));
        t.SetAlignment(TextAnchor::MiddleLeft);
        // PlaceCaret measures the text as a single line, so a wrapping label would put the caret
        // in the wrong place.
        t.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        t.SetSupportRichText(false);
        // Labels and caret take no raycasts, which leaves presses to the root's box.
        t.SetRaycastTarget(false);
        return t;
    };
    Text& hint = makeLabel("Placeholder", Color{0.5f, 0.5f, 0.5f, 1});
    hint.SetText(std::move(placeholder));
    Text& label = makeLabel("Text", Color{0.1f, 0.1f, 0.1f, 1});

    GameObject& caretObject = CreateUiObject("Caret", label.GetTransform());
    caretObject.GetComponent<RectTransform>()->SetSizeDelta({3, static_cast<float>(label.FontSize()) * 1.2f});
    Image& caret = caretObject.AddComponent<Image>();
    caret.SetColor(Color{0.1f, 0.1f, 0.1f, 1});
    caret.SetRaycastTarget(false);

    InputField& field = root.AddComponent<InputField>();
    // These setters also bring the parts into their first state: the empty text shows the
    // placeholder, and the missing focus hides the caret.
    field.SetTextComponent(&label);
    field.SetPlaceholder(&hint);
    field.SetCaret(&caret);
    return field;
}

}  // namespace engine::ui

#pragma once
// InputField: a single-line text entry. A click gives it the focus; the
// runtime forwards the platform's text input and editing keys to the focused
// field (InputField::DispatchTextInput / DispatchKey) and starts the
// platform's text input (on-screen keyboard) while Focused() is not null.
// Enter, a press outside the field (see EndEditOnPressOutside), focusing
// another field, disabling or destroying it end the edit (onEndEdit).
//
// Text is kept as Unicode code points: the caret, the character limit and
// Backspace count code points, never bytes, so an edit never leaves a broken
// UTF-8 sequence. Invalid UTF-8 in the input is dropped. The label shows the
// text literally (rich-text tags typed by a player are not interpreted).

#include <string>
#include <string_view>

#include "engine/app/HookHandle.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {
class Input;
class Transform;
}  // namespace engine

namespace engine::ui {

class Text;
class Graphic;

// The editing keys a field answers.
enum class InputKey { Backspace = 0, Enter = 1, Left = 2, Right = 3, Home = 4, End = 5 };

// A focusable single-line text box.
class InputField final : public Selectable, public IPointerClickHandler {
public:
    // What may be typed. IntegerNumber: digits, a leading minus. Alphanumeric:
    // ASCII letters and digits. Name: letters, single spaces and one
    // apostrophe between words, each word capitalised.
    enum class ContentType { Standard = 0, IntegerNumber = 2, Alphanumeric = 4, Name = 5 };

    // The text, UTF-8.
    std::string GetText() const;
    // Filtered by the content type and cut to the limit; raises onValueChanged when it changes.
    void SetText(std::string_view utf8);
    // Code points; 0 for no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);

    // The label that shows the text (its rich text is switched off).
    Text* TextComponent() const { return text_.Get(); }
    void SetTextComponent(Text* text);
    // Shown while the text is empty.
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    // A thin graphic (a child of the label) moved to the caret and blinking while focused.
    Graphic* Caret() const { return caret_.Get(); }
    void SetCaret(Graphic* caret);

    // In code points, 0 before the first.
    int CaretPosition() const { return caretPosition_; }
    void SetCaretPosition(int position);

    bool IsFocused() const;
    // Takes the focus (ending another field's edit); ignored while not interactable.
    void ActivateInputField();
    // Ends the edit: loses the focus and raises onEndEdit.
    void DeactivateInputField();

    // Text typed while focused, UTF-8 (one SDL_TEXTINPUT).
    void OnTextInput(std::string_view utf8);
    void OnKey(InputKey key);

    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& eventData) override;

    // The field that has the focus, or null.
    static InputField* Focused();
    // Forward to the focused field; false when there is none.
    static bool DispatchTextInput(std::string_view utf8);
    static bool DispatchKey(InputKey key);
    // Ends the focused field's edit when a finger goes down outside it
    // (heard before the UI's own handlers); keep the handle while it should.
    [[nodiscard]] static HookHandle EndEditOnPressOutside(Input& input);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The code point to insert at pos (possibly changed, as Name capitalises), or 0 to refuse it.
    char32_t Validate(const std::u32string& text, std::size_t pos, char32_t c) const;
    bool Insert(std::u32string& text, std::size_t& pos, char32_t c) const;
    void Changed();
    void RefreshLabel();
    void PlaceCaret();

    std::u32string value_;
    int caretPosition_ = 0;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Text> text_;
    Ref<Graphic> placeholder_;
    Ref<Graphic> caret_;
    double blinkStart_ = 0;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

// A field under parent: a white box, a left-aligned label and a grey
// placeholder inset by 20 units, and a caret. Size in canvas units.
InputField& CreateInputField(std::string name, Transform& parent, Vector2 size, std::string placeholder);

}  // namespace engine::ui

/*
 * Checks a text field's editing life: gaining focus, taking typed text and keys, filtering them
 * and ending the edit. At most one field holds the focus, and the static Dispatch calls route
 * input to it and report whether anyone took it. Tests of focus go through taps and Dispatch
 * calls, while tests of editing focus the field directly and call OnTextInput and OnKey on it. The
 * fixture records value changes and ended edits in two lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScrollTestKit.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

namespace {

using engine::Vector2;
using engine::ui::InputField;
using engine::ui::InputKey;
using Content = engine::ui::InputField::ContentType;

// A 400 x 100 field at the canvas centre: screen 170..370 x 455..505.
class InputFieldTest : public ::testing::Test, public uitest::Frames {
protected:
    // World and input come from the Frames base, so they exist before the initialisers run. The
    // press-outside hook has to be kept as a member, as the edit ends on outside presses only
    // while it is held.
    InputFieldTest()
        : canvas(world.MakeCanvas("Main", 0)),
          field(engine::ui::CreateInputField("Name", canvas.GetTransform(), {400, 100}, "Your name")),
          endEditOutside(InputField::EndEditOnPressOutside(input)) {
        changes = field.OnValueChanged().AddListener([this](const std::string& s) { changed.push_back(s); });
        ends = field.OnEndEdit().AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    void Tap(Vector2 p) {
        Down(p);
        Frame();
        Up(p);
        Frame();
    }
    // Focuses without a pointer. A failed ASSERT here leaves only this helper, not the test that
    // called it.
    void Focus() {
        field.ActivateInputField();
        ASSERT_TRUE(field.IsFocused());
    }

    engine::ui::Canvas& canvas;
    InputField& field;
    engine::HookHandle endEditOutside;
    // Declared ahead of the listener handles, so the handles are destroyed first and no callback
    // can write to a list that is gone.
    std::vector<std::string> changed, ended;
    engine::HookHandle changes, ends;
};

TEST_F(InputFieldTest, ClickFocusesTypingGoesToTheFocusedFieldAndEnterEndsTheEdit) {
    EXPECT_FALSE(InputField::DispatchTextInput("lost"));  // nobody focused
    EXPECT_TRUE(field.Placeholder()->Enabled());
    Tap({270, 480});
    ASSERT_EQ(InputField::Focused(), &field);
    EXPECT_TRUE(InputField::DispatchTextInput("Hi"));
    EXPECT_TRUE(InputField::DispatchTextInput(" there"));
    EXPECT_EQ(field.GetText(), "Hi there");
    EXPECT_EQ(field.TextComponent()->GetText(), "Hi there");
    EXPECT_FALSE(field.Placeholder()->Enabled());
    EXPECT_EQ(changed, (std::vector<std::string>{"Hi", "Hi there"}));
    // The caret follows the focus during a frame and not at the moment of the change, hence a
    // Frame before both caret checks.
    Frame();
    EXPECT_TRUE(field.Caret()->Enabled());

    EXPECT_TRUE(InputField::DispatchKey(InputKey::Enter));
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_EQ(ended, (std::vector<std::string>{"Hi there"}));
    Frame();
    EXPECT_FALSE(field.Caret()->Enabled());
    EXPECT_FALSE(InputField::DispatchTextInput("x"));
    EXPECT_EQ(field.GetText(), "Hi there");
}

TEST_F(InputFieldTest, PressOutsideOrDisablingEndsTheEdit) {
    Tap({270, 480});
    ASSERT_TRUE(field.IsFocused());
    // The point is below or above the field's 455..505 band, so the press counts as outside and
    // ends the edit once.
    Tap({270, 800});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended.size(), 1u);

    Tap({270, 480});
    ASSERT_TRUE(field.IsFocused());
    // Deactivating the object must also clear the static focus, or later key input would go to a
    // hidden field.
    field.GetGameObject().SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_EQ(ended.size(), 2u);

    field.GetGameObject().SetActive(true);
    field.SetInteractable(false);
    Tap({270, 480});
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(InputFieldTest, CaretKeysAndBackspaceWorkOnCodePointsNotBytes) {
    Focus();
    field.OnTextInput("Zoë 🍒!");  // 2-byte ë, 4-byte cherry
    // Six code points, Z o ë space cherry !, though they take ten bytes. Left then puts the caret
    // at 5, just behind the cherry.
    EXPECT_EQ(field.CaretPosition(), 6);
    field.OnKey(InputKey::Left);
    field.OnKey(InputKey::Backspace);  // the cherry, all four bytes
    EXPECT_EQ(field.GetText(), "Zoë !");
    // The caret stands at 4 after the deletion; moving to 3 puts it right behind the ë.
    field.OnKey(InputKey::Left);
    field.OnKey(InputKey::Backspace);  // ë
    EXPECT_EQ(field.GetText(), "Zo !");
    field.OnKey(InputKey::Home);
    field.OnKey(InputKey::Backspace);  // nothing before the caret
    field.OnTextInput("«");
    field.OnKey(InputKey::End);
    field.OnTextInput("»");
    EXPECT_EQ(field.GetText(), "«Zo !»");
    field.OnKey(InputKey::Right);  // already at the end
    EXPECT_EQ(field.CaretPosition(), 6);
    // Malformed UTF-8 (a lone continuation byte, an overlong '/', a surrogate) is dropped.
    field.OnTextInput(
        "\x80"
        "a\xC0\xAF"
        "b\xED\xA0\x80"
        "c");
    // The letters a, b and c survive. The literal above is split because they are hex digits and
    // would otherwise be read as part of the escapes before them.
    EXPECT_EQ(field.GetText(), "«Zo !»abc");
}

TEST_F(InputFieldTest, CharacterLimitCountsCodePointsAndCutsSetText) {
    field.SetCharacterLimit(4);
    Focus();
    // Five letters are ten bytes in UTF-8. Four of them fit, so the limit counts letters and the
    // input is cut rather than refused whole.
    field.OnTextInput("ééééé");
    EXPECT_EQ(field.GetText(), "éééé");
    changed.clear();
    field.OnTextInput("x");  // full: refused, nothing raised
    EXPECT_TRUE(changed.empty());
    field.SetText("abcdefgh");
    EXPECT_EQ(field.GetText(), "abcd");
    // Lowering the limit also shortens text that is already there.
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.GetText(), "ab");
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
    struct Case {
        Content type;
        std::vector<const char*> typed;  // one text input each
        const char* want;
    };
    const Case cases[] = {
        {Content::Standard, {"a<b>c", "\n", "\t", "d"}, "a<b>cd"},  // one line; tags kept as text
        {Content::IntegerNumber, {"-", "1", "2-", "a", "3.5"}, "-1235"},
        {Content::IntegerNumber, {"12", "-"}, "12"},  // a minus only leads
        {Content::Alphanumeric, {"ab_C 9!", "é"}, "abC9"},
        {Content::Name, {"jOHN", " ", " ", "o'", "'", "brien"}, "John O'brien"},
        {Content::Name, {" ann", "  ", "lee"}, "Ann Lee"},  // no leading or double space
        {Content::Name, {"éLODIE"}, "Élodie"},
    };
    for (const auto& c : cases) {
        // Input is filtered against the text so far. For integers "-" leads and stays, "2-" adds
        // only the 2, "a" adds nothing and "3.5" adds 35, giving -1235. For names the second space
        // and second apostrophe are dropped, and the letter after the apostrophe keeps its lower
        // case.
        field.SetContentType(c.type);
        field.SetText("");
        Focus();
        for (const char* t : c.typed) field.OnTextInput(t);
        EXPECT_EQ(field.GetText(), c.want) << static_cast<int>(c.type) << " want " << c.want;
        // Gives up the focus so that the next case starts an edit of its own.
        field.DeactivateInputField();
    }
    // A change of type filters what is already there.
    field.SetContentType(Content::Standard);
    field.SetText("ab12");
    field.SetContentType(Content::IntegerNumber);
    EXPECT_EQ(field.GetText(), "12");
}

TEST_F(InputFieldTest, TheLabelShowsTypedTagsLiterally) {
    Focus();
    field.OnTextInput("<color=red>x</color>");
    // With rich text off, the label draws the tags as typed characters.
    EXPECT_FALSE(field.TextComponent()->SupportRichText());
    EXPECT_EQ(field.TextComponent()->GetText(), "<color=red>x</color>");
}

TEST_F(InputFieldTest, FocusMovesBetweenFieldsEndingTheFirstEdit) {
    InputField& other = engine::ui::CreateInputField("Other", canvas.GetTransform(), {400, 100}, "");
    Focus();
    field.OnTextInput("a");
    // Activating the second field first ends the edit of the one in focus, which reports its text
    // "a". The ended list listens to the first field only.
    other.ActivateInputField();
    EXPECT_EQ(InputField::Focused(), &other);
    EXPECT_EQ(ended, (std::vector<std::string>{"a"}));
    // Destroying the focused field must clear the static pointer, which would otherwise refer to a
    // dead object.
    engine::DestroyImmediate(other.GetGameObject());
    EXPECT_EQ(InputField::Focused(), nullptr);
}

}  // namespace

/*
 * Checks the rules that decide whether a field's value is acceptable and the walk that applies
 * them to a whole settings object. A rule gets a ValidationValue, which may hold nothing, and the
 * running platform, and words its own error message. VorelValidate goes through an object's
 * fields, asks the rules attached to each, enters nested objects, and groups the messages under
 * the type name of the object that owns the field.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/validation/VorelRequiredAttributes.hpp"
#include "framework/validation/VorelValidationExtension.hpp"

namespace vorel {
namespace {

using engine::RuntimePlatform;

TEST(VorelRequiredIntAttribute, BoundsZeroAndKindOfValue) {
    VorelRequiredIntAttribute minMax;
    minMax.SetMin(1);
    minMax.SetMax(10);
    // No minimum is set, so -100 passes; zero passes only because it is allowed explicitly.
    VorelRequiredIntAttribute maxZero;
    maxZero.SetMax(10);
    maxZero.SetCanBeZero(true);
    // Without bounds the one number refused is 0, which counts as not filled in; -3 is accepted.
    const VorelRequiredIntAttribute plain;
    struct Case {
        const VorelRequiredIntAttribute* rule;
        ValidationValue value;
        bool valid;
    };
    // The last three rows test the kind of value: a 64-bit 5 is refused although 5 lies within 1
    // to 10, because the rule takes 32-bit integers only, and so are the text "5" and an absent
    // value.
    const Case cases[] = {
        {&minMax, std::int32_t{0}, false},   {&minMax, std::int32_t{11}, false},   {&minMax, std::int32_t{-5}, false},
        {&minMax, std::int32_t{1}, true},    {&minMax, std::int32_t{10}, true},    {&maxZero, std::int32_t{0}, true},
        {&maxZero, std::int32_t{11}, false}, {&maxZero, std::int32_t{-100}, true}, {&plain, std::int32_t{0}, false},
        {&plain, std::int32_t{-3}, true},    {&minMax, std::int64_t{5}, false},    {&minMax, std::string("5"), false},
        {&minMax, std::monostate{}, false},
    };
    // The index goes into the message because the rows carry no name of their own.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].rule->IsValid(cases[i].value, RuntimePlatform::Android), cases[i].valid) << "case " << i;
    }
    EXPECT_EQ(minMax.FormatErrorMessage("Lives"), "The Lives does not fit given conditions");
}

TEST(VorelRequiredStringAttribute, TextAndPlatformPair) {
    const VorelRequiredStringAttribute rule;
    // The first argument is the iOS half and the second the Android half, so this key is filled in
    // on iOS alone.
    const VorelPlatformSpecificString iOSOnly("ios-key", "");
    EXPECT_TRUE(rule.IsValid(std::string("k"), RuntimePlatform::Android));
    EXPECT_FALSE(rule.IsValid(std::string(), RuntimePlatform::Android));
    EXPECT_FALSE(rule.IsValid(std::monostate{}, RuntimePlatform::Android));
    EXPECT_FALSE(rule.IsValid(std::int32_t{5}, RuntimePlatform::Android));
    // The half that counts is the running platform's.
    EXPECT_FALSE(rule.IsValid(iOSOnly, RuntimePlatform::Android));
    EXPECT_TRUE(rule.IsValid(iOSOnly, RuntimePlatform::IPhonePlayer));
    EXPECT_EQ(rule.FormatErrorMessage("Key"), "The Key is empty or null.");

    // The weaker rule: it asks only that a value is present, so an empty string passes here while
    // the string rule refuses it.
    const VorelRequiredAttribute present;
    EXPECT_TRUE(present.IsValid(std::string(), RuntimePlatform::Android));
    EXPECT_FALSE(present.IsValid(std::monostate{}, RuntimePlatform::Android));
    EXPECT_EQ(present.FormatErrorMessage("Key"), "The Key is null.");
}

TEST(VorelValidationExtension, WalkReportsByOwnerAndDescendsIntoRecords) {
    const auto text = std::make_shared<VorelRequiredStringAttribute>();
    const auto present = std::make_shared<VorelRequiredAttribute>();
    // GameKey is empty and SecretKey is filled, so this nested object must produce exactly one
    // message.
    auto keys = std::make_shared<const ValidationObject>(
        ValidationObject{"KeyPair", {{"GameKey", std::string(), {text}}, {"SecretKey", std::string("s"), {text}}}});
    const ValidationObject root{"Settings",
                                {{"Name", std::string(), {text}},
                                 {"Plain", std::string(), {}},  // no rule: never reported
                                 {"Keys", std::shared_ptr<const ValidationObject>(keys), {present}},
                                 {"Missing", std::monostate{}, {present}},
                                 {"StoreId", std::string(), {text}, /*IsIOSOnly=*/true}}};

    // Run with the default options, which do not leave out iOS-only fields, so StoreId is reported
    // too.
    const auto all = VorelValidationExtension::VorelValidate(&root);
    EXPECT_FALSE(all.IsValid());
    EXPECT_EQ(all.ErrorsOf("Settings"), (std::vector<std::string>{"The Name is empty or null.", "The Missing is null.",
                                                                  "The StoreId is empty or null."}));
    // A nested record's messages go under its own type name, an absent value adds the null-object entry.
    EXPECT_EQ(all.ErrorsOf("KeyPair"), (std::vector<std::string>{"The GameKey is empty or null."}));
    EXPECT_EQ(all.ErrorsOf("Object Validation"), (std::vector<std::string>{"Object is null."}));
    // Groups stand in the order of their first message: Name fails before the walk enters Keys, so
    // Settings precedes KeyPair. The later messages for Missing and StoreId join the Settings
    // group already there.
    ASSERT_EQ(all.Errors().size(), 3u);
    EXPECT_EQ(all.Errors()[0].first, "Settings");
    EXPECT_EQ(all.Errors()[1].first, "KeyPair");

    const auto skipping = VorelValidationExtension::VorelValidate(
        &root, VorelValidationExtension::Options{/*SkipIOSOnly=*/true, RuntimePlatform::Android});
    // Skipping iOS-only fields drops StoreId, which takes the Settings messages from three to two.
    EXPECT_EQ(skipping.ErrorsOf("Settings").size(), 2u);

    // A null root is reported under the same entry as an absent nested value, so callers need no
    // null check of their own.
    const auto none = VorelValidationExtension::VorelValidate(nullptr);
    EXPECT_EQ(none.ErrorsOf("Object Validation"), (std::vector<std::string>{"Object is null."}));

    const ValidationObject fine{"Fine", {{"Name", std::string("x"), {text}}}};
    EXPECT_TRUE(VorelValidationExtension::VorelValidate(&fine).IsValid());
}

}  // namespace
}  // namespace vorel

/*
 * Builds rich-text tags, clock texts, shortened, escaped and title-cased strings, currency symbols
 * and indented JSON, and reads dates from text. A date is tried first against fixed forms with a
 * small cursor, then against ICU's formats for the default locale, and otherwise becomes the
 * caller's default. Text is taken as UTF-8; where characters matter rather than bytes, it is
 * walked by code point or converted to an ICU string and back. Currency lookups share a cache that
 * lives for the whole run.
 */
#include "core/helpers/StringExtensions.hpp"

#include <unicode/brkiter.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "core/helpers/Culture.hpp"

namespace vorel {
namespace {

// Float-to-int as a clock needs it: fraction dropped, NaN as 0, and values
// beyond int range held at its ends instead of an undefined conversion.
std::int64_t Trunc(double v) {
    if (std::isnan(v)) return 0;
    // Kept a little under the 64-bit limit of about 9.223e18: as a double that limit rounds up to
    // 2^63, which no longer fits the result type.
    constexpr double kMax = 9.2e18;
    if (v >= kMax) return static_cast<std::int64_t>(kMax);
    if (v <= -kMax) return -static_cast<std::int64_t>(kMax);
    return static_cast<std::int64_t>(v);
}

std::string D2(std::int64_t v) {
    return Culture::FormatPadded(v, 2);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString FromUtf8(std::string_view text) {
    // The length is passed because a string_view need not end in a null. ICU replaces malformed
    // sequences with U+FFFD.
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// Byte length of the first n code points of a UTF-8 text.
std::size_t PrefixBytes(std::string_view text, std::size_t n) {
    // The lead byte tells the length of each sequence, so "aé" with n = 2 steps 1 and then 2 bytes
    // and gives 3. A sequence cut short at the end can carry i past the text, which is why the
    // result is capped.
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < n; ++count) {
        const auto c = static_cast<unsigned char>(text[i]);
        i += c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    }
    return std::min(i, text.size());
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        // Continuation bytes have the form 10xxxxxx and are skipped, so the two bytes of "é" count
        // once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::optional<StringExtensions::TimePoint> MakeTime(int y, int mo, int d, int h, int mi, int s, long fracNs,
                                                    long offsetMinutes) {
    using namespace std::chrono;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ymd.ok() refuses days the calendar lacks, such as 30 February, and a leap second of 60 is
    // refused as well.
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    // The offset is how far local time runs ahead of UTC, so it is subtracted: 12:00 with +120
    // minutes is 10:00 UTC.
    auto tp = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s} + nanoseconds{fracNs} - minutes{offsetMinutes};
    return time_point_cast<system_clock::duration>(tp);
}

// A cursor over the text of a date in one of the invariant forms.
class DateCursor {
public:
    explicit DateCursor(std::string_view text) : text_(text) {}

    void SkipSpaces() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    bool AtEnd() const { return pos_ == text_.size(); }
    // Past the end this gives '\0', which is neither a digit nor a separator, so Number needs no
    // bounds check of its own.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    // Moves only on a match, so a failed try leaves the cursor in place for the next alternative.
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    // minDigits..maxDigits decimal digits; -1 when there are too few.
    long Number(int minDigits, int maxDigits, int* taken = nullptr) {
        // Signs are not read, so -1 cannot be confused with a value. Digits beyond maxDigits stay
        // in the text and make a later check fail: in 2024-01-155 the day reads as 15 and the
        // leftover 5 rejects the date.
        long value = 0;
        int n = 0;
        while (n < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (text_[pos_++] - '0');
            ++n;
        }
        // The count is reported apart from the value because leading zeros vanish from it: "05" is
        // value 5 with 2 digits.
        if (taken) *taken = n;
        return n < minDigits ? -1 : value;
    }
    // Only the text is upper-cased for the comparison, so word itself must be given in capitals.
    bool TakeWordNoCase(std::string_view word) {
        if (text_.size() - pos_ < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(text_[pos_ + i])) != word[i]) return false;
        }
        pos_ += word.size();
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Optional "H:mm[:ss[.fffffffff]]"; false on a malformed time.
bool ParseClock(DateCursor& c, long& h, long& mi, long& s, long& fracNs) {
    // Seconds and fraction are written only when present, so the caller must set them to zero
    // beforehand.
    h = c.Number(1, 2);
    if (h < 0 || !c.Take(':')) return false;
    mi = c.Number(2, 2);
    if (mi < 0) return false;
    if (c.Take(':')) {
        s = c.Number(2, 2);
        if (s < 0) return false;
        if (c.Take('.')) {
            int digits = 0;
            fracNs = c.Number(1, 9, &digits);
            if (fracNs < 0) return false;
            // Scales the fraction to nanoseconds: ".25" reads as 25 with 2 digits, and seven more
            // factors of ten make 250000000.
            for (int i = digits; i < 9; ++i) fracNs *= 10;
        }
    }
    return true;
}

// Reads date, optional clock and optional zone strictly from left to right, giving up at the first
// part that does not fit. Calendar and clock ranges are left to MakeTime, and a text without a
// zone counts as UTC because offset stays 0.
std::optional<StringExtensions::TimePoint> ParseInvariant(std::string_view text) {
    long y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, fracNs = 0, offset = 0;
    DateCursor c(text);
    c.SkipSpaces();
    long first = c.Number(1, 4);
    if (first < 0) return std::nullopt;
    const char sep = c.Peek();
    // The size of the first number tells the forms apart: 2024/03/15 starts with a year and
    // 3/15/2024 with a month, and both give 15 March 2024.
    if ((sep == '-' || sep == '/') && first >= 1000) {
        // yyyy-MM-dd or yyyy/MM/dd
        c.Take(sep);
        y = first;
        mo = c.Number(1, 2);
        // The second separator must equal the first, so 2024-03/15 is rejected.
        if (mo < 0 || !c.Take(sep)) return std::nullopt;
        d = c.Number(1, 2);
        if (d < 0) return std::nullopt;
    } else if (sep == '/' && first <= 12) {
        // M/d/yyyy
        c.Take('/');
        mo = first;
        d = c.Number(1, 2);
        if (d < 0 || !c.Take('/')) return std::nullopt;
        y = c.Number(4, 4);
        if (y < 0) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // The comma expression skips the spaces and then asks whether anything is left, so a date with
    // only trailing spaces remains a date at midnight instead of failing for want of a clock.
    if (c.Take('T') || c.Take('t') || (c.Peek() == ' ' && (c.SkipSpaces(), !c.AtEnd()))) {
        if (!ParseClock(c, h, mi, s, fracNs)) return std::nullopt;
        c.SkipSpaces();
        const bool am = c.TakeWordNoCase("AM");
        const bool pm = !am && c.TakeWordNoCase("PM");
        if (am || pm) {
            if (h < 1 || h > 12) return std::nullopt;
            // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM
            // gives 12 and 3 PM gives 15.
            h = h % 12 + (pm ? 12 : 0);
        }
    }
    c.SkipSpaces();
    if (c.Take('Z') || c.Take('z')) {
        offset = 0;
    } else if (c.Peek() == '+' || c.Peek() == '-') {
        const int sign = c.Peek() == '-' ? -1 : 1;
        c.Take(c.Peek());
        const long oh = c.Number(2, 2);
        // The colon may be absent, so +0530 and +05:30 read alike.
        c.Take(':');
        const long om = c.Number(2, 2);
        if (oh < 0 || om < 0 || oh > 23 || om > 59) return std::nullopt;
        // The sign covers hours and minutes together: -05:30 becomes -330.
        offset = sign * (oh * 60 + om);
    }
    c.SkipSpaces();
    // Leftover text makes the whole date invalid, which lets StringToDateTime go on to the
    // culture's formats.
    if (!c.AtEnd()) return std::nullopt;
    return MakeTime(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d), static_cast<int>(h),
                    static_cast<int>(mi), static_cast<int>(s), fracNs, offset);
}

std::optional<StringExtensions::TimePoint> ParseCurrentCulture(const std::string& text) {
    const icu::UnicodeString input = FromUtf8(text).trim();
    const icu::Locale locale = icu::Locale::getDefault();
    const icu::DateFormat::EStyle styles[] = {icu::DateFormat::kShort, icu::DateFormat::kMedium, icu::DateFormat::kLong,
                                              icu::DateFormat::kFull};
    // Tries date with time in four styles from short to full, then the date alone in the same
    // styles; the first format that consumes the whole text wins.
    for (bool withTime : {true, false}) {
        for (auto style : styles) {
            std::unique_ptr<icu::DateFormat> format(withTime
                                                        ? icu::DateFormat::createDateTimeInstance(style, style, locale)
                                                        : icu::DateFormat::createDateInstance(style, locale));
            if (!format) continue;
            // Text without a zone is thereby read as UTC, in line with ParseInvariant, whatever
            // zone the device is set to.
            format->setTimeZone(*icu::TimeZone::getGMT());
            format->setLenient(false);  // 30 February is no date, not 1 March
            icu::ParsePosition pos(0);
            const UDate date = format->parse(input, pos);
            // The whole text must be a date: a number alone is no date.
            if (pos.getErrorIndex() >= 0 || pos.getIndex() != input.length()) continue;
            // A UDate is a double counting milliseconds since the Unix epoch.
            const auto ms = std::chrono::milliseconds(static_cast<std::int64_t>(date));
            return StringExtensions::TimePoint(std::chrono::duration_cast<std::chrono::system_clock::duration>(ms));
        }
    }
    return std::nullopt;
}

}  // namespace

std::string StringExtensions::ToBold(std::string_view str) {
    // The text goes in unchanged, so the results of the tag helpers can be nested.
    return "<b>" + std::string(str) + "</b>";
}
std::string StringExtensions::ToItalic(std::string_view str) {
    return "<i>" + std::string(str) + "</i>";
}

std::string StringExtensions::ToColor(std::string_view str, std::string_view clr) {
    // The colour is written exactly as given, so a hex code must bring its own '#', which the
    // Color overload adds itself.
    return "<color=" + std::string(clr) + ">" + std::string(str) + "</color>";
}

std::string StringExtensions::ToColor(std::string_view str, engine::Color clr) {
    auto byte = [](float c) {
        // Channels outside 0 to 1 are clamped so that each fits two hex digits; 0.5 gives 127.5,
        // which rounds to 128 and prints as 80.
        const float clamped = c < 0 ? 0 : (c > 1 ? 1 : c);
        return static_cast<unsigned>(std::nearbyint(clamped * 255.0f));  // halves to even
    };
    // Eight hex digits and the terminating null.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(clr.r), byte(clr.g), byte(clr.b), byte(clr.a));
    return "<color=#" + std::string(hex) + ">" + std::string(str) + "</color>";
}

std::string StringExtensions::ToSize(std::string_view str, int size) {
    return "<size=" + Culture::FormatInteger(size) + ">" + std::string(str) + "</size>";
}

std::string StringExtensions::FormatToMinutesAndSeconds(float totalSeconds) {
    // Whole hours are dropped first: 3725 seconds leave 125, shown as 2 minutes and 5 seconds.
    const float t = std::fmod(totalSeconds, 3600.0f);
    return D2(Trunc(t / 60.0f)) + ":" + D2(Trunc(std::fmod(t, 60.0f)));
}

std::string StringExtensions::FormatToMinutesAndSeconds(int totalSeconds) {
    const int t = totalSeconds % 3600;
    return D2(t / 60) + ":" + D2(t % 60);
}

std::string StringExtensions::FormatToMinutesAndSecondsWithTag(float totalSeconds) {
    const float t = std::fmod(totalSeconds, 3600.0f);
    return D2(Trunc(t / 60.0f)) + "m:" + D2(Trunc(std::fmod(t, 60.0f))) + "s";
}

std::string StringExtensions::FormatToHoursAndMinutes(float totalSeconds) {
    // Hours are not wrapped at a day, so 90000 seconds show 25 hours and 0 minutes.
    return D2(Trunc(totalSeconds / 3600.0f)) + ":" + D2(Trunc(std::fmod(totalSeconds, 3600.0f) / 60.0f));
}

std::string StringExtensions::FormatToHoursAndMinutesWithTag(float totalSeconds) {
    return D2(Trunc(totalSeconds / 3600.0f)) + "h:" + D2(Trunc(std::fmod(totalSeconds, 3600.0f) / 60.0f)) + "m";
}

std::string StringExtensions::FormatToHoursAndMinutesAndSecond(float totalSeconds) {
    // The part below one hour feeds both minutes and seconds: 3725 gives 1 hour, then 125 splits
    // into 2 and 5.
    const float rest = std::fmod(totalSeconds, 3600.0f);
    return D2(Trunc(totalSeconds / 3600.0f)) + ":" + D2(Trunc(rest / 60.0f)) + ":" + D2(Trunc(std::fmod(rest, 60.0f)));
}

std::string StringExtensions::RemoveFirstInstanceOfString(std::string_view value, std::string_view removeString) {
    std::string result(value);
    if (removeString.empty()) return result;
    const auto at = result.find(removeString);
    if (at != std::string::npos) result.erase(at, removeString.size());
    return result;
}

std::string StringExtensions::Truncate(std::string_view value, int maxLength) {
    // Without this a negative length would turn into a huge unsigned number and keep the whole
    // text.
    if (maxLength < 0) maxLength = 0;
    if (CodePointCount(value) <= static_cast<std::size_t>(maxLength)) return std::string(value);
    // The cut falls between code points, so no UTF-8 sequence is split, though a combining mark
    // can still be parted from its letter.
    return std::string(value.substr(0, PrefixBytes(value, static_cast<std::size_t>(maxLength))));
}

std::string StringExtensions::ShortenString(std::string_view input, int maxLength) {
    return Truncate(input, maxLength);
}

std::string StringExtensions::RemoveAllWhiteSpaces(std::string_view str) {
    const icu::UnicodeString text = FromUtf8(str);
    icu::UnicodeString out;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        // Tests the Unicode White_Space property, so the no-break space U+00A0 goes too. Stepping
        // by U16_LENGTH keeps surrogate pairs whole.
        if (!u_isUWhiteSpace(c)) out.append(c);
        i += U16_LENGTH(c);
    }
    return ToUtf8(out);
}

std::string StringExtensions::EscapeURL(std::string_view url) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size() * 3);
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        // Only letters, digits and these four marks stay. The separators '/', ':' and '?' are
        // escaped as well, so this suits one component of a URL, not a full address. Escaping
        // works byte by byte: "é" becomes %C3%A9.
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (keep) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

std::string StringExtensions::ToTitleCase(std::string_view value) {
    const icu::UnicodeString text = FromUtf8(value);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !words) return std::string(value);
    words->setText(text);
    icu::UnicodeString out;
    int32_t start = words->first();
    // The iterator also returns the spaces and punctuation between words as pieces, so appending
    // each piece rebuilds the full text.
    for (int32_t end = words->next(); end != icu::BreakIterator::DONE; start = end, end = words->next()) {
        icu::UnicodeString word(text, start, end - start);
        bool hasLower = false;
        for (int32_t i = 0; i < word.length(); i += U16_LENGTH(word.char32At(i))) {
            if (u_isULowercase(word.char32At(i))) hasLower = true;
        }
        // A longer word without any lower-case letter is taken as an acronym and kept: "hELLO USA"
        // becomes "Hello USA".
        if (hasLower || word.length() == 1) {
            word.toLower(icu::Locale::getRoot());
            const UChar32 first = word.char32At(0);
            word.replace(0, U16_LENGTH(first), icu::UnicodeString(u_totitle(first)));
        }
        out.append(word);
    }
    return ToUtf8(out);
}

StringExtensions::TimePoint StringExtensions::StringToDateTime(std::string_view value, TimePoint defaultValue) {
    if (value.empty()) return defaultValue;
    const std::string text(value);
    // The fixed forms go first so that 3/4/2024 is 4 March under every locale; 13/4/2024 fits none
    // of them and is left to the culture.
    if (auto t = ParseInvariant(value)) return *t;
    if (auto t = ParseCurrentCulture(text)) return *t;
    return defaultValue;
}

std::string StringExtensions::ToCurrencySymbol(std::string_view isoCode) {
    std::string key(isoCode);
    for (auto& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The culture data never changes during a run, so each code is looked up once.
    static std::map<std::string, std::string> cache;
    // An empty entry records a failed lookup, so unknown codes are not searched again. They come
    // back as the caller wrote them, not in capitals.
    if (auto it = cache.find(key); it != cache.end()) return it->second.empty() ? std::string(isoCode) : it->second;

    std::string symbol;
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    // Searches for a locale whose country uses the currency, so the symbol is in its local form.
    // The first hit ends the loop, and a key that is not three characters long never enters it.
    for (int32_t i = 0; i < count && symbol.empty() && key.size() == 3; ++i) {
        const icu::Locale& locale = locales[i];
        const std::string country = locale.getCountry();
        // Neutral cultures (no region) and areas such as 001 or 419 have no currency of their own.
        if (country.size() != 2) continue;
        UErrorCode status = U_ZERO_ERROR;
        UChar code[4] = {};
        ucurr_forLocale(locale.getName(), code, 4, &status);
        // A code that fills the buffer without its null is skipped, since the UnicodeString built
        // from it below reads up to a null.
        if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) continue;
        if (ToUtf8(icu::UnicodeString(code)) != key) continue;
        UBool isChoice = false;
        int32_t length = 0;
        status = U_ZERO_ERROR;
        const UChar* name = ucurr_getName(code, locale.getName(), UCURR_SYMBOL_NAME, &isChoice, &length, &status);
        if (U_SUCCESS(status) && name != nullptr) symbol = ToUtf8(icu::UnicodeString(name, length));
    }
    cache.emplace(key, symbol);
    return symbol.empty() ? std::string(isoCode) : symbol;
}

// Lays the text out in one pass without validating it. Outside strings, existing whitespace is
// dropped, so input that is already indented is laid out afresh.
std::string StringExtensions::FormatJson(std::string_view json, std::string_view indent) {
    std::string out;
    out.reserve(json.size() * 2);
    bool inString = false;
    bool escaped = false;
    int depth = 0;
    auto newline = [&] {
        out.push_back('\n');
        // Uses depth as it stands at the call, so an opening bracket raises it before the break
        // and a closing one lowers it before. With surplus closing brackets depth goes below zero
        // and no indent is written.
        for (int i = 0; i < depth; ++i) out.append(indent);
    };
    for (char ch : json) {
        // Characters inside a string are copied untouched, so a comma or brace in a value causes
        // no line break.
        if (inString) {
            out.push_back(ch);
            // A backslash escapes exactly the next character, so "\\" ends the
            // escape and the quote after it closes the string.
            if (escaped) {
                escaped = false;
            } else if (ch == '\\') {
                escaped = true;
            } else if (ch == '"') {
                inString = false;
            }
            continue;
        }
        switch (ch) {
            case '"':
                inString = true;
                out.push_back(ch);
                break;
            case ':':
                out.append(": ");
                break;
            case ',':
                out.push_back(',');
                newline();
                break;
            case '{':
            case '[':
                ++depth;
                out.push_back(ch);
                newline();
                break;
            case '}':
            case ']':
                --depth;
                newline();
                out.push_back(ch);
                break;
            default:
                if (!std::isspace(static_cast<unsigned char>(ch))) out.push_back(ch);
                break;
        }
    }
    return out;
}

}  // namespace vorel

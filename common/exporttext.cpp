#include "common/exporttext.h"

#include <cstddef>

namespace drive {
namespace {

// The Latin letters that look like Cyrillic ones, and those Cyrillic letters (UTF-8).
struct Twin {
    char latin;
    const char* cyrillic;
};
constexpr Twin kTwins[] = { { 'A', "А" }, { 'B', "В" }, { 'C', "С" }, { 'E', "Е" }, { 'H', "Н" },
    { 'K', "К" }, { 'M', "М" }, { 'O', "О" }, { 'P', "Р" }, { 'T', "Т" }, { 'X', "Х" }, { 'a', "а" },
    { 'c', "с" }, { 'e', "е" }, { 'o', "о" }, { 'p', "р" }, { 'x', "х" }, { 'y', "у" } };

// The Cyrillic letter a Latin letter looks like; null when it looks like none.
const char* CyrillicTwin(char latin)
{
    for (const Twin& twin : kTwins) {
        if (twin.latin == latin)
            return twin.cyrillic;
    }
    return nullptr;
}

bool IsLatin(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether a Cyrillic letter (U+0400 .. U+04FF, two bytes D0 .. D3 and a continuation) starts
// at `k`.
bool IsCyrillicAt(const std::string& text, std::size_t k)
{
    const auto lead = static_cast<unsigned char>(text[k]);
    if (lead < 0xD0 || lead > 0xD3 || k + 1 >= text.size())
        return false;
    const auto next = static_cast<unsigned char>(text[k + 1]);
    return next >= 0x80 && next <= 0xBF;
}

} // namespace

std::string ExportText(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    std::size_t k = 0;
    while (k < text.size()) {
        if (!IsLatin(text[k]) && !IsCyrillicAt(text, k)) {
            result += text[k++];
            continue;
        }
        // One word: a run of Latin and Cyrillic letters.
        const std::size_t start = k;
        bool cyrillic = false;
        bool otherLatin = false;
        while (k < text.size()) {
            if (IsLatin(text[k])) {
                otherLatin = otherLatin || CyrillicTwin(text[k]) == nullptr;
                ++k;
            } else if (IsCyrillicAt(text, k)) {
                cyrillic = true;
                k += 2;
            } else {
                break;
            }
        }
        const std::string word = text.substr(start, k - start);
        if (!cyrillic || otherLatin) {
            result += word;
            continue;
        }
        for (char c : word)
            result += IsLatin(c) ? CyrillicTwin(c) : std::string(1, c);
    }
    return result;
}

} // namespace drive

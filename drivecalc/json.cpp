/*
 * Builds JSON text in two parts. JsonQuote turns any byte string into a quoted JSON literal:
 * well-formed UTF-8 is copied as it is, each broken part becomes one U+FFFD, and quotes,
 * backslashes and control bytes are escaped. JsonWriter appends everything to one string and keeps
 * one flag, needComma_, that says whether the next item needs a leading comma. Every value writer
 * calls BeforeValue first; openers and Key clear the flag, and closers set it. The caller must
 * pair each Begin with its End and put a Key before each value in an object, because the writer
 * checks neither.
 */
#include "drivecalc/json.h"

#include "common/exporttext.h"

#include <cmath>
#include <cstdio>

namespace drivecalc {

namespace {

// The length of the well-formed UTF-8 sequence at `at` (1 to 4), or the number of bytes that
// begin one but break off (at least 1) as a negative count: those are shown as one U+FFFD,
// the maximal invalid part, as Unicode recommends.
int Utf8Sequence(const std::string& text, std::size_t at)
{
    // Precondition: `at` is below the text's size; JsonQuote only calls this with such an `at` and
    // a lead byte of 0x80 or more.
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    int length = 0;
    // The second byte's range is narrowed only for the leads E0, ED, F0 and F4; every other
    // continuation byte must lie in 80..BF.
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing beyond U+10FFFF
    } else {
        // Reached by C0, C1, a stray continuation byte 80..BF, and F5..FF: one byte becomes one
        // U+FFFD.
        return -1;
    }
    for (int k = 1; k < length; ++k) {
        const std::size_t next = at + static_cast<std::size_t>(k);
        // The end of the text also breaks the sequence. Example: E2 82 followed by 'A' fails at k
        // = 2, so -2 is returned, the two bytes become one U+FFFD, and 'A' is read next.
        if (next >= text.size() || byte(next) < (k == 1 ? low : 0x80) || byte(next) > (k == 1 ? high : 0xBF))
            return -k;
    }
    return length;
}

} // namespace

std::string JsonQuote(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const int length = Utf8Sequence(text, at);
            if (length > 0)
                out.append(text, at, static_cast<std::size_t>(length));
            else
                out += "\xEF\xBF\xBD"; // U+FFFD REPLACEMENT CHARACTER
            // A negative length advances by its magnitude, which is at least 1, so the loop always
            // moves forward.
            at += static_cast<std::size_t>(length > 0 ? length : -length);
            continue;
        }
        ++at;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
    }
    return out + "\"";
}

void JsonWriter::BeforeValue()
{
    if (needComma_)
        text_ += ",";
    needComma_ = true;
}

void JsonWriter::BeginObject()
{
    BeforeValue();
    text_ += "{";
    // With the flag cleared, the first member written inside gets no comma.
    needComma_ = false;
}

void JsonWriter::EndObject()
{
    // Closers skip BeforeValue and set the flag, so a following sibling is preceded by a comma.
    text_ += "}";
    needComma_ = true;
}

void JsonWriter::BeginArray()
{
    BeforeValue();
    text_ += "[";
    needComma_ = false;
}

void JsonWriter::EndArray()
{
    text_ += "]";
    needComma_ = true;
}

void JsonWriter::Key(const std::string& key)
{
    BeforeValue();
    text_ += JsonQuote(key) + ":";
    // With the flag cleared, the value after the colon gets no comma; its own BeforeValue then
    // sets the flag again for the next key.
    needComma_ = false;
}

void JsonWriter::String(const std::string& value)
{
    BeforeValue();
    // Unlike Verbatim, the text passes through drive::ExportText before quoting.
    text_ += JsonQuote(drive::ExportText(value));
}

void JsonWriter::Verbatim(const std::string& value)
{
    BeforeValue();
    text_ += JsonQuote(value);
}

void JsonWriter::Number(double value)
{
    BeforeValue();
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(value)) {
        text_ += "null";
        return;
    }
    char buffer[40];
    // Seventeen significant digits read back to the same double, e.g. 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    text_ += buffer;
}

void JsonWriter::Integer(long long value)
{
    BeforeValue();
    text_ += std::to_string(value);
}

void JsonWriter::Bool(bool value)
{
    BeforeValue();
    text_ += value ? "true" : "false";
}

void JsonWriter::Null()
{
    BeforeValue();
    text_ += "null";
}

} // namespace drivecalc

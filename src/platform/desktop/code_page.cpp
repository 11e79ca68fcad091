/*
 * Converts text between UTF-8 and code page 949 through iconv. Pure ASCII comes back as it is;
 * other text goes through a converter made for that one call. Where iconv stops, a replacement is
 * written, the bad bytes are passed over and conversion resumes, so bad input alters the text but
 * reports no error.
 */
#include "platform/code_page.h"

#include <iconv.h>

#include <cstdint>

namespace tolven {
namespace {

/// One direction of conversion, with what stands in for input that cannot be converted.
class Converter {
public:
    Converter(const char* to, const char* from, std::string_view replacement)
        : handle_(iconv_open(to, from)), replacement_(replacement) {}
    ~Converter() {
        if (isOpen()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// `lengthOfBadInput` tells how many bytes to pass over where the conversion stops.
    std::string convert(std::string_view text, std::size_t (*lengthOfBadInput)(std::string_view)) {
        // The largest growth is one bad byte turned into the three bytes of U+FFFD, so the buffer
        // cannot overflow, and iconv stops early only at input it cannot convert.
        constexpr std::size_t kMostBytesPerByte = 3;
        std::string result(text.size() * kMostBytesPerByte, '\0');
        char* out = result.data();
        while (!text.empty()) {
            char* in = const_cast<char*>(text.data());
            std::size_t inLeft = text.size();
            std::size_t outLeft = result.data() + result.size() - out;
            if (isOpen()) iconv(handle_, &in, &inLeft, &out, &outLeft);
            text.remove_prefix(text.size() - inLeft);
            if (text.empty()) break;
            out = std::ranges::copy(replacement_, out).out;
            // At least one byte goes in each round, even when iconv could not be opened, so the
            // loop ends.
            text.remove_prefix(lengthOfBadInput(text));
        }
        result.resize(out - result.data());
        return result;
    }

private:
    bool isOpen() const { return reinterpret_cast<std::intptr_t>(handle_) != -1; }

    iconv_t handle_;
    std::string_view replacement_;
};

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

std::size_t utf8CharacterLength(std::string_view text) {
    // Starting at one also steps over a stray continuation byte. A four-byte emoji counts as 4 and
    // becomes a single "?".
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return length;
}

}  // namespace

std::string toCp949(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    return Converter("CP949", "UTF-8", "?").convert(utf8, utf8CharacterLength);
}

std::string toUtf8(std::string_view cp949) {
    if (isAscii(cp949)) return std::string(cp949);
    // Passing over one byte keeps what follows: FF 41 becomes U+FFFD and then "A".
    const auto oneByte = [](std::string_view) -> std::size_t { return 1; };
    return Converter("UTF-8", "CP949", "\uFFFD").convert(cp949, oneByte);
}

}  // namespace tolven

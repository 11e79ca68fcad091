#include "platform/desktop/error_log.h"

#include <algorithm>
#include <cstdio>

#include "platform/code_page.h"

namespace tolven {

void ErrorLog::write(std::string_view line) const {
    std::string text = toUtf8(line);
    // A name out of a damaged file must not break the line or steer the terminal.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    std::ranges::replace_if(text, isControl, '?');
    std::fprintf(stderr, "tolven: %s\n", text.c_str());
}

}  // namespace tolven

/*
 * Appends JSON to one growing string, with a stack of open brackets that supplies both the closing
 * characters and the commas. Every value and key passes through `separate` first, and each call
 * returns the writer so that calls can be chained.
 */
#include "tools/playtest/json.h"

#include <cstdio>

namespace playtest {

void Json::separate() {
    // A value straight after its key takes no comma: in {"a":1,"b":2} the comma comes from the key
    // "b", not from the 2.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!open_.empty()) {
        if (open_.back().hasMembers) {
            text_ += ',';
        }
        open_.back().hasMembers = true;
    }
}

Json& Json::beginObject() {
    separate();
    text_ += '{';
    open_.push_back({'}'});
    return *this;
}

Json& Json::beginArray() {
    separate();
    text_ += '[';
    open_.push_back({']'});
    return *this;
}

Json& Json::end() {
    // Something must still be open here, since `back` on an empty vector is undefined.
    text_ += open_.back().closer;
    open_.pop_back();
    return *this;
}

Json& Json::key(std::string_view name) {
    string(name);
    text_ += ':';
    // Set only after `string`, whose own `separate` would otherwise use it up.
    afterKey_ = true;
    return *this;
}

Json& Json::number(int64_t value) {
    separate();
    text_ += std::to_string(value);
    return *this;
}

Json& Json::number(double value, int decimals) {
    separate();
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
    text_ += digits;
    return *this;
}

Json& Json::string(std::string_view text) {
    separate();
    text_ += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            text_ += escaped;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

} // namespace playtest

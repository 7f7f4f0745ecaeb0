#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// Writes one JSON text, in one line, as it is built: the commas between members and elements come
/// by themselves. Inside an object each value follows its `key`.
///
///     Json out;
///     out.beginObject().key("frames").number(int64_t(60)).key("stages").beginArray();
///     out.number(int64_t(1)).end().end();      // {"frames":60,"stages":[1]}
class Json {
public:
    Json& beginObject();
    Json& beginArray();
    /// Closes the innermost object or array.
    Json& end();
    Json& key(std::string_view name);

    Json& number(int64_t value);
    /// With so many digits after the point, as `printf` rounds them.
    Json& number(double value, int decimals);
    /// Quoted, with quotes, backslashes and control characters escaped.
    Json& string(std::string_view text);

    /// What has been written so far.
    const std::string& text() const { return text_; }

private:
    /// Before a value or a key: the comma after the one before, if any.
    void separate();

    std::string text_;
    struct Open {
        char closer;
        bool hasMembers = false;
    };
    std::vector<Open> open_; ///< The objects and arrays not yet ended, the innermost last.
    bool afterKey_ = false;
};

} // namespace playtest

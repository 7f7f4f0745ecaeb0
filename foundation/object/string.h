#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace peltrano {

/// The owned text of a stored member. It is never null: a null pointer sets the empty text.
class String {
public:
    String() = default;
    String(const char* text) : text_(text ? text : "") {}
    String(std::string_view text) : text_(text) {}
    String(std::string text) : text_(std::move(text)) {}

    void set(const char* text) { text_ = text ? text : ""; }

    const char* c_str() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    std::string_view view() const { return text_; }
    operator std::string_view() const { return text_; }

    /// The number of bytes, without the terminating zero.
    size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }

    /// Whole texts are compared byte for byte, so case matters.
    bool operator==(const String& other) const = default;
    bool operator==(const char* other) const { return text_ == (other ? other : ""); }
    bool operator==(std::string_view other) const { return text_ == other; }
    bool operator==(const std::string& other) const { return text_ == other; }

private:
    std::string text_;
};

} // namespace peltrano

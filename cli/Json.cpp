/*
 * Builds JSON values as a tree and writes the tree as compact text. Scalars are turned into their
 * final written form when they are made, so writing only has to join strings; objects and arrays
 * hold their children by value. Writing recurses through the tree and appends to one shared
 * string.
 */
#include "cli/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace cli {
namespace {

std::string Quoted(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a byte above 0x7F would be negative and count as a control
        // character below; the unsigned copy prevents that.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace

Json Json::Number(double value)
{
    if (!std::isfinite(value))
        return Null();
    // 17 significant digits with sign, point and a three-digit exponent need 24 characters, so 64
    // cannot run out. to_chars ignores the locale and always writes "." as the point.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                      std::numeric_limits<double>::max_digits10);
    return Json{Kind::Scalar, std::string(buffer, result.ptr)};
}

Json Json::Integer(std::int64_t value) { return Json{Kind::Scalar, std::to_string(value)}; }

Json Json::String(std::string value) { return Json{Kind::Scalar, Quoted(value)}; }

Json Json::Bool(bool value) { return Json{Kind::Scalar, value ? "true" : "false"}; }

Json Json::Null() { return Json{Kind::Scalar, "null"}; }

Json Json::Object() { return Json{Kind::Object, ""}; }

Json Json::Array() { return Json{Kind::Array, ""}; }

Json& Json::set(std::string key, Json value)
{
    members_.emplace_back(std::move(key), std::move(value));
    return *this;
}

Json& Json::push(Json value)
{
    elements_.push_back(std::move(value));
    return *this;
}

std::string Json::text() const
{
    std::string out;
    write(out);
    return out;
}

void Json::write(std::string& out) const
{
    // Only the list that belongs to the kind is written. An element pushed onto an object, or a
    // member set on an array, would be stored but never appear in the text.
    switch (kind_) {
    case Kind::Scalar: out += scalar_; return;
    case Kind::Object:
        out += '{';
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (i > 0)
                out += ',';
            out += Quoted(members_[i].first);
            out += ':';
            members_[i].second.write(out);
        }
        out += '}';
        return;
    case Kind::Array:
        out += '[';
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            if (i > 0)
                out += ',';
            elements_[i].write(out);
        }
        out += ']';
        return;
    }
}

}  // namespace cli

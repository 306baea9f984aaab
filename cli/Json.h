#pragma once
// A JSON value built up in code and written as one line of text, keys in the order they were set.
// Numbers are written as JSON numbers with max_digits10 significant digits, so that a double read
// back is the double written; a non-finite number, which JSON cannot hold, is written as null.
//   Json::Object().set("ratio", Json::Number(4.0)).set("text", Json::String("4.000")).text()
//     -> {"ratio":4,"text":"4.000"}
//   Json::Number(0.1).text()  -> 0.10000000000000001
//   Json::String("a\"b\n").text() -> "a\"b\n"   (quotes, backslashes and controls escaped)
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cli {

class Json {
public:
    static Json Number(double value);
    static Json Integer(std::int64_t value);
    static Json String(std::string value);
    static Json Bool(bool value);
    static Json Null();
    static Json Object();
    static Json Array();

    // For an object: adds a member (keys are not checked for repeats).
    Json& set(std::string key, Json value);
    // For an array: adds an element.
    Json& push(Json value);

    std::string text() const;

private:
    enum class Kind { Scalar, Object, Array };
    Json(Kind kind, std::string scalar) : kind_(kind), scalar_(std::move(scalar)) {}
    void write(std::string& out) const;

    Kind kind_ = Kind::Scalar;
    std::string scalar_;  // the written form of a number, string, bool or null
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> elements_;
};

}  // namespace cli

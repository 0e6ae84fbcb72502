/*
 * Checks a text against a strict, narrow form of GeoJSON and returns the first fault found as a
 * sentence, or an empty string when there is none. The text is first parsed whole into a tree of
 * values by recursive descent, with one read position shared by the parsing methods. Checks then
 * walk the tree from the top object through the features down to single positions. Syntax faults
 * therefore come before structural ones, and the structural checks rely on their order: member
 * names are confirmed before the members are read.
 */
#include "support/geojson_check.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

// A parsed JSON value; object members keep every name (a repeated name is a
// fault the parser reports).
struct json {
    // Starts as null, so the parser has nothing to set when it meets the literal null.
    enum kind { null, boolean, number, string, array, object } type = null;
    double value = 0.0;
    std::string text;
    std::vector<json> items;
    std::map<std::string, json> members;
};

// Recursive descent over s, which is held by reference and must outlive the parser. Apart from
// value(), the methods for the single kinds expect the caller to have looked at the character at
// the read position; they step over an opening quote or bracket unchecked.
struct parser {
    const std::string& s;
    std::size_t at = 0;
    std::string fault;

    // Always returns false, so a caller can record the reason and give up in one statement.
    bool fail(const std::string& why) {
        if (fault.empty()) fault = why + " at byte " + std::to_string(at);
        return false;
    }
    void blank() {
        while (at < s.size() && (s[at] == ' ' || s[at] == '\t' || s[at] == '\n' || s[at] == '\r')) ++at;
    }
    // Moves on only after a full match, so a failed try leaves the position for the next word.
    // Near the end of the text compare() sees a shorter piece, which does not match.
    bool literal(const char* word) {
        const std::string w = word;
        if (s.compare(at, w.size(), w) != 0) return false;
        at += w.size();
        return true;
    }
    bool digits() {
        const std::size_t start = at;
        while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) ++at;
        return at > start;
    }
    bool number(json& out) {
        const std::size_t start = at;
        if (s[at] == '-') ++at;
        // A leading zero ends the integer part: of 01 only the 0 is taken, and the caller then
        // fails on the 1 that stands where a comma, a bracket or the end should be.
        if (at < s.size() && s[at] == '0') ++at;
        else if (!digits()) return fail("malformed number");
        if (at < s.size() && s[at] == '.') {
            ++at;
            if (!digits()) return fail("no digit after the point");
        }
        if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
            ++at;
            if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
            if (!digits()) return fail("no digit in the exponent");
        }
        out.type = json::number;
        out.value = std::strtod(s.substr(start, at - start).c_str(), nullptr);
        return true;
    }
    bool string(std::string& out) {
        ++at;  // the opening quote
        while (at < s.size() && s[at] != '"') {
            // Unsigned, since bytes of 0x80 and above, as in UTF-8 text, could be negative as
            // plain char and would then pass for control characters.
            const unsigned char c = static_cast<unsigned char>(s[at]);
            if (c < 0x20) return fail("control character in a string");
            if (c == '\\') {
                ++at;
                if (at >= s.size()) return fail("unfinished escape");
                const std::string simple = "\"\\/bfnrt";
                if (s[at] == 'u') {
                    for (int i = 1; i <= 4; ++i)
                        if (at + i >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[at + i])))
                            return fail("malformed \\u escape");
                    // Leaves the position on the last of the four hex digits; the append below
                    // steps over it, as it does over the letter of a short escape.
                    at += 4;
                } else if (simple.find(s[at]) == std::string::npos) {
                    return fail("unknown escape");
                }
            }
            out += s[at++];
        }
        if (at >= s.size()) return fail("unfinished string");
        ++at;
        return true;
    }
    bool value(json& out) {
        blank();
        if (at >= s.size()) return fail("value missing");
        const char c = s[at];
        if (c == '{') return object(out);
        if (c == '[') return array(out);
        if (c == '"') {
            out.type = json::string;
            return string(out.text);
        }
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return number(out);
        if (literal("true") || literal("false")) {
            out.type = json::boolean;
            return true;
        }
        // The value handed in is freshly made and so already null.
        if (literal("null")) return true;
        return fail("not a JSON value");
    }
    bool array(json& out) {
        out.type = json::array;
        ++at;
        blank();
        // The empty array is settled before the loop, where a value must follow each time; so []
        // passes, but [1,] fails at the closing bracket.
        if (at < s.size() && s[at] == ']') return ++at, true;
        for (;;) {
            out.items.emplace_back();
            if (!value(out.items.back())) return false;
            blank();
            if (at < s.size() && s[at] == ',') {
                ++at;
                continue;
            }
            if (at < s.size() && s[at] == ']') return ++at, true;
            return fail("',' or ']' expected");
        }
    }
    bool object(json& out) {
        out.type = json::object;
        ++at;
        blank();
        if (at < s.size() && s[at] == '}') return ++at, true;
        for (;;) {
            blank();
            if (at >= s.size() || s[at] != '"') return fail("member name expected");
            std::string name;
            if (!string(name)) return false;
            // Tested before members[name] below, which would otherwise hand back the earlier
            // member and parse into it.
            if (out.members.count(name) != 0) return fail("repeated member " + name);
            blank();
            if (at >= s.size() || s[at] != ':') return fail("':' expected");
            ++at;
            if (!value(out.members[name])) return false;
            blank();
            if (at < s.size() && s[at] == ',') {
                ++at;
                continue;
            }
            if (at < s.size() && s[at] == '}') return ++at, true;
            return fail("',' or '}' expected");
        }
    }
};

// The members must be exactly these names.
std::string members_fault(const json& object, const std::vector<std::string>& names, const std::string& what) {
    if (object.type != json::object) return what + " is not an object";
    // Extra members are looked for first, so an object with both an extra and a missing name is
    // reported for the extra one. Optional GeoJSON members such as "bbox" or "id" are refused too.
    for (const auto& [name, member] : object.members) {
        bool known = false;
        for (const std::string& allowed : names) known = known || allowed == name;
        if (!known) return what + " has the member \"" + name + "\", which is not allowed there";
    }
    for (const std::string& name : names)
        if (object.members.count(name) == 0) return what + " lacks \"" + name + "\"";
    return "";
}

// Needs members_fault to have passed on the same object: the result of find is used without a test
// against end().
std::string type_fault(const json& object, const std::string& type, const std::string& what) {
    const auto found = object.members.find("type");
    if (found->second.type != json::string || found->second.text != type)
        return what + ": \"type\" is not \"" + type + "\"";
    return "";
}

// Longitude comes first and the bounds themselves are allowed: [180, -90] passes, [120, 95] fails
// on its latitude. A third number, such as a height, is refused.
std::string position_fault(const json& position, const std::string& what) {
    if (position.type != json::array || position.items.size() != 2) return what + ": a position is not two numbers";
    for (const json& item : position.items)
        if (item.type != json::number) return what + ": a position is not two numbers";
    const double longitude = position.items[0].value;
    const double latitude = position.items[1].value;
    if (longitude < -180.0 || longitude > 180.0) return what + ": longitude " + std::to_string(longitude) + " outside [-180, 180]";
    if (latitude < -90.0 || latitude > 90.0) return what + ": latitude " + std::to_string(latitude) + " outside [-90, 90]";
    return "";
}

std::string geometry_fault(const json& geometry, const std::string& what) {
    // A feature may have no geometry; null has no members to check.
    if (geometry.type == json::null) return "";
    if (std::string fault = members_fault(geometry, {"type", "coordinates"}, what); !fault.empty()) return fault;
    const json& type = geometry.members.at("type");
    const json& coordinates = geometry.members.at("coordinates");
    if (type.type == json::string && type.text == "Point") return position_fault(coordinates, what);
    if (type.type == json::string && type.text == "LineString") {
        if (coordinates.type != json::array || coordinates.items.size() < 2)
            return what + ": a LineString needs two or more positions";
        for (const json& position : coordinates.items)
            if (std::string fault = position_fault(position, what); !fault.empty()) return fault;
        return "";
    }
    return what + ": geometry type is neither Point nor LineString";
}

// The member names are checked first, which makes the at() calls below succeed. What the
// properties contain is not looked at.
std::string feature_fault(const json& feature, const std::string& what) {
    if (std::string fault = members_fault(feature, {"type", "geometry", "properties"}, what); !fault.empty()) return fault;
    if (std::string fault = type_fault(feature, "Feature", what); !fault.empty()) return fault;
    const json& properties = feature.members.at("properties");
    if (properties.type != json::object && properties.type != json::null) return what + ": properties are not an object";
    return geometry_fault(feature.members.at("geometry"), what + " geometry");
}

}  // namespace

// Only blanks may follow the top value, so a final newline passes but a second value does not.
// Features are numbered from 1 in the messages, and an empty features array has no fault.
std::string geojson_faults(const std::string& text) {
    parser p{text, 0, ""};
    json top;
    if (!p.value(top)) return "not JSON: " + p.fault;
    p.blank();
    if (p.at != text.size()) return "not JSON: text after the value at byte " + std::to_string(p.at);
    if (std::string fault = members_fault(top, {"type", "features"}, "the top"); !fault.empty()) return fault;
    if (std::string fault = type_fault(top, "FeatureCollection", "the top"); !fault.empty()) return fault;
    const json& features = top.members.at("features");
    if (features.type != json::array) return "\"features\" is not an array";
    for (std::size_t i = 0; i < features.items.size(); ++i)
        if (std::string fault = feature_fault(features.items[i], "feature " + std::to_string(i + 1)); !fault.empty())
            return fault;
    return "";
}

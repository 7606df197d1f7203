#include "Foundation/External/Json/JsonReader.h"

#include "Foundation/Dbase.h"
#include "Foundation/UTF8.h"
#include "Runtime/Array.h"
#include "Runtime/Dictionary.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Orrin {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void ThrowFormat(std::string message) {
    throw Runtime::Exception(std::move(message), Runtime::ExceptionKind::Format);
}

[[noreturn]] void ThrowTooDeep() {
    ThrowFormat(Runtime::Format("The JSON nesting is deeper than {0} levels.", JsonReader::MAX_DEPTH));
}

int CountDigits(uint64_t v) {
    int digits = 1;
    while (v >= 10) {
        v /= 10;
        ++digits;
    }
    return digits;
}

// Integers of up to 18 characters, the sign counted, are integers; longer ones are read as doubles,
// as the files' writers expect.
constexpr int MAX_INTEGER_CHARS = 18;

Runtime::Value Integer(bool negative, uint64_t magnitude) {
    if (CountDigits(magnitude) + (negative ? 1 : 0) > MAX_INTEGER_CHARS) {
        double d = static_cast<double>(magnitude);
        return negative ? -d : d;
    }
    int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(value);
    return value;
}

// Builds the values straight from the parser's events, without an intermediate document.
class Builder {
public:
    explicit Builder(JsonReader::TopLevel topLevel) : topLevel_(topLevel) {}

    Runtime::Value Result() { return std::move(result_); }

    bool null() { return Put(Runtime::Value()); }
    bool boolean(bool b) { return Put(b); }
    bool number_integer(int64_t v) {
        bool negative = v < 0;
        uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        return Put(Integer(negative, magnitude));
    }
    bool number_unsigned(uint64_t v) { return Put(Integer(false, v)); }
    bool number_float(double v, const std::string&) { return Put(v); }
    bool string(std::string& s) { return Put(Runtime::Value(std::move(s))); }
    bool binary(Json::binary_t&) { ThrowFormat("Binary values are not JSON."); }

    bool start_object(size_t) {
        Enter();
        Frame frame;
        if (frames_.empty() && topLevel_ == JsonReader::TopLevel::Record)
            frame.record = std::make_shared<Dbase>();
        else
            frame.map = Dbase::CreateMap(Hint());
        frames_.push_back(std::move(frame));
        return true;
    }
    bool key(std::string& k) {
        frames_.back().key = std::move(k);
        return true;
    }
    bool end_object() {
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        if (frame.map)
            SetHint(frame.map->Count());
        --depth_;
        return frame.record ? Put(Runtime::Value(std::move(frame.record)))
                            : Put(Runtime::Value(std::move(frame.map)));
    }
    bool start_array(size_t) {
        Enter();
        Frame frame;
        frame.isArray = true;
        frame.items.reserve(static_cast<size_t>(Hint()));
        frames_.push_back(std::move(frame));
        return true;
    }
    bool end_array() {
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        SetHint(static_cast<int32_t>(frame.items.size()));
        --depth_;
        return Put(Runtime::Array::FromValues(Runtime::Object::StaticType(), std::move(frame.items)));
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& e) {
        illFormedUtf8_ = std::string_view(e.what()).find("ill-formed UTF-8") != std::string_view::npos;
        ThrowFormat(e.what());
    }

    bool IllFormedUtf8() const noexcept { return illFormedUtf8_; }

private:
    struct Frame {
        bool isArray = false;
        DbasePtr record;
        Runtime::DictionaryPtr map;
        std::vector<Runtime::Value> items;
        std::string key;
    };

    void Enter() {
        if (++depth_ > JsonReader::MAX_DEPTH)
            ThrowTooDeep();
    }

    // Siblings at one depth (the rows of a table) mostly have the same size, so the last one's size
    // sizes the next container and spares its regrowth.
    int32_t Hint() const {
        return static_cast<size_t>(depth_) < sizeHints_.size() ? sizeHints_[static_cast<size_t>(depth_)] : 0;
    }
    void SetHint(int32_t size) {
        if (sizeHints_.size() <= static_cast<size_t>(depth_))
            sizeHints_.resize(static_cast<size_t>(depth_) + 1, 0);
        sizeHints_[static_cast<size_t>(depth_)] = std::min(size, MAX_HINT);
    }

    bool Put(Runtime::Value v) {
        if (frames_.empty()) {
            result_ = std::move(v);
            return true;
        }
        Frame& top = frames_.back();
        if (top.isArray)
            top.items.push_back(std::move(v));
        else if (top.record)
            top.record->Set(top.key, std::move(v));
        else
            top.map->Set(Runtime::Value(std::move(top.key)), std::move(v));
        return true;
    }

    JsonReader::TopLevel topLevel_;
    std::vector<Frame> frames_;
    static constexpr int32_t MAX_HINT = 1024;

    int depth_ = 0;
    bool illFormedUtf8_ = false;
    std::vector<int32_t> sizeHints_;
    Runtime::Value result_;
};

// Builds the values from a document the fast parser has already checked whole. It gives the same values
// as the event builder; the fast parser refuses everything the event parser would refuse, and some more
// (numbers beyond 64 bits or the double range), which then take the event parser's path.
class DocumentBuilder {
public:
    explicit DocumentBuilder(JsonReader::TopLevel topLevel) : topLevel_(topLevel) {}

    Runtime::Value Build(simdjson::dom::element element) { return Convert(element, 0); }

private:
    Runtime::Value Convert(simdjson::dom::element element, int depth) {
        using Type = simdjson::dom::element_type;
        switch (element.type()) {
        case Type::ARRAY: {
            if (depth + 1 > JsonReader::MAX_DEPTH)
                ThrowTooDeep();
            const simdjson::dom::array array = element.get_array().value_unsafe();
            std::vector<Runtime::Value> items;
            items.reserve(array.size());
            for (simdjson::dom::element item : array)
                items.push_back(Convert(item, depth + 1));
            return Runtime::Array::FromValues(Runtime::Object::StaticType(), std::move(items));
        }
        case Type::OBJECT: {
            if (depth + 1 > JsonReader::MAX_DEPTH)
                ThrowTooDeep();
            const simdjson::dom::object object = element.get_object().value_unsafe();
            if (depth == 0 && topLevel_ == JsonReader::TopLevel::Record) {
                auto record = std::make_shared<Dbase>();
                for (simdjson::dom::key_value_pair field : object)
                    record->Set(std::string(field.key), Convert(field.value, depth + 1));
                return Runtime::Value(std::move(record));
            }
            auto map = Dbase::CreateMap(static_cast<int32_t>(std::min<size_t>(object.size(), MAX_CAPACITY)));
            for (simdjson::dom::key_value_pair field : object)
                map->Set(Runtime::Value(std::string(field.key)), Convert(field.value, depth + 1));
            return Runtime::Value(std::move(map));
        }
        case Type::INT64: {
            const int64_t v = element.get_int64().value_unsafe();
            const bool negative = v < 0;
            return Integer(negative,
                           negative ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
        }
        case Type::UINT64:
            return Integer(false, element.get_uint64().value_unsafe());
        case Type::DOUBLE:
            return element.get_double().value_unsafe();
        case Type::STRING:
            return Runtime::Value(std::string(element.get_string().value_unsafe()));
        case Type::BOOL:
            return element.get_bool().value_unsafe();
        case Type::NULL_VALUE:
            break;
        }
        return Runtime::Value();
    }

    static constexpr size_t MAX_CAPACITY = 1024;
    JsonReader::TopLevel topLevel_;
};

// The fast parser's reading of the text; false when it refuses the text, which the event parser then
// reads again for its own verdict and message.
bool TryFastRead(std::string_view text, JsonReader::TopLevel topLevel, Runtime::Value& result) {
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(text);
    simdjson::dom::element root;
    if (parser.parse(padded).get(root) != simdjson::SUCCESS)
        return false;
    result = DocumentBuilder(topLevel).Build(root);
    return true;
}

} // namespace

Runtime::Value JsonReader::Read(std::string_view text, TopLevel topLevel) {
    // The parser would skip a byte-order mark; a text that starts with one is not a JSON value.
    if (text.starts_with("\xEF\xBB\xBF"))
        ThrowFormat("Unexpected character encountered while parsing value: \xEF\xBB\xBF. Path '', line 0, "
                    "position 0.");
    Runtime::Value fast;
    if (TryFastRead(text, topLevel, fast))
        return fast;
    {
        Builder builder(topLevel);
        try {
            Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true);
            return builder.Result();
        } catch (const Runtime::Exception&) {
            if (!builder.IllFormedUtf8())
                throw;
        }
    }
    // Text is decoded as UTF-8 before it is read, malformed bytes becoming U+FFFD; only text that has
    // such bytes pays for the second pass.
    std::string repaired = UTF8::Sanitize(text);
    Builder builder(topLevel);
    Json::sax_parse(repaired.begin(), repaired.end(), &builder, nlohmann::detail::input_format_t::json, true);
    return builder.Result();
}

} // namespace Orrin

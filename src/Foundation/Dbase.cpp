/*
 * Wraps a runtime dictionary from strings to objects behind a std::string interface. The
 * constructors create a map of their own and, when given entries, fill it through Set; SetData
 * instead adopts a map made elsewhere. Other methods dereference data_ without a check, so it must
 * never become null.
 */
#include "Foundation/Dbase.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(Dbase, "Dbase", Runtime::Object)

Runtime::DictionaryPtr Dbase::CreateMap(int32_t capacity) {
    return Runtime::Dictionary::Create(Runtime::TypeOf<std::string>(), Runtime::Object::StaticType(),
                                       capacity);
}

Dbase::Dbase() : data_(CreateMap()) {}

Dbase::Dbase(int32_t capacity) : data_(CreateMap(capacity)) {}

// Each key is read as a string, whatever key type db declares. The entries go into a new map, so
// later additions to db do not appear here.
Dbase::Dbase(const Runtime::Dictionary& db) : data_(CreateMap(db.Count())) {
    db.ForEach([this](const Runtime::Value& key, const Runtime::Value& value) {
        Set(key.As<std::string>(), value);
    });
}

// Copies entry by entry, because copying data_ alone would leave both records changing one map.
Dbase::Dbase(const Dbase& db) : Runtime::Object(db), data_(CreateMap(db.Count())) {
    db.ForEach([this](const std::string& key, const Runtime::Value& value) { Set(key, value); });
}

Dbase::Dbase(std::span<const Runtime::Value> paras)
    : data_(CreateMap(static_cast<int32_t>(paras.size() / 2))) {
    // Takes key and value in turn. From "a", 1, 5, 2, "b" only a=1 is stored: 5 is no string, so
    // its pair is skipped, and the last element has no partner. Writing i + 1 < size avoids the
    // unsigned underflow of size - 1 on an empty span.
    for (size_t i = 0; i + 1 < paras.size(); i += 2) {
        if (paras[i].Is<std::string>())
            Set(paras[i].As<std::string>(), paras[i + 1]);
    }
}

Runtime::Value Dbase::Get(const std::string& key) const {
    const Runtime::Value* v = data_->Find(Runtime::Value(key));
    // A missing key gives a default Value, so use ContainsKey to tell it from a stored default
    // one.
    return v ? *v : Runtime::Value();
}

void Dbase::Set(const std::string& key, Runtime::Value value) {
    data_->Set(Runtime::Value(key), std::move(value));
}

bool Dbase::ContainsKey(const std::string& key) const {
    return data_->ContainsKey(Runtime::Value(key));
}

bool Dbase::Remove(const std::string& key) {
    return data_->Remove(Runtime::Value(key));
}

void Dbase::Clear() {
    data_->Clear();
}

// The list is a copy, so the record can be changed while walking it.
std::vector<std::string> Dbase::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(Count()));
    ForEach([&](const std::string& key, const Runtime::Value&) { keys.push_back(key); });
    return keys;
}

std::vector<Runtime::Value> Dbase::Values() const {
    std::vector<Runtime::Value> values;
    values.reserve(static_cast<size_t>(Count()));
    ForEach([&](const std::string&, const Runtime::Value& value) { values.push_back(value); });
    return values;
}

std::vector<Dbase::Pair> Dbase::Pairs() const {
    std::vector<Pair> pairs;
    pairs.reserve(static_cast<size_t>(Count()));
    ForEach([&](const std::string& key, const Runtime::Value& value) { pairs.emplace_back(key, value); });
    return pairs;
}

void Dbase::SetData(Runtime::DictionaryPtr data) {
    Runtime::CheckNotNull(data);
    // Types are compared by address and must match exactly. The checks precede the assignment, so
    // a refused map leaves the current one in place.
    if (&data->KeyType() != &Runtime::TypeOf<std::string>() ||
        &data->ValueType() != &Runtime::Object::StaticType())
        throw Runtime::Exception("A record's map must map strings to objects.",
                                 Runtime::ExceptionKind::InvalidCast);
    data_ = std::move(data);
}

} // namespace Orrin

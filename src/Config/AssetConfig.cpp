/*
 * Converts the asset index between JSON and two static maps, one from bundle name to Bundle and
 * one from asset key to text. Load parses into local maps and installs them only when both are
 * complete. Save goes the other way and rebuilds the JSON members from the Bundle objects.
 */
#include "Config/AssetConfig.h"

#include "Config/ConfigValue.h"
#include "Foundation/External/Json/Json.h"
#include "Runtime/Array.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <memory>

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(AssetConfig::Bundle, "AssetConfig_Bundle", Runtime::Object)

namespace {

// The member of a bundle's object; a missing one is the map's missing-key failure.
const Runtime::Value& Member(const Runtime::Dictionary& map, const std::string& bundle, const char* key) {
    // The map is keyed by runtime values, so the plain text has to be wrapped for the lookup.
    const Runtime::Value* value = map.Find(Runtime::Value::From(std::string(key)));
    if (!value)
        throw Runtime::Exception(Runtime::Format("The given key '{0}' was not present in the dictionary. "
                                                 "bundle={1}",
                                                 key, bundle),
                                 Runtime::ExceptionKind::KeyNotFound);
    return *value;
}

} // namespace

// The map is created with its key and value types, so it is typed even while empty.
Runtime::DictionaryPtr AssetConfig::CreateBundles() {
    return Runtime::Dictionary::Create(Runtime::TypeOf<std::string>(), Bundle::StaticType());
}

Runtime::DictionaryPtr AssetConfig::CreateAssets() {
    return Runtime::Dictionary::Create<std::string, std::string>();
}

void AssetConfig::Load(const std::string& path) {
    Load(Runtime::CheckNotNull(Json::LoadFromFile<Dbase>(path)));
}

void AssetConfig::Load(const Dbase& dbase) {
    Runtime::DictionaryPtr bundles, assets;
    // Any failure in Parse leaves here before the assignments, so the maps loaded earlier stay in
    // place as a matching pair.
    Parse(dbase, bundles, assets);
    bundles_ = std::move(bundles);
    assets_ = std::move(assets);
}

// Fills the two output maps without touching the static ones. On failure the outputs may be partly
// filled, and the caller must discard them.
void AssetConfig::Parse(const Dbase& dbase, Runtime::DictionaryPtr& bundles, Runtime::DictionaryPtr& assets) {
    bundles = CreateBundles();
    assets = CreateAssets();

    const auto& bundleMembers = Runtime::CheckNotNull(dbase.Get<Runtime::DictionaryPtr>("bundles"));
    bundleMembers.ForEach([&](const Runtime::Value& key, const Runtime::Value& value) {
        auto name = key.As<std::string>();
        const auto& members = Runtime::CheckNotNull(value.As<Runtime::DictionaryPtr>());
        // "depends" is looked up before "path", so a bundle "ui" that lacks both is reported as
        // missing 'depends' with bundle=ui.
        const auto& depends = Runtime::CheckNotNull(Member(members, name, "depends").As<Runtime::ArrayPtr>());
        auto bundle = std::make_shared<Bundle>();
        // The name comes from the key, not from a member: "ui": {"path": "p", "depends": ["core"]}
        // gives Name "ui", Path "p" and one entry "core" in Depends.
        bundle->Name = name;
        // The file's order and any repeated names are kept.
        for (const auto& item : depends.Items())
            bundle->Depends.push_back(ConfigValue::Text(item));
        bundle->Path = ConfigValue::Text(Member(members, name, "path"));
        bundles->Set(key, Runtime::Value::From(bundle));
    });

    const auto& assetMembers = Runtime::CheckNotNull(dbase.Get<Runtime::DictionaryPtr>("assets"));
    assetMembers.ForEach([&](const Runtime::Value& key, const Runtime::Value& value) {
        // Going through Text and back checks that each value is a text or null, instead of storing
        // whatever the file held.
        assets->Set(key, ConfigValue::From(ConfigValue::Text(value)));
    });
}

void AssetConfig::Save(const std::string& path) {
    // Both maps must exist before anything is built, so saving before a load raises and leaves the
    // file alone.
    const auto& bundles = Runtime::CheckNotNull(bundles_);
    if (!assets_)
        Runtime::ThrowNullReference();
    auto bundleMembers = Dbase::CreateMap();
    // The map's key is ignored and the entry is written under the bundle's Name, so a bundle
    // stored under "a" whose Name was changed to "b" is saved as "b".
    bundles.ForEach([&](const Runtime::Value&, const Runtime::Value& value) {
        const auto& bundle = Runtime::CheckNotNull(value.As<std::shared_ptr<Bundle>>());
        std::vector<Runtime::Value> depends;
        for (const auto& name : bundle.Depends)
            depends.push_back(ConfigValue::From(name));
        auto members = Dbase::CreateMap();
        members->Set(Runtime::Value::From(std::string("path")), ConfigValue::From(bundle.Path));
        // The list becomes a typed array of texts, the kind of value that Parse expects to read
        // back; a bundle without dependencies still writes an empty one, since Parse requires the
        // member.
        members->Set(Runtime::Value::From(std::string("depends")),
                     Runtime::Value::From(
                         Runtime::Array::FromValues(Runtime::TypeOf<std::string>(), std::move(depends))));
        bundleMembers->Set(ConfigValue::From(bundle.Name), Runtime::Value::From(members));
    });
    auto dbase = std::make_shared<Dbase>();
    dbase->Set("bundles", Runtime::Value::From(bundleMembers));
    // The assets map already has the shape of its JSON object, so it goes in directly, without the
    // conversion that bundles need.
    dbase->Set("assets", Runtime::Value::From(assets_));
    Json::SaveTo(Runtime::Value::From(dbase), path, false);
}

} // namespace Orrin

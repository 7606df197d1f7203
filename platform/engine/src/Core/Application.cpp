/*
 * Keeps the application's paths, identity, flags and requests in one shared state object behind
 * static accessors. Most setters only store a value, and quitting, unloading and opening a URL are
 * likewise just recorded for the matching getters to report. Reset returns this state alone to its
 * defaults, while ResetEngine also resets the player loop, asset bundles, world state and other
 * engine services.
 */
#include "Engine/Core/Application.h"
#include "Engine/Android/AndroidBridge.h"
#include "Engine/Assets/AssetBundle.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Rendering/LightmapSettings.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/TagManager.h"
#include "Engine/Services/Event.h"
#include "Engine/Services/PlayerPrefs.h"
#include "Engine/Services/Random.h"
#include "Engine/Services/SystemInfo.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "World/WorldTypes.h"

#include <algorithm>

ORRIN_DEFINE_TYPE(Engine::NetworkReachability, "NetworkReachability", Runtime::TypeKind::Enumeration)

namespace Engine {

namespace {

// The initializers here are the defaults that Reset brings back, so a new plain field needs one as
// well. Strings and lists start empty.
struct ApplicationState {
    std::string dataPath;
    std::string streamingAssetsPath;
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string consoleLogPath;
    std::string absoluteURL;
    std::string version = "1.0.0";
    std::string buildGUID;
    std::string installerName;
    std::string identifier;
    std::string productName;
    std::string companyName;
    std::string cloudProjectId;
    bool isPlaying = true;
    bool isFocused = true;
    bool runInBackground = false;
    bool isBatchMode = true;
    bool isEditor = false;
    bool isMobilePlatform = false;
    bool isConsolePlatform = false;
    int targetFrameRate = -1;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quitRequested = false;
    int quitExitCode = 0;
    bool unloadRequested = false;
    std::vector<std::string> openedURLs;
    std::vector<std::string> sceneNames;
};

ApplicationState& State() {
    // Built on first use, so it can be called during static initialization of other code.
    static ApplicationState state;
    return state;
}

} // namespace

void Application::Reset() {
    // Assigns over the same object, so references handed out earlier stay bound but now show the
    // defaults. This also withdraws any quit or unload request.
    State() = ApplicationState();
}

void Application::RunFrame(float deltaTime) {
    PlayerLoop::RunFrame(deltaTime);
}

void Application::ResetEngine() {
    PlayerLoop::Reset();
    AssetBundle::UnloadAllAssetBundles(true);
    Resources::Reset();
    // Resolves to Application::Reset. From here on, any later step that reads the application's
    // state sees the defaults, such as empty paths and scene list.
    Reset();
    TagManager::Reset();
    LayerMask::ResetLayerNames();
    ResetWorldState();
    LightmapSettings::Reset();
    SystemInfo::Reset();
    Event::Reset();
    LayoutRebuilder::Reset();
    AndroidBridge::Clear();
    PlayerPrefs::Reload();
    // A fixed seed gives every reset the same starting point for random numbers.
    Random::InitState(0);
}

bool Application::IsPlaying(const Object* object) {
    // The alive test comes first so that IsPersistent is called only on a live object. The
    // isPlaying flag plays no part in this answer.
    return Object::IsAlive(object) && !object->IsPersistent();
}

// This and the other string getters return a reference into the shared state, so a later set or
// Reset changes what the caller sees; copy the string to keep a value.
const std::string& Application::get_dataPath() {
    return State().dataPath;
}
// The string setters take their argument by value and move it in, so passing a temporary costs no
// copy.
void Application::set_dataPath(std::string path) {
    State().dataPath = std::move(path);
}
const std::string& Application::get_streamingAssetsPath() {
    return State().streamingAssetsPath;
}
void Application::set_streamingAssetsPath(std::string path) {
    State().streamingAssetsPath = std::move(path);
}
const std::string& Application::get_persistentDataPath() {
    return State().persistentDataPath;
}
void Application::set_persistentDataPath(std::string path) {
    State().persistentDataPath = std::move(path);
}
const std::string& Application::get_temporaryCachePath() {
    return State().temporaryCachePath;
}
void Application::set_temporaryCachePath(std::string path) {
    State().temporaryCachePath = std::move(path);
}
const std::string& Application::get_consoleLogPath() {
    return State().consoleLogPath;
}
void Application::set_consoleLogPath(std::string path) {
    State().consoleLogPath = std::move(path);
}
const std::string& Application::get_absoluteURL() {
    return State().absoluteURL;
}
void Application::set_absoluteURL(std::string url) {
    State().absoluteURL = std::move(url);
}

const std::string& Application::get_orrinVersion() {
    // Kept outside the shared state, so it has no setter and Reset does not touch it.
    static const std::string version = "orrin-engine 0.1";
    return version;
}
const std::string& Application::get_version() {
    return State().version;
}
void Application::set_version(std::string version) {
    State().version = std::move(version);
}
const std::string& Application::get_buildGUID() {
    return State().buildGUID;
}
void Application::set_buildGUID(std::string guid) {
    State().buildGUID = std::move(guid);
}
const std::string& Application::get_installerName() {
    return State().installerName;
}
void Application::set_installerName(std::string name) {
    State().installerName = std::move(name);
}
const std::string& Application::get_identifier() {
    return State().identifier;
}
void Application::set_identifier(std::string identifier) {
    State().identifier = std::move(identifier);
}
const std::string& Application::get_productName() {
    return State().productName;
}
void Application::set_productName(std::string name) {
    State().productName = std::move(name);
}
const std::string& Application::get_companyName() {
    return State().companyName;
}
void Application::set_companyName(std::string name) {
    State().companyName = std::move(name);
}
const std::string& Application::get_cloudProjectId() {
    return State().cloudProjectId;
}
void Application::set_cloudProjectId(std::string id) {
    State().cloudProjectId = std::move(id);
}

bool Application::get_isPlaying() {
    return State().isPlaying;
}
void Application::set_isPlaying(bool playing) {
    // Only the flag changes; nothing is started or stopped here.
    State().isPlaying = playing;
}
bool Application::get_isFocused() {
    return State().isFocused;
}
void Application::set_isFocused(bool focused) {
    State().isFocused = focused;
}
bool Application::get_runInBackground() {
    return State().runInBackground;
}
void Application::set_runInBackground(bool run) {
    State().runInBackground = run;
}
bool Application::get_isBatchMode() {
    return State().isBatchMode;
}
void Application::set_isBatchMode(bool batch) {
    State().isBatchMode = batch;
}
bool Application::get_isEditor() {
    return State().isEditor;
}
void Application::set_isEditor(bool editor) {
    State().isEditor = editor;
}
bool Application::get_isMobilePlatform() {
    return State().isMobilePlatform;
}
void Application::set_isMobilePlatform(bool mobile) {
    State().isMobilePlatform = mobile;
}
bool Application::get_isConsolePlatform() {
    return State().isConsolePlatform;
}
void Application::set_isConsolePlatform(bool console) {
    State().isConsolePlatform = console;
}
int Application::get_targetFrameRate() {
    return State().targetFrameRate;
}
void Application::set_targetFrameRate(int rate) {
    // Stored as given, without a range check, and starting at -1.
    State().targetFrameRate = rate;
}

NetworkReachability Application::get_internetReachability() {
    // Reports the value last stored, which begins as a local area network; the network itself is
    // not probed.
    return State().internetReachability;
}
void Application::set_internetReachability(NetworkReachability reachability) {
    State().internetReachability = reachability;
}

void Application::Quit(int exitCode) {
    auto& state = State();
    // The first request wins: Quit(3) followed by Quit(0) leaves exit code 3. The call returns
    // normally, so code after it still runs, and the request stands until Reset.
    if (!state.quitRequested) {
        state.quitRequested = true;
        state.quitExitCode = exitCode;
    }
}
bool Application::get_quitRequested() {
    return State().quitRequested;
}
int Application::get_quitExitCode() {
    return State().quitExitCode;
}
void Application::Unload() {
    // Raises a flag that, in this class, only a reset lowers again.
    State().unloadRequested = true;
}
bool Application::get_unloadRequested() {
    return State().unloadRequested;
}
void Application::OpenURL(std::string_view url) {
    // Addresses are kept in call order, duplicates included.
    State().openedURLs.emplace_back(url);
}
const std::vector<std::string>& Application::get_openedURLs() {
    // Refers to the live list, so a later OpenURL may invalidate iterators and element references
    // taken from it.
    return State().openedURLs;
}

void Application::set_sceneNames(std::vector<std::string> names) {
    // Replaces the whole list. A name's position is its level index, so the order matters to the
    // index lookup below.
    State().sceneNames = std::move(names);
}
bool Application::CanStreamedLevelBeLoaded(int levelIndex) {
    // With three names, indices 0 to 2 are accepted, while -1 and 3 are refused. With no names
    // set, every index is refused.
    return levelIndex >= 0 && static_cast<size_t>(levelIndex) < State().sceneNames.size();
}
bool Application::CanStreamedLevelBeLoaded(std::string_view levelName) {
    const auto& names = State().sceneNames;
    // The match is exact, including case, against the names as they were set.
    return std::find(names.begin(), names.end(), levelName) != names.end();
}

} // namespace Engine

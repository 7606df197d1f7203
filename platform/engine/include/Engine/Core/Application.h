#pragma once

#include "Engine/Core/NetworkReachability.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

// The application's static state: its paths and identity, set by whoever starts the engine, and the
// requests scripts make of the platform. Quitting and opening a URL are only recorded here; the runner
// acts on them between frames, so the engine never ends the process or hands text to a shell.
// Main thread only.
class Application {
public:
    // Restores every value to its default and forgets the recorded requests.
    static void Reset();

    // One frame of the engine's loop (PlayerLoop::RunFrame).
    static void RunFrame(float deltaTime);
    // Everything back to a fresh start, for the next test or run: the scene, clocks, tasks and loop hooks,
    // input, screen, this state, tags, layer names, device information, built-in resources, loaded
    // bundles, Android stand-ins, the random seed, and stored settings in memory (their file stays).
    static void ResetEngine();

    static const std::string& get_dataPath();
    static void set_dataPath(std::string path);
    static const std::string& get_streamingAssetsPath();
    static void set_streamingAssetsPath(std::string path);
    static const std::string& get_persistentDataPath();
    static void set_persistentDataPath(std::string path);
    static const std::string& get_temporaryCachePath();
    static void set_temporaryCachePath(std::string path);
    static const std::string& get_consoleLogPath();
    static void set_consoleLogPath(std::string path);
    static const std::string& get_absoluteURL();
    static void set_absoluteURL(std::string url);

    static const std::string& get_orrinVersion();
    static const std::string& get_version();
    static void set_version(std::string version);
    static const std::string& get_buildGUID();
    static void set_buildGUID(std::string guid);
    static const std::string& get_installerName();
    static void set_installerName(std::string name);
    static const std::string& get_identifier();
    static void set_identifier(std::string identifier);
    static const std::string& get_productName();
    static void set_productName(std::string name);
    static const std::string& get_companyName();
    static void set_companyName(std::string name);
    static const std::string& get_cloudProjectId();
    static void set_cloudProjectId(std::string id);

    static bool get_isPlaying();
    static void set_isPlaying(bool playing);
    static bool get_isFocused();
    static void set_isFocused(bool focused);
    static bool get_runInBackground();
    static void set_runInBackground(bool run);
    static bool get_isBatchMode();
    static void set_isBatchMode(bool batch);
    static bool get_isEditor();
    static void set_isEditor(bool editor);
    static bool get_isMobilePlatform();
    static void set_isMobilePlatform(bool mobile);
    static bool get_isConsolePlatform();
    static void set_isConsolePlatform(bool console);
    static int get_targetFrameRate();
    static void set_targetFrameRate(int rate);

    static NetworkReachability get_internetReachability();
    static void set_internetReachability(NetworkReachability reachability);

    // Records a quit request; the first one's exit code is kept.
    static void Quit(int exitCode = 0);
    static bool get_quitRequested();
    static int get_quitExitCode();
    static void Unload();
    static bool get_unloadRequested();
    // Records the URL in order; nothing is opened.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& get_openedURLs();

    // Whether the object is part of the running game: alive and not an asset.
    static bool IsPlaying(const Object* object);

    // The scenes of the build, by build index; the headless engine has none unless a runner names them.
    static void set_sceneNames(std::vector<std::string> names);
    static bool CanStreamedLevelBeLoaded(int levelIndex);
    static bool CanStreamedLevelBeLoaded(std::string_view levelName);
};

} // namespace Engine

#pragma once

#include "Runtime/Object.h"
#include <string>
#include <string_view>

namespace Engine {

// Stored settings: integers, floats and strings by key, kept in memory and persisted as
// "playerprefs.json" under the persistent data path. The file is read on first use; Save writes a
// temporary file, flushes it and renames it over the old one, so an interrupted save leaves the previous
// settings intact. Reading a key stored with another type gives the default. Main thread only.
class PlayerPrefs : public Runtime::Object {
    ORRIN_OBJECT_TYPE(PlayerPrefs)

public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Raises an IO failure when the settings cannot be written (or no persistent path is set); the
    // settings in memory stay as they were.
    static void Save();

    // Saves when a persistent path is set and something changed; the loop's quit step uses it.
    static void SaveIfPossible();
    // Forgets the settings in memory; the next use reads the file again, as after a restart.
    static void Reload();
    // The settings file under the current persistent path.
    static std::string FilePath();
};

} // namespace Engine

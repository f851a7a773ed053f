// Stored settings: booleans by key, kept in one small text file
// ("key=true|false" per line) in the user's configuration folder
// ($XDG_CONFIG_HOME or ~/.config, under "chinese-cooking/settings.txt"),
// written atomically (temporary file, then rename) on flush(). With neither
// HOME nor XDG_CONFIG_HOME there is no file: the first flush says so in one
// line and the values live for this run only.
// A missing or corrupt file reads as empty; a bad line is skipped.
#pragma once
#include <functional>
#include <map>
#include <string>

namespace wok {

class Settings {
public:
    static Settings& instance();

    bool getBool(const std::string& key, bool def = false) const;
    void setBool(const std::string& key, bool value);
    // False when the file could not be written (one line on standard error); values stay in memory.
    bool flush();

    void setFilePath(const std::string& path);  // also reloads
    const std::string& getFilePath() const { return path_; }
    void reload();
    static std::string defaultFilePath();  // "" without HOME and XDG_CONFIG_HOME
    // Parses file text into the map (exposed for tests and fuzzing).
    static std::map<std::string, bool> parse(const std::string& text);
    // Told of every stored value as setBool takes it (the desktop trace); null: none.
    static void setWriteObserver(std::function<void(const std::string& key, bool value)> observer);

private:
    Settings();
    std::string path_;
    std::map<std::string, bool> values_;
    bool saidNoPath_ = false;
};

}  // namespace wok

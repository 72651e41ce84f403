#include "engine/prefs/Preferences.h"

#include <fstream>

#include "engine/log/Log.h"

namespace engine {

void Preferences::open(const std::filesystem::path& file) {
    file_ = file;
    values_.clear();
    std::ifstream in(file);
    std::string key;
    int value = 0;
    while (in >> key >> value) values_[key] = value;
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Preferences::setInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    dirty_ = true;
}

bool Preferences::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

bool Preferences::flush() {
    if (file_.empty()) return false;
    std::ofstream out(file_, std::ios::trunc);
    for (const auto& [k, v] : values_) out << k << ' ' << v << '\n';
    dirty_ = false;
    if (!out) {
        log_->error("cannot write preferences " + file_.string());
        return false;
    }
    return true;
}

} // namespace engine

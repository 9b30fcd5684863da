#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What the outside services were asked to do (haptics, analytics, social, audio), kept in
// order for tests and state dumps.
class Journal {
public:
    // Long sessions keep the latest entries only, so memory stays bounded.
    static constexpr size_t kMaxEntries = 4096;

    // Off when nothing will read the entries (a run without dumps): callers then build none,
    // since each entry costs allocations on the frames that matter most.
    bool Recording() const { return recording_; }
    void SetRecording(bool on) { recording_ = on; }

    void Record(const std::string& channel, nlohmann::json entry) {
        if (!recording_) return;
        auto& list = channels_[channel];
        if (list.size() >= kMaxEntries) list.erase(list.begin(), list.begin() + kMaxEntries / 4);
        list.push_back(std::move(entry));
    }
    const std::vector<nlohmann::json>& Channel(const std::string& channel) const {
        static const std::vector<nlohmann::json> none;
        auto it = channels_.find(channel);
        return it == channels_.end() ? none : it->second;
    }
    void Clear() { channels_.clear(); }

private:
    std::map<std::string, std::vector<nlohmann::json>> channels_;
    bool recording_ = true;
};

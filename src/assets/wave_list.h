// The kit's wave list (TDXWaveList): named sound effects loaded from a sound archive.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/archive_reader.h"

namespace assets {

class WaveItem {
public:
    explicit WaveItem(SoundRecord record) : record_(std::move(record)) {}

    const std::string& Name() const { return record_.name; }
    bool Looped() const { return record_.looped; }
    // How many copies may play at once; 0 means no limit.
    int MaxPlayingCount() const { return record_.max_playing_count; }
    bool HasWave() const { return record_.has_wave; }
    const DecodedWave& Wave() const { return record_.wave; }
    // The RIFF WAVE file as the archive stores it.
    const std::vector<std::uint8_t>& WaveFile() const { return record_.wave_file; }

private:
    SoundRecord record_;
};

// What the audio layer implements to make its sound buffers from the list's items.
class WaveDevice {
public:
    virtual ~WaveDevice() = default;
    // Makes the buffer of item `index`; called for every item once the list is prepared for the device, and for
    // every item of each later load, in list order.
    virtual void PrepareWave(int index, const WaveItem& item) = 0;
    // Drops every buffer made so far: the items are about to be replaced, or the device is going away.
    virtual void ReleaseWaves() = 0;
};

class WaveList {
public:
    // Reads the sound archive at `path`, replacing every item (and, when prepared, the device's buffers). On
    // failure throws ArchiveError (a missing file names its path) and leaves the list empty.
    void LoadFromFile(const std::string& path);
    void LoadFromMemory(std::span<const std::uint8_t> bytes, std::string_view file_name);

    int Count() const { return static_cast<int>(items_.size()); }
    // Item by index from 0; out of range throws std::out_of_range "List index out of bounds (n)".
    const WaveItem& Items(int index) const;
    // The first item of that name without regard to case; -1 when there is none.
    int IndexOf(std::string_view name) const;
    // A missing name throws ArchiveError "Wave 'name' not found".
    const WaveItem& Find(std::string_view name) const;

    // The sound device is up: make its buffers now and after every load. The device must outlive the list or
    // be detached with Unprepare first.
    void Prepare(WaveDevice& device);
    void Unprepare();
    bool Prepared() const { return device_ != nullptr; }

private:
    void Clear();

    std::vector<WaveItem> items_;
    WaveDevice* device_ = nullptr;
};

}  // namespace assets

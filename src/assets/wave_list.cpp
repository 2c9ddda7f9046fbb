/*
 * Holds the sound archive's records as WaveItems and mirrors them into an optional WaveDevice.
 * Every load clears first, which releases the device's buffers, then builds the items and, when a
 * device is attached, prepares each one in list order. Prepare attaches a device and builds
 * buffers for the items already loaded; Unprepare releases them and detaches.
 */
#include "assets/wave_list.h"

#include <stdexcept>

#include "assets/archive_error.h"
#include "kit/text_compare.h"

namespace assets {

void WaveList::LoadFromFile(const std::string& path) {
    // Cleared before the read, so a missing or unreadable file also leaves the list empty.
    Clear();
    const auto bytes = ReadWholeFile(path);
    // Only the part after the last '/' names the archive in error texts, e.g. "a/b/c" gives "c".
    const auto slash = path.find_last_of('/');
    LoadFromMemory(bytes, slash == std::string::npos ? path : path.substr(slash + 1));
}

void WaveList::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string_view file_name) {
    Clear();
    // A throw here leaves the list empty from the Clear above.
    auto records = ReadSoundArchive(bytes, file_name);
    items_.reserve(records.size());
    for (auto& record : records) items_.emplace_back(std::move(record));
    if (device_ != nullptr)
        for (std::size_t i = 0; i < items_.size(); ++i) device_->PrepareWave(static_cast<int>(i), items_[i]);
}

void WaveList::Clear() {
    // An empty list does not call the device, so clearing twice releases once.
    if (device_ != nullptr && !items_.empty()) device_->ReleaseWaves();
    items_.clear();
}

const WaveItem& WaveList::Items(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return items_[static_cast<std::size_t>(index)];
}

int WaveList::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (kit::SameTextIgnoringCase(items_[i].Name(), name)) return static_cast<int>(i);
    return -1;
}

const WaveItem& WaveList::Find(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0) {
        const std::string text = "Wave '" + std::string(name) + "' not found";
        // Unlike the decoding errors, this text is also passed as game text.
        throw ArchiveError(text, text);
    }
    return items_[static_cast<std::size_t>(index)];
}

void WaveList::Prepare(WaveDevice& device) {
    // Releases the buffers of any device attached before, so preparing again, even with the same
    // device, rebuilds every buffer exactly once.
    Unprepare();
    device_ = &device;
    for (std::size_t i = 0; i < items_.size(); ++i) device_->PrepareWave(static_cast<int>(i), items_[i]);
}

void WaveList::Unprepare() {
    if (device_ != nullptr) device_->ReleaseWaves();
    device_ = nullptr;
}

}  // namespace assets

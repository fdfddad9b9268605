#pragma once

#include "engine/platform/DeviceStorage.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The desktop's storage: one file per key in a folder, named after the key.
// The folder is made (with its parents) at the first write.
//
// A write goes to "<key>.tmp" beside the file, is flushed to the disk, and
// only then renamed over "<key>": a run that stops in between leaves the
// old file whole, and the stray .tmp is ignored by reads and replaced by
// the next write. A read never takes more than MaxValueBytes into memory: a
// larger file is Unreadable. SetAside renames "<key>" to "<key>.bad".
class FolderStorage : public DeviceStorage {
public:
    explicit FolderStorage(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder; }

    // Where a desktop program keeps its values: $XDG_CONFIG_HOME/<name>, or
    // ~/.config/<name> ($HOME/.config) when XDG_CONFIG_HOME is unset, empty
    // or not an absolute path. Empty when neither gives a folder.
    static std::filesystem::path UserConfigFolder(std::string_view name);

protected:
    StoredValue ReadValue(std::string_view key) override;
    std::string WriteValue(std::string_view key, std::string_view text) override;
    std::string SetValueAside(std::string_view key) override;

private:
    std::filesystem::path PathOf(std::string_view key, std::string_view suffix = {}) const;

    std::filesystem::path folder;
};

} // namespace Engine

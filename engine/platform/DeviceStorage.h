#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// What a read found under a key.
enum class StoredStatus {
    Found,       // text holds the value
    Missing,     // nothing was ever stored under the key (or it was set aside)
    Unreadable,  // something is there but cannot be used: larger than
                 // MaxValueBytes, not a plain file, or an I/O error
    Unavailable, // the storage cannot be asked now (the page's storage is
                 // switched off or throws, a refused key, a storage that keeps nothing)
};

struct StoredValue {
    StoredStatus status = StoredStatus::Missing;
    std::string text;    // the value when Found
    std::string problem; // why, when Unreadable or Unavailable
};

// A small store of text values by key on the device: settings and records
// that must outlive the run. One interface, one backend per platform:
// FolderStorage on the desktop (a file per key), WebStorage in the browser
// (the page's localStorage), NullStorage headless (keeps nothing) and
// MemoryStorage for tests. The process has one current storage (Current);
// RunApp sets the platform's, and without one the NullStorage stands in.
//
// Keys are fixed names chosen by the program: 1 to MaxKeyLength characters
// of a-z, 0-9 and '-', so that no key can name anything outside its store;
// any other key is refused. Values are text (UTF-8, no NUL byte) of at most
// MaxValueBytes: the browser keeps strings, so a value is read back exactly
// on every platform. Nothing here throws: failures are return values, each
// logged once with the key and the reason (a refused key, a storage that
// cannot be asked, a value not stored), except an Unreadable read, which
// the caller reports as it sees fit (its problem says why). Main thread only.
class DeviceStorage {
public:
    static constexpr std::size_t MaxKeyLength = 64;
    static constexpr std::size_t MaxValueBytes = 64 * 1024;

    virtual ~DeviceStorage() = default;

    static DeviceStorage& Current();
    // Makes storage the current one (nullptr: the NullStorage) and returns
    // the one it replaces; the caller keeps ownership and restores it.
    static DeviceStorage* SetCurrent(DeviceStorage* storage);

    static bool IsValidKey(std::string_view key);

    StoredValue Read(std::string_view key);
    // Whether the value is now stored under key, replacing the old one. On
    // the desktop the old value stays readable until the new one is wholly
    // written. false (and one logged line) when it was not stored; false
    // silently from a storage that keeps nothing.
    bool Write(std::string_view key, std::string_view text);
    // Keeps what is under key for a person to look at, as "<key>.bad"
    // (replacing an older one), and leaves key missing. Used for a value the
    // program cannot make sense of, so that starting afresh loses nothing.
    // true when there is nothing left under key.
    bool SetAside(std::string_view key);

    // false for a storage that keeps nothing (NullStorage).
    virtual bool Keeps() const { return true; }

protected:
    // Called with a valid key only. A read may leave the size check to
    // Read; a write and a set-aside return why they failed, empty when done.
    virtual StoredValue ReadValue(std::string_view key) = 0;
    virtual std::string WriteValue(std::string_view key, std::string_view text) = 0;
    virtual std::string SetValueAside(std::string_view key) = 0;
};

// Keeps nothing: every key reads as missing, writes store nothing.
class NullStorage : public DeviceStorage {
public:
    bool Keeps() const override { return false; }

protected:
    StoredValue ReadValue(std::string_view) override { return {}; }
    std::string WriteValue(std::string_view, std::string_view) override { return {}; }
    std::string SetValueAside(std::string_view) override { return {}; }
};

} // namespace Engine

#include "engine/platform/FolderStorage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

std::string ErrnoText(int error)
{
    return std::strerror(error);
}

// Closes a file descriptor on every path out.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    ~OpenFile()
    {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Get() const { return descriptor; }
    // Closes now; false when the close reports an error (a write that did
    // not reach the disk can show here).
    bool Close()
    {
        const int closing = descriptor;
        descriptor = -1;
        return ::close(closing) == 0;
    }

private:
    int descriptor;
};

// Every byte of text written to descriptor; errno is set when false.
bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

FolderStorage::FolderStorage(std::filesystem::path folder) : folder(std::move(folder)) {}

std::filesystem::path FolderStorage::UserConfigFolder(std::string_view name)
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return std::filesystem::path(config) / name;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".config" / name;
    }
    return {};
}

std::filesystem::path FolderStorage::PathOf(std::string_view key, std::string_view suffix) const
{
    return folder / (std::string(key) + std::string(suffix));
}

StoredValue FolderStorage::ReadValue(std::string_view key)
{
    const std::filesystem::path path = PathOf(key);
    OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return {};
        }
        return {StoredStatus::Unreadable, {}, path.string() + ": " + ErrnoText(error)};
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        const int error = errno;
        return {StoredStatus::Unreadable, {}, path.string() + ": " + ErrnoText(error)};
    }
    if (!S_ISREG(status.st_mode)) {
        return {StoredStatus::Unreadable, {}, path.string() + " is not a plain file"};
    }
    const std::string tooLarge = path.string() + " is larger than " + std::to_string(MaxValueBytes) + " bytes";
    if (status.st_size > static_cast<off_t>(MaxValueBytes)) {
        return {StoredStatus::Unreadable, {}, tooLarge};
    }
    // One byte more than the limit, so that a file grown since fstat shows.
    std::string text(MaxValueBytes + 1, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = ::read(file.Get(), text.data() + length, text.size() - length);
        if (got < 0) {
            const int error = errno;
            if (error == EINTR) {
                continue;
            }
            return {StoredStatus::Unreadable, {}, path.string() + ": " + ErrnoText(error)};
        }
        if (got == 0) {
            break;
        }
        length += static_cast<std::size_t>(got);
    }
    if (length > MaxValueBytes) {
        return {StoredStatus::Unreadable, {}, tooLarge};
    }
    text.resize(length);
    return {StoredStatus::Found, std::move(text), {}};
}

std::string FolderStorage::WriteValue(std::string_view key, std::string_view text)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return "cannot make the folder " + folder.string() + ": " + error.message();
    }
    const std::filesystem::path path = PathOf(key);
    const std::filesystem::path temporary = PathOf(key, ".tmp");
    OpenFile file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        const int error = errno;
        return temporary.string() + ": " + ErrnoText(error);
    }
    // The bytes reach the disk before the rename makes them the value, so
    // that a crash leaves either the old file or the new one, whole.
    if (!WriteAll(file.Get(), text) || ::fsync(file.Get()) != 0 || !file.Close()) {
        const int error = errno;
        const std::string problem = temporary.string() + ": " + ErrnoText(error);
        ::unlink(temporary.c_str());
        return problem;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        const std::string problem = "cannot rename " + temporary.string() + ": " + ErrnoText(error);
        ::unlink(temporary.c_str());
        return problem;
    }
    // The rename itself is kept once the folder's entry is on the disk.
    OpenFile directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        ::fsync(directory.Get());
    }
    return {};
}

std::string FolderStorage::SetValueAside(std::string_view key)
{
    const std::filesystem::path path = PathOf(key);
    if (std::rename(path.c_str(), PathOf(key, ".bad").c_str()) != 0) {
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR) {
            return "cannot rename " + path.string() + ": " + ErrnoText(error);
        }
    }
    return {};
}

} // namespace Engine

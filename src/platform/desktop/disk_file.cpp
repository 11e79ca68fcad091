/*
 * Reads and writes plain files through POSIX descriptors. Descriptor owns the open number, and its
 * fileSize serves as the test of whether opening worked, so the two factory functions need no
 * separate error check. The file objects then take the descriptor over and loop until a whole
 * request is done, as the system may transfer less than asked. renameDurably puts a finished file
 * in place of another.
 */
#include "platform/desktop/disk_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace tolven {
namespace {

class Descriptor {
public:
    /// Never blocks, so that a pipe in a file's place cannot hang the game.
    Descriptor(const std::filesystem::path& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, DEFFILEMODE)) {}
    // The source is left with -1, so the number is closed once, by its new owner.
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    int number() const { return number_; }

    /// None unless a plain file is open.
    std::optional<std::uint64_t> fileSize() const {
        struct stat status {};
        // A failed open left -1 here, which fstat refuses, so that case ends as none too.
        if (::fstat(number_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        return status.st_size;
    }

private:
    int number_;
};

class DiskInputFile : public InputFile {
public:
    DiskInputFile(Descriptor file, std::uint64_t size) : file_(std::move(file)), size_(size) {}

    std::uint64_t size() const override { return size_; }

    // All or nothing for the caller: a range that runs past the end of the file meets a count of 0
    // and fails, though the front of the buffer may already be filled.
    bool read(std::uint64_t offset, std::span<char> bytes) override {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(
                ::pread(file_.number(), bytes.data(), bytes.size(), static_cast<off_t>(offset)));
            if (count <= 0) return false;
            offset += count;
            bytes = bytes.subspan(count);
        }
        return true;
    }

private:
    Descriptor file_;
    std::uint64_t size_;
};

class DiskOutputFile : public OutputFile {
public:
    explicit DiskOutputFile(Descriptor file) : file_(std::move(file)) {}

    bool write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t count =
                TEMP_FAILURE_RETRY(::write(file_.number(), bytes.data(), bytes.size()));
            // False can leave the first part of the bytes written.
            if (count <= 0) return false;
            bytes.remove_prefix(count);
        }
        return true;
    }

    // A write may rest in the system's cache; fsync waits for the device.
    bool flush() override { return TEMP_FAILURE_RETRY(::fsync(file_.number())) == 0; }

private:
    Descriptor file_;
};

}  // namespace

std::unique_ptr<InputFile> openDiskFile(const std::filesystem::path& path) {
    Descriptor file(path, O_RDONLY);
    const auto size = file.fileSize();
    return size ? std::make_unique<DiskInputFile>(std::move(file), *size) : nullptr;
}

std::unique_ptr<OutputFile> createDiskFile(const std::filesystem::path& path) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // An existing file is already emptied by O_TRUNC at this point.
    return file.fileSize() ? std::make_unique<DiskOutputFile>(std::move(file)) : nullptr;
}

bool renameDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    // The old file is gone by now, so a folder that cannot be written out is no reason to tell the
    // player that the save failed.
    const Descriptor folder(to.parent_path(), O_RDONLY | O_DIRECTORY);
    // If the folder did not open, this fails on -1 and is ignored as well.
    TEMP_FAILURE_RETRY(::fsync(folder.number()));
    return true;
}

}  // namespace tolven

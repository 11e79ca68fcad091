/*
 * Serves the game's file calls from a folder in memory and fails them on demand. Game paths are
 * first turned into paths of that folder, with the drive's root in front. Opened and created files
 * keep a reference to the TestFiles, which must outlive them, and count their reads, writes and
 * flushes in the same sequence as the calls made on it directly. The count is taken before a
 * missing disc or a full disk is considered, so refused calls use up a number too.
 */
#include "support/test_files.h"

#include "platform/code_page.h"
#include "support/memory_file.h"
#include "support/record.h"

namespace tolven {

namespace {

// The root "disc1" with the names "movies" and "opening" gives "disc1/movies/opening". An empty
// root adds no leading slash.
std::optional<std::string> folderPath(const Drive& drive, std::string_view gamePath) {
    const auto names = splitGamePath(gamePath);
    if (!names) return std::nullopt;
    std::string path = drive.root;
    for (const std::string_view name : *names) {
        if (!path.empty()) path += '/';
        path += toUtf8(name);
    }
    return path;
}

}  // namespace

class TestFiles::Input : public MemoryFile {
public:
    Input(TestFiles& files, Drive drive, SharedFolder::Bytes bytes)
        : MemoryFile(std::move(bytes)), files_(files), drive_(std::move(drive)) {}

    bool read(std::uint64_t offset, std::span<char> bytes) override {
        return files_.operationWorks() && !files_.discsOut_.contains(drive_.root) &&
               MemoryFile::read(offset, bytes);
    }

private:
    TestFiles& files_;
    Drive drive_;
};

class TestFiles::Output : public OutputFile {
public:
    Output(TestFiles& files, std::string path) : files_(files), path_(std::move(path)) {
        // The file exists, empty, from its creation on, even if nothing is ever written.
        files_.put(path_, {});
    }

    bool write(std::string_view bytes) override {
        const bool works = files_.operationWorks() && !files_.diskFull_;
        // A failed write still leaves its first half behind: of "abcdef" the file gets "abc".
        written_ += works ? bytes : bytes.substr(0, bytes.size() / 2);
        files_.put(path_, written_);
        return works;
    }

    bool flush() override {
        if (files_.operationWorks()) return true;
        // Only the stored file is cut to half; written_ stays whole.
        files_.put(path_, written_.substr(0, written_.size() / 2));
        return false;
    }

private:
    TestFiles& files_;
    std::string path_;
    std::string written_;
};

std::optional<std::string> TestFiles::contents(std::string_view path) const {
    const auto bytes = folder_.find(path);
    return bytes ? std::optional(*bytes) : std::nullopt;
}

std::vector<Drive> TestFiles::discDrives() {
    std::vector<Drive> drives;
    for (const Drive& drive : {disc(1), disc(2)}) {
        if (folder_.hasFolder(drive.root) && !discsOut_.contains(drive.root)) {
            drives.push_back(drive);
        }
    }
    return drives;
}

std::unique_ptr<InputFile> TestFiles::open(const Drive& drive, std::string_view path) {
    const auto found = folderPath(drive, path);
    if (!operationWorks() || !found) return nullptr;
    auto bytes = discsOut_.contains(drive.root) ? nullptr : folder_.find(*found);
    // A path on a disc that is out counts as missing. An operation made to fail returns earlier
    // and is in neither record.
    addToRecord(bytes ? opened : missing, *found);
    return bytes ? std::make_unique<Input>(*this, drive, std::move(bytes)) : nullptr;
}

bool TestFiles::isWritable(std::string_view path) {
    return operationWorks() && writablePath(path);
}

std::unique_ptr<OutputFile> TestFiles::create(std::string_view path) {
    const auto target = writablePath(path);
    return operationWorks() && target ? std::make_unique<Output>(*this, *target) : nullptr;
}

bool TestFiles::replace(std::string_view from, std::string_view to) {
    const auto source = folderPath(Drive::gameFolder(), from);
    const auto target = writablePath(to);
    const auto bytes = source ? folder_.find(*source) : nullptr;
    if (!operationWorks() || !bytes || !target) return false;
    // Erasing comes first so that a file replaced by itself survives.
    erase(*source);
    put(*target, *bytes);
    return true;
}

void TestFiles::remove(std::string_view path) {
    const auto target = writablePath(path);
    if (operationWorks() && target) erase(*target);
}

std::optional<std::string> TestFiles::writablePath(std::string_view gamePath) const {
    auto path = folderPath(Drive::gameFolder(), gamePath);
    if (path && readOnly_.contains(SharedFolder::keyOf(*path))) path.reset();
    return path;
}

}  // namespace tolven

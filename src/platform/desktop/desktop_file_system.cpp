/*
 * Turns the game's paths into paths on a case-sensitive disk and does the file work on them. File
 * operations go through locate, which resolves one name after another with entryIn, so every
 * folder may be spelt in its own case and encoding. Disc drives are plain folders, taken from the
 * configured list or else from the usual places and the mount table. The mount table is cached for
 * a short time; names are looked up afresh in each call.
 */
#include "platform/desktop/desktop_file_system.h"

#include <dirent.h>
#include <mntent.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "platform/code_page.h"
#include "platform/desktop/disk_file.h"
#include "platform/desktop/owned.h"

namespace tolven {
namespace {

using Path = std::filesystem::path;

constexpr const char* kDiscFolders[] = {"disc1", "disc2"};
/// The disc search asks a thousand times a second, and nobody changes a disc that fast.
constexpr std::chrono::milliseconds kMountsStayFresh{250};

char lowerAscii(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool sameUtf8Name(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowerAscii, lowerAscii);
}

/// The second byte of a Korean syllable may look like a letter, but has no case.
bool sameCp949Name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0, length = 0; i < a.size(); i += length) {
        length = cp949CharacterLength(a.substr(i));
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
        // After a lead byte of B0, 41 and 61 end different syllables, though alone they would be
        // "A" and "a", so the second byte must match exactly.
        if (length == 2 && a[i + 1] != b[i + 1]) return false;
    }
    return true;
}

/// UTF-8, unless that would lose bytes and so make two names one.
std::string diskNameOf(std::string_view name) {
    const std::string utf8 = toUtf8(name);
    // The round trip exposes a loss: a lone byte FF becomes U+FFFD, which returns as "?", so the
    // raw bytes are kept as the name.
    return toCp949(utf8) == name ? utf8 : std::string(name);
}

/// The folder's entry of that name however it is spelt there, or else the name for a new one.
Path entryIn(const Path& folder, std::string_view name) {
    const std::string diskName = diskNameOf(name);
    // An exact match wins over other spellings and saves listing the folder.
    if (::access((folder / diskName).c_str(), F_OK) == 0) return folder / diskName;

    // Of several spellings always the same one, in whatever order the disk lists them.
    std::optional<std::string> found;
    if (const Owned<DIR, ::closedir> listing{::opendir(folder.c_str())}) {
        while (const dirent* entry = ::readdir(listing.get())) {
            const std::string_view spelling = entry->d_name;
            const bool matches = sameUtf8Name(spelling, diskName) || sameCp949Name(spelling, name);
            // The smallest in byte order wins, so "DATA" is taken before "Data". The name is
            // copied because the next readdir may overwrite the entry.
            if (matches && (!found || spelling < *found)) found = spelling;
        }
    }
    // A folder that cannot be listed ends here too, with the name for a new entry.
    return folder / found.value_or(diskName);
}

std::vector<Path> mountedDiscsIn(const Path& mountTable) {
    std::vector<Path> discs;
    if (const Owned<FILE, ::endmntent> table{::setmntent(mountTable.c_str(), "re")}) {
        while (const mntent* mount = ::getmntent(table.get())) {
            const std::string_view type = mount->mnt_type;
            // The mount entry lives only until the next getmntent, so the folder is copied into
            // the list.
            if (type == "iso9660" || type == "udf") discs.emplace_back(mount->mnt_dir);
        }
    }
    return discs;
}

}  // namespace

std::vector<Drive> DesktopFileSystem::discDrives() {
    std::vector<Drive> drives;
    // A list that is set replaces the usual folders entirely, even if it names none.
    for (const Path& folder : places_.discList ? listedFolders() : usualFolders()) {
        std::error_code unreadable;
        // With an error code, a missing or unreadable folder is left out instead of throwing.
        if (std::filesystem::is_directory(folder, unreadable)) drives.push_back({folder});
    }
    return drives;
}

std::unique_ptr<InputFile> DesktopFileSystem::open(const Drive& drive, std::string_view path) {
    const auto file = locate(path, drive);
    return file ? openDiskFile(*file) : nullptr;
}

bool DesktopFileSystem::isWritable(std::string_view path) {
    const auto file = locate(path);
    if (!file) return false;
    const bool exists = ::access(file->c_str(), F_OK) == 0;
    // A file that does not exist yet can be made only if its folder exists and is writable, so the
    // folder is asked instead.
    return ::access((exists ? *file : file->parent_path()).c_str(), W_OK) == 0;
}

std::unique_ptr<OutputFile> DesktopFileSystem::create(std::string_view path) {
    const auto file = locate(path);
    return file ? createDiskFile(*file) : nullptr;
}

bool DesktopFileSystem::replace(std::string_view from, std::string_view to) {
    const auto source = locate(from);
    const auto destination = locate(to);
    return source && destination && renameDurably(*source, *destination);
}

void DesktopFileSystem::remove(std::string_view path) {
    if (const auto file = locate(path)) ::unlink(file->c_str());
}

std::optional<Path> DesktopFileSystem::locate(std::string_view path, const Drive& drive) const {
    const auto names = splitGamePath(path);
    if (!names) return std::nullopt;
    Path place = drive == Drive::gameFolder() ? places_.gameFolder : Path(drive.root);
    // Each name is sought in the folder found before it: DATA, then MAP.DAT, leads to Data/map.dat
    // if the disk spells them so.
    for (const std::string_view name : *names) place = entryIn(place, name);
    return place;
}

std::vector<Path> DesktopFileSystem::listedFolders() const {
    std::vector<Path> folders;
    std::istringstream list(*places_.discList);
    for (std::string folder; std::getline(list, folder, ':');) {
        // Joining with an absolute path drops the game folder: "/mnt/a:b" gives /mnt/a and b
        // inside the game folder. Empty parts are skipped.
        if (!folder.empty()) folders.push_back(places_.gameFolder / folder);
    }
    return folders;
}

std::vector<Path> DesktopFileSystem::usualFolders() {
    // The stale time starts at the clock's epoch, so the first call reads the table. A table read
    // at 1000 ms serves until 1250 ms.
    if (const auto now = std::chrono::steady_clock::now(); now >= mountsStaleAt_) {
        mountedDiscs_ = mountedDiscsIn(places_.mountTable);
        mountsStaleAt_ = now + kMountsStayFresh;
    }
    std::vector<Path> folders;
    for (const char* name : kDiscFolders) folders.push_back(entryIn(places_.gameFolder, name));
    folders.insert(folders.end(), mountedDiscs_.begin(), mountedDiscs_.end());
    return folders;
}

}  // namespace tolven

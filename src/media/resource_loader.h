#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/global.h"
#include "media/picture_file.h"
#include "platform/file_system.h"

namespace tolven {

class DisplayObject;
class RoomBlock;
class StagedFile;

/// What a picture file is for. That decides the form of its records and who gets them. The
/// numbers are the kinds' own; no file is of kind 7.
enum class ResourceKind {
    RoomBackground = 0,
    InterfaceSprites = 1,
    PortraitAnimation = 2,
    RoomSprites = 3,
    RoomAnimations = 4,
    ItemWindowSprites = 5,
    SystemImages = 6,
    BagAnimation = 8,
    CursorAnimations = 9,
    ItemPictures = 10,
    ItemCursors = 11,
    SceneSprites = 12,
    SceneAnimations = 13,
    ThumbnailSource = 14,
    DocumentImages = 15,
    DocumentPages = 16,
    DiscPromptImages = 17,
};

/// Reads every picture of the game and hands it to its owner, and asks for the right disc.
class ResourceLoader {
public:
    // The interface and the scenes (resource_loader.cpp). False after "File error" was shown.

    bool loadSystemResources();
    bool loadDiscPromptImages();
    /// All that is needed in play but not on the title.
    bool loadCommonDirectories();
    /// A picture of the open document.
    void loadDocumentPage(const std::string& name);
    /// For the scene that has just started. One that is not `animated` needs no animation file.
    void loadPuzzleResources(std::string_view spriteFile, std::string_view animationFile,
                             bool animated);

    // The rooms (resource_loader_rooms.cpp).

    /// Waits until the room's disc is in a drive. False when the player quits instead.
    bool loadRoomDirectories(const std::string& roomName);
    /// Shows a background of the current room with the current block's sprites and animations.
    void changeRoomGraphics(const std::string& backgroundName, bool immediately);
    void skipNextFade() { skipFadeOnce_ = true; }
    void setMosaicOnMove(bool mosaic) { mosaicOnMove_ = mosaic; }
    static bool isDiscTwoRoom(const std::string& roomName);

    // The save slots' pictures (resource_loader_thumbnails.cpp).

    /// Loads a room's background from its disc, and stages a small copy of it for the caller to
    /// commit. Stages nothing when either fails.
    static void writeSaveThumbnail(const std::string& roomName, const std::string& backgroundName,
                                   DisplayObject& background, StagedFile& thumbnail);
    /// Leaves the object as it is when the file is missing or damaged.
    static void loadSaveThumbnail(std::string_view fileName, DisplayObject& thumbnail);

private:
    /// A picture file, and where in it each record lies.
    struct PictureFile {
        ResourceKind kind{};
        Drive drive{};
        std::string path{};
        DataDirectory directory{};
    };

    enum class IfMissing { ShowFileError, Log, SayNothing };

    /// None when the file is missing or its directory is damaged.
    static std::optional<PictureFile> readDirectory(ResourceKind kind, const Drive& drive,
                                                    std::string_view fileName, IfMissing ifMissing);
    /// None when the directory lacks the name, or the record cannot be read.
    static std::optional<Picture> readRecord(const PictureFile& file, const std::string& name);
    static bool loadWholeFile(ResourceKind kind, std::string_view fileName, IfMissing ifMissing);
    void loadCommonEntries(std::span<const PictureFile> files);
    static void loadEntries(const PictureFile& file);
    static void loadEntry(const PictureFile& file, const std::string& name);

    static bool waitForDisc(const std::string& roomName);
    void loadRoomGraphics(const std::string& backgroundName);
    static std::optional<Picture> readBlockPicture(const PictureFile& file,
                                                   const std::string& name);
    void loadBlockSprites(const RoomBlock& block) const;
    void loadBlockAnimations(const RoomBlock& block) const;

    PictureFile documentPages_;
    PictureFile roomSprites_;
    PictureFile roomAnimations_;
    /// By room, and read only at the first visit.
    std::map<std::string, PictureFile> backgrounds_;
    bool skipFadeOnce_ = false;
    bool mosaicOnMove_ = true;
};

extern Global<ResourceLoader> resourceLoader;

}  // namespace tolven

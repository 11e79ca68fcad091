/*
 * Makes the small picture for a save slot from a room background, and reads one back for display.
 * The file written is a bare image record with no directory, so it is read from offset 0.
 */
#include "media/resource_loader.h"

#include "core/game.h"
#include "core/services.h"
#include "media/display_object.h"
#include "platform/staged_file.h"

namespace tolven {

void ResourceLoader::writeSaveThumbnail(const std::string& roomName,
                                        const std::string& backgroundName,
                                        DisplayObject& background, StagedFile& thumbnail) {
    // Read afresh from the disc, because this method is static and has no access to the
    // directories kept by room.
    const auto backgrounds = readDirectory(ResourceKind::ThumbnailSource, game->cdDrive(),
                                           roomName + ".bac", IfMissing::ShowFileError);
    if (!backgrounds) return;
    const auto picture = readRecord(*backgrounds, backgroundName);
    if (!picture) return;

    background.createSurface(*picture);
    thumbnail.write(makeSaveThumbnail(*picture));
}

void ResourceLoader::loadSaveThumbnail(std::string_view fileName, DisplayObject& thumbnail) {
    const std::string path = dataPath(fileName);
    const auto file = platform->files().open(Drive::gameFolder(), path);
    if (!file) {
        showFailure("File error", path);
        return;
    }
    const auto picture = readImageRecord(*file, 0);
    // Another image record could be sound and still not be 128 by 77, so the size is checked too.
    if (!picture || picture->size != kThumbnailSize) {
        logBadFile(path, "not a save slot's picture");
        return;
    }
    thumbnail.createSurface(*picture);
}

}  // namespace tolven

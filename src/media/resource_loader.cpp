/*
 * Loads picture files by kind and passes each picture to the part of the game that owns it. A
 * file's directory is read first; then each name in it goes through loadEntry, which asks the
 * owner, reads the record and fills the object that the owner makes. The kind travels with the
 * file and settles both the record's form and the owner. Document pages are the exception: their
 * directory is kept in documentPages_ and a page is read on request. The room and thumbnail code
 * shares readDirectory and readRecord but makes its own objects.
 */
#include "media/resource_loader.h"

#include <vector>

#include "core/lookup.h"
#include "core/services.h"
#include "media/display_object.h"
#include "platform/window.h"
#include "puzzles/puzzle_dispatcher.h"
#include "puzzles/wine_rack_puzzle.h"
#include "ui/cursor_images.h"
#include "ui/cursor_manager.h"
#include "ui/disc_prompt.h"
#include "ui/document_viewer.h"
#include "ui/interface_bar.h"
#include "ui/item_window.h"
#include "ui/menu_screen_manager.h"
#include "ui/portrait_panel.h"

namespace tolven {

Global<ResourceLoader> resourceLoader;

namespace {

struct NamedFile {
    ResourceKind kind;
    std::string_view name;
};

constexpr NamedFile kSystemFiles[] = {
    {ResourceKind::CursorAnimations, "mouse.dat"},
    {ResourceKind::SystemImages, "system.dat"},
    {ResourceKind::DocumentImages, "document.dat"},
};

constexpr NamedFile kCommonFiles[] = {
    {ResourceKind::ItemWindowSprites, "inv.dat"},  {ResourceKind::PortraitAnimation, "heani.dat"},
    {ResourceKind::InterfaceSprites, "inter.dat"}, {ResourceKind::ItemPictures, "item.spr"},
    {ResourceKind::ItemCursors, "itemcursor.dat"}, {ResourceKind::BagAnimation, "interani.dat"},
    {ResourceKind::DocumentPages, "document.spr"},
};

constexpr Point kCursorStart{320, 192};
constexpr Point kPortraitPosition{15, 393};
constexpr Point kItemPicturePosition{223, 100};
constexpr Point kBagPosition{450, 402};

// The kind alone picks the reader, since nothing in a record tells its form. A new kind with a
// frame count or without a header needs a case here, or its bytes are read as width, height and
// one image.
std::optional<Picture> readPicture(ResourceKind kind, InputFile& file, int offset) {
    switch (kind) {
    case ResourceKind::RoomBackground:
    case ResourceKind::ThumbnailSource: return readBackgroundRecord(file, offset);
    case ResourceKind::PortraitAnimation:
    case ResourceKind::RoomAnimations:
    case ResourceKind::BagAnimation:
    case ResourceKind::CursorAnimations:
    case ResourceKind::SceneAnimations: return readAnimationRecord(file, offset);
    default: return readImageRecord(file, offset);
    }
}

// Passes null through, so an owner that declines a picture can be wrapped without a check.
DisplayObject* placed(DisplayObject* object, Point position) {
    if (object) object->setPosition(position);
    return object;
}

DisplayObject* shown(DisplayObject& object, Point position) {
    object.setVisible(true);
    return placed(&object, position);
}

/// Whether the owner of this kind of picture has a use for one of that name. Asking makes nothing.
bool isTaken(ResourceKind kind, const std::string& name) {
    switch (kind) {
    case ResourceKind::DocumentPages: return documentViewer->hasOpenDocument();
    case ResourceKind::ItemWindowSprites: return ItemWindow::hasPartNamed(name);
    case ResourceKind::SceneSprites: return puzzleDispatcher->takesSprite(name);
    case ResourceKind::SceneAnimations: return puzzleDispatcher->takesAnimation(name);
    default: return true;  // The others take every picture of their files.
    }
}

/// The empty object that the owner of this kind of picture makes for it, in the place of any
/// of that name; none if it has no use for the picture.
DisplayObject* makeObject(ResourceKind kind, const std::string& name) {
    switch (kind) {
    case ResourceKind::SystemImages: return &menuScreenManager->registerSprite(name);
    case ResourceKind::DiscPromptImages: return &discPrompt->createImage(name);
    case ResourceKind::DocumentImages: return documentViewer->getOrCreateSprite(name, true);
    case ResourceKind::DocumentPages: return documentViewer->getOrCreateSprite(name, false);
    case ResourceKind::InterfaceSprites: return &interfaceBar->addSprite(name);
    case ResourceKind::ItemWindowSprites: return itemWindow->addWindowSprite(name);
    case ResourceKind::ItemCursors: return &cursorImages->add(name);
    case ResourceKind::ItemPictures:
        return placed(&itemWindow->addItemSprite(name), kItemPicturePosition);
    case ResourceKind::CursorAnimations:
        return shown(cursorManager->createSprite(name), kCursorStart);
    case ResourceKind::PortraitAnimation:
        return shown(portraitPanel->createPortrait(), kPortraitPosition);
    case ResourceKind::BagAnimation: return shown(interfaceBar->createBagAnimation(), kBagPosition);
    case ResourceKind::SceneSprites:
        // Both arguments are worked out before the call, so winePuzzle is asked for a position for
        // every scene's sprite, even when attachSprite gives null and the position goes unused.
        return placed(puzzleDispatcher->attachSprite(name), winePuzzle->spritePosition(name));
    case ResourceKind::SceneAnimations:
        return placed(puzzleDispatcher->attachAnimation(name), winePuzzle->spritePosition(name));
    // Room pictures and thumbnail sources have no owner here; their callers use readRecord and
    // fill the objects themselves.
    default: return nullptr;
    }
}

}  // namespace

// Stops at the first file that fails; the pictures of those before it stay with their owners.
bool ResourceLoader::loadSystemResources() {
    for (const auto& [kind, name] : kSystemFiles) {
        if (!loadWholeFile(kind, name, IfMissing::ShowFileError)) return false;
    }
    return true;
}

bool ResourceLoader::loadDiscPromptImages() {
    return loadWholeFile(ResourceKind::DiscPromptImages, "system1.spr", IfMissing::ShowFileError);
}

// Works in two passes. Every directory is read before any picture is handed out, so one missing
// file leaves all the owners as they were. A damaged record later on is only logged and does not
// make the result false.
bool ResourceLoader::loadCommonDirectories() {
    std::vector<PictureFile> files;
    for (const auto& [kind, name] : kCommonFiles) {
        auto file = readDirectory(kind, Drive::gameFolder(), name, IfMissing::ShowFileError);
        if (!file) return false;
        files.push_back(std::move(*file));
    }
    loadCommonEntries(files);
    return true;
}

void ResourceLoader::loadCommonEntries(std::span<const PictureFile> files) {
    for (const PictureFile& file : files) {
        // The pages are large, so they are only read while their document is open.
        if (file.kind == ResourceKind::DocumentPages) documentPages_ = file;
        else loadEntries(file);
    }
}

// The document must already be open, or isTaken turns the page down and nothing loads. The file is
// opened here only to tell whether it can be; readRecord opens it again for the page itself.
void ResourceLoader::loadDocumentPage(const std::string& name) {
    if (platform->files().open(documentPages_.drive, documentPages_.path)) {
        loadEntry(documentPages_, name);
    } else {
        showFailure("File error", documentPages_.path);
    }
}

// The two files are independent: a missing sprite file does not keep the animations from loading.
void ResourceLoader::loadPuzzleResources(std::string_view spriteFile,
                                         std::string_view animationFile, bool animated) {
    loadWholeFile(ResourceKind::SceneSprites, spriteFile, IfMissing::Log);
    loadWholeFile(ResourceKind::SceneAnimations, animationFile,
                  animated ? IfMissing::Log : IfMissing::SayNothing);
}

std::optional<ResourceLoader::PictureFile> ResourceLoader::readDirectory(ResourceKind kind,
                                                                         const Drive& drive,
                                                                         std::string_view fileName,
                                                                         IfMissing ifMissing) {
    const std::string path = dataPath(fileName);
    const auto file = platform->files().open(drive, path);
    if (auto directory = file ? readDirectoryTrailer(*file) : std::nullopt) {
        return PictureFile{kind, drive, path, std::move(*directory)};
    }
    const char* what = file ? "its directory is damaged" : "not found";
    if (ifMissing == IfMissing::ShowFileError) showFailure("File error", path + ": " + what);
    else if (file || ifMissing == IfMissing::Log) logBadFile(path, what);
    return std::nullopt;
}

std::optional<Picture> ResourceLoader::readRecord(const PictureFile& file,
                                                  const std::string& name) {
    const int* offset = findIn(file.directory, name);
    // An unknown name ends here without a message and without opening the file, so a PictureFile
    // with an empty directory can be passed freely.
    if (!offset) return std::nullopt;
    const auto input = platform->files().open(file.drive, file.path);
    // The directory was read earlier and no file is held open in between, so the file may be gone
    // by now, as when a disc has been taken out.
    if (!input) {
        platform->window().showMessageBox(
            {.text = "Open error", .detail = file.path, .ownedByWindow = false});
        return std::nullopt;
    }
    auto picture = readPicture(file.kind, *input, *offset);
    if (!picture) logBadFile(file.path, "the picture " + name + " is damaged");
    return picture;
}

// True means that the directory was read. Single records may still have been damaged or refused.
bool ResourceLoader::loadWholeFile(ResourceKind kind, std::string_view fileName,
                                   IfMissing ifMissing) {
    const auto file = readDirectory(kind, Drive::gameFolder(), fileName, ifMissing);
    if (file) loadEntries(*file);
    return file.has_value();
}

void ResourceLoader::loadEntries(const PictureFile& file) {
    // The directory is a sorted map, so the owners get their pictures in order of name, not of
    // place in the file.
    for (const auto& [name, offset] : file.directory) loadEntry(file, name);
}

/// The owner is asked first: a large record that nobody takes is never read, and its damage
/// troubles nobody. Only a record that was read whole makes or replaces the owner's object, so a
/// damaged one leaves the owner with what it had, as a missing one would.
void ResourceLoader::loadEntry(const PictureFile& file, const std::string& name) {
    // The name is sure to be found when loadEntries calls, but loadDocumentPage passes one from
    // outside.
    if (!findIn(file.directory, name) || !isTaken(file.kind, name)) return;
    const auto picture = readRecord(file, name);
    DisplayObject* object = picture ? makeObject(file.kind, name) : nullptr;
    if (!object) return;
    object->createSurface(*picture);
    // Disc prompt images and document pages are drawn without a colour key; every other kind that
    // gets this far has one.
    object->setColourKeyed(file.kind != ResourceKind::DiscPromptImages &&
                           file.kind != ResourceKind::DocumentPages);
}

}  // namespace tolven

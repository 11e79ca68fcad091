/*
 * Switches between a chooser of document kinds and one open document. openDocument_ decides which
 * of the two gets each update() and draw(). A right click in a document leads back to the chooser,
 * and a right click there ends the viewer. Documents are kept in a map by kind and filled by
 * addDocument().
 */
#include "ui/document_viewer.h"

#include "core/game.h"
#include "core/lookup.h"
#include "core/screen.h"
#include "media/input_devices.h"

namespace tolven {

Global<DocumentViewer> documentViewer;

namespace {

constexpr Button<DocumentKind> kKindButtons[] = {
    {DocumentKind::Paper, "UPaper", "Paper", {116, 149, 196, 229}},
    {DocumentKind::Book, "UBook", "Book", {413, 145, 493, 225}},
    {DocumentKind::File, "UFile", "File", {278, 271, 358, 351}},
    {DocumentKind::Roll, "URoll", "Roll", {265, 35, 345, 115}},
};

}  // namespace

void DocumentViewer::createChooserButtons() {
    kindButtons_ = ButtonGroup<DocumentKind>(kKindButtons);
}

DisplayObject* DocumentViewer::getOrCreateSprite(std::string_view name, bool create) {
    if (create) return &sprites_.add(name);
    return openDocument_ ? &openDocument_->spriteFor(name) : nullptr;
}

void DocumentViewer::createDocuments() {
    for (const auto& button : kKindButtons) documents_.try_emplace(button.code, button.code);
}

void DocumentViewer::clearDocuments() {
    // The pointer leads into the map, so it must be cleared together with the documents.
    openDocument_ = nullptr;
    documents_.clear();
}

void DocumentViewer::addDocument(const Item& item) {
    // try_emplace returns the existing document or a new one, so an item can be added before
    // createDocuments() has run.
    documents_.try_emplace(item.docKind(), item.docKind()).first->second.addPage(item);
}

bool DocumentViewer::update() {
    if (!openDocument_) return updateChooser();
    if (!openDocument_->update()) closeDocument();
    return true;
}

bool DocumentViewer::updateChooser() {
    const auto kind = hitTestChooser();
    if (inputDevices->leftClicked()) {
        if (kind) openDocument(*kind);
    } else if (inputDevices->rightClicked()) {
        screen->setBackdropLevel(kBackdropOff);
        return false;
    }
    return true;
}

std::optional<DocumentKind> DocumentViewer::hitTestChooser() {
    return kindButtons_.hitTest(game->pointerPosition());
}

void DocumentViewer::openDocument(DocumentKind kind) {
    Document* document = findIn(documents_, kind);
    // A kind of which nothing has been collected does not open.
    if (!document || document->pages().empty()) return;
    game->setViewerInFront(true);
    // Set before open(), because getOrCreateSprite() reaches the document's sprites only through
    // this pointer.
    openDocument_ = document;
    openDocument_->open();
}

void DocumentViewer::closeDocument() {
    openDocument_->close();
    openDocument_ = nullptr;
    game->setViewerInFront(false);
}

void DocumentViewer::draw() {
    if (openDocument_) openDocument_->draw();
    else kindButtons_.draw(sprites_);
}

}  // namespace tolven

#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "core/global.h"
#include "scenario/item.h"
#include "ui/button.h"
#include "ui/document.h"
#include "ui/sprite_sheet.h"

namespace tolven {

/// Where the player reads what he has collected: a chooser of the four kinds over the dimmed room,
/// and from there one open document on the whole screen.
class DocumentViewer {
public:
    void createChooserButtons();
    /// An empty picture for the loader to fill: the chooser's with `create`, else the open
    /// document's. Null when no document is open.
    DisplayObject* getOrCreateSprite(std::string_view name, bool create);
    bool hasOpenDocument() const { return openDocument_ != nullptr; }

    /// Leaves documents that are there already as they are.
    void createDocuments();
    /// Also closes the open one.
    void clearDocuments();
    void addDocument(const Item& item);
    const std::map<DocumentKind, Document>& documents() const { return documents_; }

    /// One pass. False when the player has closed the viewer.
    bool update();
    void draw();

private:
    bool updateChooser();
    std::optional<DocumentKind> hitTestChooser();
    void openDocument(DocumentKind kind);
    void closeDocument();

    SpriteSheet sprites_;
    ButtonGroup<DocumentKind> kindButtons_;
    std::map<DocumentKind, Document> documents_;
    /// Null while the chooser is shown.
    Document* openDocument_ = nullptr;
};

extern Global<DocumentViewer> documentViewer;

}  // namespace tolven

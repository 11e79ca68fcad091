#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/item.h"
#include "ui/sprite_sheet.h"

namespace tolven {

/// All that the player has collected of one kind of document, and the view in which he reads it.
/// Each paper is a page of its own; any one item of another kind opens all of that kind's pages.
class Document {
public:
    enum class Turn { None, Forward, Backward };

    explicit Document(DocumentKind kind) : kind_(kind) {}

    /// The item belongs to the database, which outlives every play.
    void addPage(const Item& item) { pages_.try_emplace(item.name(), &item); }
    /// The collected items, by name.
    const std::map<std::string, const Item*>& pages() const { return pages_; }

    /// Loads the pictures and goes to the first page.
    void open();
    void close();
    /// An empty picture for the loader to fill while the document opens.
    DisplayObject& spriteFor(std::string_view name) { return sprites_.add(name); }

    /// One pass. False when the player puts the document away.
    bool update();
    void draw();

private:
    void loadPicture(std::string_view name, bool colourKeyed);
    void loadPapers();
    void loadFixedPages();

    Turn hitTest();
    void turnPage(Turn turn);
    /// So many pages after the current one. Null beyond the ends, or when its picture is missing.
    DisplayObject* findPage(int offset);

    void drawPage(int offset, Point position);
    void drawSpread();

    DocumentKind kind_;
    std::map<std::string, const Item*> pages_;

    SpriteSheet sprites_;
    std::vector<std::string> pageNames_;
    int currentPage_ = 0;
    bool nextHovered_ = false;
    bool previousHovered_ = false;
    /// Only the file's pages are seen to turn.
    Turn turn_ = Turn::None;
    int turnX_ = 0;
};

}  // namespace tolven

#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "scenario/ids.h"

namespace tolven {

/// Other numbers make documents too, but ones that the viewer cannot open.
enum class DocumentKind { None = -1, Paper = 0, Book = 1, File = 2, Roll = 3 };

/// Where an item lay before it was taken, and so where it goes when it is dropped.
struct Placement {
    std::string roomName;
    std::string blockName;
    int rectId = kNoId;
    std::string spriteName;
};

/// A thing that the player can carry in the bag, or a document that he can collect.
class Item {
public:
    explicit Item(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// A paper's page picture.
    const std::string& fileName() const { return fileName_; }
    /// The picture that replaces the arrow while the item is in the hand.
    const std::string& cursorName() const { return cursorName_; }
    /// The sound of using it.
    const std::string& effectName() const { return effectName_; }
    DocumentKind docKind() const { return docKind_; }
    bool isDocument() const { return docKind_ != DocumentKind::None; }
    int explainId() const { return explainId_; }
    /// An item with a size cannot be dropped.
    int itemSize() const { return itemSize_; }
    bool isKeptAfterUse() const { return keptAfterUse_; }

    void setFileName(std::string name) { fileName_ = std::move(name); }
    void setCursorName(std::string name) { cursorName_ = std::move(name); }
    void setEffectName(std::string name) { effectName_ = std::move(name); }
    void setDocKind(DocumentKind kind) { docKind_ = kind; }
    void setExplainId(int id) { explainId_ = id; }
    void setItemSize(int size) { itemSize_ = size; }
    void setUseCount(int count) { useCount_ = count; }
    void setKeptAfterUse(bool kept) { keptAfterUse_ = kept; }

    /// The items that this one combines with, and the items that come of it.
    const std::vector<std::string>& contactItems() const { return contactItems_.names; }
    const std::vector<std::string>& complexItems() const { return complexItems_.names; }
    /// `restart` writes over the list from its beginning.
    void addContactItem(std::string name, bool restart);
    void addComplexItem(std::string name, bool restart);
    bool canCombineWith(const std::string& name) const;

    const Placement& placement() const { return placement_; }
    void setPlacement(Placement placement) { placement_ = std::move(placement); }
    void setRoomName(std::string name) { placement_.roomName = std::move(name); }
    void setBlockName(std::string name) { placement_.blockName = std::move(name); }
    void setRectId(int id) { placement_.rectId = id; }
    void setSpriteName(std::string name) { placement_.spriteName = std::move(name); }
    /// Puts the item back where it was taken, to be taken again.
    void showInRoom() const;

private:
    struct NameList {
        std::vector<std::string> names;
        std::size_t next = 0;

        void add(std::string name, bool restart);
    };

    std::string name_;
    std::string fileName_;
    std::string cursorName_;
    std::string effectName_;
    DocumentKind docKind_ = DocumentKind::None;
    int explainId_ = kNoId;
    int itemSize_ = 0;
    int useCount_ = 0;
    bool keptAfterUse_ = false;
    NameList contactItems_;
    NameList complexItems_;
    Placement placement_;
};

}  // namespace tolven

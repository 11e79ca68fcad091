/*
 * Pages through one kind of collected document on the whole screen. open() loads the pictures and
 * fills pageNames_, into which currentPage_ is an index; update() takes the clicks and draw()
 * paints, until close() drops pictures and names. Loose papers get their pages from the collected
 * items, the other kinds from fixed lists. Only the File kind animates a turn: turnPage() sets
 * turn_ and turnX_, and drawSpread() moves them on with each draw.
 */
#include "ui/document.h"

#include <iterator>
#include <set>
#include <span>

#include "core/game.h"
#include "media/input_devices.h"
#include "media/resource_loader.h"
#include "ui/button.h"

namespace tolven {
namespace {

constexpr Button<Document::Turn> kNextButton{
    Document::Turn::Forward, "next(off)", "next(on)", {592, 142, 632, 375}};
constexpr Button<Document::Turn> kPreviousButton{
    Document::Turn::Backward, "pre(off)", "pre(on)", {6, 142, 46, 375}};

constexpr PlacedSprite kHeading{"document", {196, 1}};

// The file lies open at two pages.
constexpr Point kLeftPage{94, 103};
constexpr Point kRightPage{314, 103};
// The two sides lie 314 - 94 = 220 apart, 20 whole steps of 11, so a turning page lands exactly on
// the other side.
constexpr int kTurnPerFrame = 11;

constexpr std::string_view kBookPages[] = {"day0", "day1", "day2", "day3", "day4"};
constexpr std::string_view kFilePages[] = {"r0", "r1", "r2", "r3", "r4", "r5"};
constexpr std::string_view kRollPages[] = {"ex00", "ex01", "ex02", "ex03", "ex04",
                                           "ex05", "ex06", "ex07", "ex09", "ex10"};

struct Binding {
    std::string_view backgroundName{};
    std::span<const std::string_view> pageNames{};
    Point pagePosition{};
};

/// Loose papers have none: each fills the screen by itself.
constexpr Binding bindingOf(DocumentKind kind) {
    switch (kind) {
    case DocumentKind::Book: return {"Diary(back)", kBookPages, {114, 45}};
    case DocumentKind::File: return {"File(back)", kFilePages, kRightPage};
    case DocumentKind::Roll: return {"Roll(back)", kRollPages, {188, 80}};
    default: return {};
    }
}

}  // namespace

void Document::open() {
    for (const auto& button : {kNextButton, kPreviousButton}) {
        loadPicture(button.normalSpriteName, false);
        loadPicture(button.hoverSpriteName, false);
    }
    loadPicture(kHeading.name, true);
    if (kind_ == DocumentKind::Paper) loadPapers();
    else loadFixedPages();

    currentPage_ = 0;
    nextHovered_ = previousHovered_ = false;
    turn_ = Turn::None;
}

void Document::close() {
    // pages_ stays, so the document can be opened again. The names must go, because
    // loadFixedPages() appends to them and would otherwise double the pages.
    sprites_.clear();
    pageNames_.clear();
}

void Document::loadPicture(std::string_view name, bool colourKeyed) {
    resourceLoader->loadDocumentPage(std::string(name));
    sprites_.setColourKeyed(name, colourKeyed);
}

void Document::loadPapers() {
    // The set sorts and removes duplicates: two items with the same picture make one page, and
    // papers are read in order of file name.
    std::set<std::string> pictureNames;
    for (const auto& [itemName, item] : pages_) pictureNames.insert(item->fileName());
    pageNames_.assign(pictureNames.begin(), pictureNames.end());
    for (const std::string& name : pageNames_) loadPicture(name, false);
}

void Document::loadFixedPages() {
    const Binding binding = bindingOf(kind_);
    loadPicture(binding.backgroundName, false);
    for (const std::string_view name : binding.pageNames) {
        loadPicture(name, true);
        // Only a name whose sprite is found after the load becomes a page, so page numbers are
        // places in this list, not the digits in the names.
        if (sprites_.findSprite(name)) pageNames_.emplace_back(name);
    }
}

bool Document::update() {
    const Turn underPointer = hitTest();
    if (inputDevices->rightClicked()) return false;
    // Clicks are ignored while a page slides, since drawSpread() counts its pages from
    // currentPage_.
    if (inputDevices->leftClicked() && underPointer != Turn::None && turn_ == Turn::None) {
        turnPage(underPointer);
    }
    return true;
}

Document::Turn Document::hitTest() {
    nextHovered_ = kNextButton.contains(game->pointerPosition());
    if (nextHovered_) return kNextButton.code;
    previousHovered_ = kPreviousButton.contains(game->pointerPosition());
    return previousHovered_ ? kPreviousButton.code : Turn::None;
}

void Document::turnPage(Turn turn) {
    const int step = turn == Turn::Forward ? 1 : -1;
    // At either end nothing happens: with five pages and currentPage_ at 4, forward asks for page
    // 5 and gets null.
    if (!findPage(step)) return;
    currentPage_ += step;

    if (kind_ != DocumentKind::File) return;
    turn_ = turn;
    turnX_ = turn == Turn::Forward ? kRightPage.x : kLeftPage.x;
}

DisplayObject* Document::findPage(int offset) {
    const int page = currentPage_ + offset;
    if (page < 0 || page >= std::ssize(pageNames_)) return nullptr;
    return sprites_.findSprite(pageNames_[page]);
}

void Document::draw() {
    const Binding binding = bindingOf(kind_);
    sprites_.draw(binding.backgroundName);
    if (kind_ == DocumentKind::File) drawSpread();
    else drawPage(0, binding.pagePosition);

    sprites_.drawAt(kHeading.name, kHeading.position);
    kNextButton.draw(sprites_, nextHovered_);
    kPreviousButton.draw(sprites_, previousHovered_);
}

void Document::drawPage(int offset, Point position) {
    DisplayObject* page = findPage(offset);
    if (!page) return;
    page->setPosition(position);
    page->update();
}

/// A turning page slides from one side to the other, over the two that lie still.
void Document::drawSpread() {
    const Point turningPage{turnX_, kRightPage.y};
    switch (turn_) {
    case Turn::None:
        drawPage(0, kRightPage);
        drawPage(-1, kLeftPage);
        break;
    case Turn::Forward:
        // After a turn from page 0 to 1, currentPage_ is already 1: page 1 lies on the right and
        // page 0 slides off it, drawn at 314, 303 and so on down to 94.
        drawPage(0, kRightPage);
        drawPage(-2, kLeftPage);
        drawPage(-1, turningPage);
        turnX_ -= kTurnPerFrame;
        if (turnX_ < kLeftPage.x) turn_ = Turn::None;
        break;
    case Turn::Backward:
        // After a turn from page 1 back to 0, page 1 still lies on the right while page 0 slides
        // over from 94 to 303. On reaching 314 the still spread takes over.
        drawPage(+1, kRightPage);
        drawPage(-1, kLeftPage);
        drawPage(0, turningPage);
        turnX_ += kTurnPerFrame;
        if (turnX_ >= kRightPage.x) turn_ = Turn::None;
        break;
    }
}

}  // namespace tolven

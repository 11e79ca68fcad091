/*
 * Lets the chapters name things instead of giving coordinates. A Setting joins a painted view to
 * the block of the house that shows it, looks each name up in the view and hands position and
 * picture to the builders. Its larger methods put together common patterns, such as exits, items,
 * documents and puzzles, and return a reaction to which the caller can add conditions.
 */
#include "story/setting.h"

#include <stdexcept>
#include <string>

namespace tolven::story {
namespace {

constexpr Bounds kWayBack{120, 345, 520, 376};

// Serves views, things, sprites and animations alike. A misspelt name throws and is named in the
// message, so it stops the building of the game. The result refers into the paintings, which must
// outlive it.
template <class Paintings>
const auto& painted(const Paintings& paintings, std::string_view name) {
    const auto found = paintings.find(name);
    if (found == paintings.end()) throw std::runtime_error("nobody painted " + std::string(name));
    return found->second;
}

// Shared by both branches of a two-way exit, so each destination brings its own music and
// footsteps.
ReactionBuilder& arrive(ReactionBuilder& jump, Place at) {
    return jump.playsMusic(at.area.music).sounds(at.area.footstep);
}

}  // namespace

ReactionBuilder& walk(SpotBuilder& spot, Place to) {
    return arrive(spot.go(to.area.room, to.block), to);
}

// The view is looked up first, so a place nobody painted throws before its block is asked for.
Setting::Setting(const Telling& telling, Place place)
    : view_(painted(telling.paintings.views, place.block)),
      block_(telling.house.room(place.area.room).block(place.block)) {
    block_.background(view_.background).footsteps(place.area.footstep);
}

Bounds Setting::boundsOf(std::string_view thing) const {
    return painted(view_.things, thing);
}

PlacementBuilder& Setting::sprite(std::string_view name) {
    const ViewSprite& sprite = painted(view_.sprites, name);
    return block_.sprite(name, sprite.position, sprite.image);
}

PlacementBuilder& Setting::animation(std::string_view name) {
    const ViewAnimation& animation = painted(view_.animations, name);
    return block_.animation(name, animation.position, animation.frames);
}

SpotBuilder& Setting::spot(std::string_view thing) {
    return block_.spot(thing, boundsOf(thing));
}

ReactionBuilder& Setting::exit(std::string_view thing, Place to) {
    return walk(spot(thing), to);
}

void Setting::exit(std::string_view thing, Place before, std::string_view solved, Place after) {
    // The jump itself goes to the solved view, and its refusal carries a second jump to the
    // unsolved one. For the hall's passage, an unsolved keypad gives kSteelDoorShut and a solved
    // one kSteelDoorOpen.
    ReactionBuilder& jump = exit(thing, after).needs(solved);
    arrive(jump.otherwise().goes(before.area.room, before.block), before);
}

ReactionBuilder& Setting::wayBack(Place to) {
    // Uses fixed bounds, so a view needs no painted thing called "back".
    return walk(block_.spot("back", kWayBack), to).cursor(CursorShape::Back);
}

ReactionBuilder& Setting::item(std::string_view name, std::string_view sprite,
                               std::string_view remark) {
    // The parameter hides the method of the same name, hence "this".
    this->sprite(sprite);
    ReactionBuilder& look = spot(sprite).look(remark).cursor(CursorShape::Take);
    look.then().take(name, sprite).sounds("Etake");
    return look;
}

ReactionBuilder& Setting::document(std::string_view name, std::string_view remark) {
    sprite(name);
    ReactionBuilder& taking = spot(name).take(name, name).atOnce();
    taking.then().look(remark).sounds("Epaper");
    return taking;
}

ReactionBuilder& Setting::puzzleOfPieces(std::string_view thing, std::string_view event,
                                         std::initializer_list<std::string_view> pieces,
                                         std::string_view lacking) {
    // Only waking and dying ask what the hero carries, so two spots lie on top of each other: the
    // pieces wake one and silence the other. The active one comes last, to set the cursor.
    ReactionBuilder& start = spot(thing).inactive().run(event);
    ReactionBuilder& remark = spot(thing).look(lacking).cursor(CursorShape::Take);
    // Both spots get the same pieces, so that one falls silent just when the other wakes; with
    // different lists both or neither could answer.
    for (const std::string_view piece : pieces) {
        start.wakesWithItem(piece);
        remark.diesWithItem(piece);
    }
    return start;
}

}  // namespace tolven::story

/*
 * Tells every chapter into one HouseBuilder and writes it to the folder at the end, so a missing
 * painting throws before anything is written.
 */
#include "story/story.h"

#include "story/chapters.h"

namespace tolven {

void addStory(GameFolder& folder, const RoomPaintings& paintings) {
    using namespace story;
    HouseBuilder house;
    const Telling telling{house, paintings};
    tellItems(house);
    tellHall(telling);
    tellStudy(telling);
    tellCellar(telling);
    tellBoilerRoom(telling);
    tellChapel(telling);
    tellDepths(telling);
    house.writeTo(folder);
}

}  // namespace tolven

#pragma once

#include "story/setting.h"

// The story, in the order in which most players meet it. In its texts '/' ends a line, '~' ends a
// page, "[P]...[P]" colours the words between and braces name the speaker.

namespace tolven::story {

// The hero's moods are the numbers of his portrait's animations.
constexpr int kStartled = 8;
constexpr int kPleased = 10;

void tellItems(HouseBuilder& house);
void tellHall(const Telling& telling);
void tellStudy(const Telling& telling);
void tellCellar(const Telling& telling);
void tellBoilerRoom(const Telling& telling);
void tellChapel(const Telling& telling);
void tellDepths(const Telling& telling);

}  // namespace tolven::story

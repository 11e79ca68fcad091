#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/player.h"

namespace tolven {

/// Plays the sample without sense or patience, on a machine that misbehaves. One seed always gives
/// the same play.
class Monkey {
public:
    Monkey(Player& player, TestPlatform& machine, std::uint32_t seed)
        : player_(player), machine_(machine), luck_(seed) {}

    /// At least so many passes. It leaves the program running, the discs in, and nothing held.
    void play(std::uint64_t passes);
    /// Starts the program anew, shortly before the clock wraps past zero.
    void restart();

    int below(int count) { return static_cast<int>(luck_() % count); }
    bool oneIn(int count) { return below(count) == 0; }

    std::uint64_t passesPlayed() const { return passesPlayed_; }
    /// How often it did or met each thing.
    const std::map<std::string, int>& diary() const { return diary_; }
    void note(const std::string& what) { ++diary_[what]; }

private:
    void act();
    void pass(int count = 1);
    void noteSurroundings();
    void tidyUp();

    void moveTo(Point tip);
    void click(Point tip, MouseButton button = MouseButton::Left);
    void hold(MouseButton button);
    void carryItem();
    void runMenuErrand();
    void upsetMachine();
    void fidgetAtDiscPrompt();
    void putDiscsIn();

    Point anywhere() { return {below(kScreenSize.width), below(kScreenSize.height)}; }
    /// A hot spot or a button of what is on screen.
    Point somethingInSight();
    Point somethingInScene();

    template <class Choices>
    auto anyOf(const Choices& choices) {
        return choices[below(static_cast<int>(std::size(choices)))];
    }

    Player& player_;
    TestPlatform& machine_;
    std::mt19937 luck_;
    std::uint64_t passesPlayed_ = 0;
    int readsInPass_ = 0;
    std::map<std::string, int> diary_;
};

}  // namespace tolven

#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "media/rect.h"
#include "rooms/rect_process.h"

namespace tolven {

/// A hot spot: a rectangle of the room view and the reactions that a click tries in order.
class RoomRect {
public:
    explicit RoomRect(int id) : id_(id) {}

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    void addName(std::string name) { name_ = std::move(name); }
    void setBounds(Bounds bounds) { bounds_ = bounds; }
    /// The edges are outside, so two neighbours never both take a click.
    bool contains(Point point) const { return bounds_.contains(point); }
    /// The scenario's default; the player's progress overrides it.
    bool activeValue() const { return activeValue_; }
    void setActive(bool active) { activeValue_ = active; }

    void addProcess(ProcessKind kind, int id);
    /// The reactions added from now on take the places of the earlier ones.
    void resetOrder() { nextKey_ = 0; }
    /// The reaction that is being built, that runs, or that was looked at last.
    RectProcess* currentProcess();

    // Conditions of the hot spot itself. They are kept, but only the reactions' own ones count.
    void addTempActiveCondition(int trace) { pendingConditions_.active.insert(trace); }
    void addTempExtinctCondition(int trace) { pendingConditions_.extinct.insert(trace); }
    void commitTempConditions();

    /// One pass with the pointer on the hot spot.
    void onMouse();
    /// Runs the next reaction of the chain that a click began.
    void continueProcessing();
    /// How the last reaction came out.
    Case conditionsPassed() const { return passed_; }

private:
    /// Nothing can wake a hot spot that was switched off; conditions can wake an inactive one.
    enum class Activity { Active, Inactive, SwitchedOff };

    struct TraceSets {
        std::set<int> active;
        std::set<int> extinct;
    };

    Activity activity() const;
    void hover();
    void runHoverTimer();
    void click();
    /// Runs a reaction as a link of the chain. True if it passed and let the chain go on.
    bool runInChain(std::size_t key);
    /// Runs the current reaction. True when the chain ends with it.
    bool process();
    const RectProcess* peekNextProcess() const;

    int id_;
    std::string name_;
    Bounds bounds_;
    bool activeValue_ = false;
    TraceSets pendingConditions_;
    TraceSets keptConditions_;

    std::vector<RectProcess> reactions_;
    std::size_t nextKey_ = 0;
    std::size_t current_ = 0;
    std::set<std::size_t> ranInChain_;
    Case passed_ = Case::Not;
};

}  // namespace tolven

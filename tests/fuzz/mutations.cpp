/*
 * Changes a fuzz input by whole pieces, so that most results still look like the game's files. The
 * input is parsed as a PlayInput, its file is split at a separator, one change is made, and the
 * pieces are joined again. One time in eight the work is left to libFuzzer's own mutator. The
 * choices come from a generator started with the given seed, so that the same seed and input
 * repeat them.
 */
#include "fuzz/mutations.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_house.h"
#include "fuzz/fuzz_play.h"
#include "scenario/opcode.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t room);

namespace tolven {
namespace {

constexpr std::string_view kHostileValues[] = {
    "",
    "-1",
    "-2",
    "100001",
    "65536",
    "2147483647",
    "-2147483648",
    "999999999",
    "99999999999",
    "2147483647 2147483647",
    "-2147483648 -2147483648",
    "-4 -4",
    "636 381",
    "-2147483648 -1 2147483647 999",
    "..\\..\\x",
    "#55",
    "TEXT",
    "h19",
    "puzzle1",
};

constexpr Opcode kOpeners[] = {
    Opcode::Room,      Opcode::Block,      Opcode::Rect,         Opcode::Reaction,
    Opcode::HeroSet,   Opcode::Control,    Opcode::TimedControl, Opcode::RectConditionsEnd,
    Opcode::SoundData, Opcode::ResetOrder,
};

/// A file as its records or lines, each of which is "key:value" or only a value.
class Mutator {
public:
    Mutator(std::string_view input, char separator, unsigned seed)
        : separator_(separator), random_(seed) {
        auto [moves, file] = PlayInput::parse(input);
        moves_ = moves;
        // At the last piece end is npos, and end + 1 wraps to 0, so the final step removes
        // nothing. Even an empty file gives one empty piece; below() depends on that, as it would
        // otherwise divide by zero.
        for (std::size_t end = 0; end != std::string_view::npos; file.remove_prefix(end + 1)) {
            end = file.find(separator);
            pieces_.emplace_back(file.substr(0, end));
        }
    }

    /// False when it is libFuzzer's turn.
    bool change() {
        switch (below(8)) {
        case 0: return false;
        case 1: changeMoves(); break;
        case 2: pieces_.insert(anyPlace(), std::string(pick(pieces_))); break;
        // The piece is emptied and not erased; bytes() leaves it out.
        case 3: anyPlace()->clear(); break;
        case 4:
        case 5: changeValue(); break;
        default: separator_ == ';' ? addRecord() : changeValue();
        }
        return true;
    }

    // Every piece that is kept gets a separator after it, the last one too: "1:a;;2:b" comes out
    // as "1:a;2:b;".
    std::string bytes() const {
        std::string file;
        for (const std::string& piece : pieces_) {
            if (!piece.empty()) file.append(piece).push_back(separator_);
        }
        return PlayInput{moves_, file}.bytes();
    }

private:
    std::size_t below(std::size_t count) { return random_() % count; }
    std::vector<std::string>::iterator anyPlace() {
        return pieces_.begin() + below(pieces_.size());
    }

    template <class Range>
    const std::ranges::range_value_t<Range>& pick(const Range& range) {
        return range[below(std::size(range))];
    }

    // For "12:abc" this is 3, and for "#55", which has no colon, it is 1. With neither sign npos +
    // 1 wraps to 0, and the whole piece counts as the value.
    static std::size_t valueStart(std::string_view piece) {
        return piece.find(piece.find(':') != std::string_view::npos ? ':' : '#') + 1;
    }

    std::string anyValue() {
        switch (below(3)) {
        case 0: return std::string(pick(kHostileValues));
        case 1: return std::to_string(below(12));
        default: const std::string& other = pick(pieces_); return other.substr(valueStart(other));
        }
    }

    // Either the old moves stay and the beginning of a tour, at least one move long, is inserted
    // somewhere among them, or a whole tour replaces them.
    void changeMoves() {
        const std::string_view tour = pick(kTours);
        const std::size_t kept = below(2) ? moves_.size() : 0;
        moves_.resize(kept);
        moves_.insert(below(kept + 1), kept ? tour.substr(0, 1 + below(tour.size())) : tour);
    }

    void changeValue() {
        std::string& piece = *anyPlace();
        piece = piece.substr(0, valueStart(piece)) + anyValue();
    }

    // Three keys in four are any opcode number up to BlockState, and the rest are '#' with one of
    // the openers. BlockState has to be the highest opcode for the range to cover them all.
    void addRecord() {
        constexpr int kOpcodeCount = static_cast<int>(Opcode::BlockState) + 1;
        const std::string key = below(4) ? std::to_string(below(kOpcodeCount))
                                         : '#' + std::to_string(static_cast<int>(pick(kOpeners)));
        const std::string record = key + ':' + anyValue();
        if (below(2)) pieces_.insert(anyPlace(), record);
        else addToEveryObject(record);
    }

    /// In one place a record would seldom meet both an object that takes it and a click on that.
    void addToEveryObject(const std::string& record) {
        for (std::string& piece : pieces_) {
            // The record goes in front of the '#', so it ends the object before: "#5:x" becomes
            // "9:1;#5:x". That is still one piece here, but it reads as two once it is written
            // out.
            if (piece.starts_with('#')) piece.insert(0, record + separator_);
        }
    }

    char separator_;
    std::minstd_rand random_;
    std::string moves_;
    std::vector<std::string> pieces_;
};

std::size_t mutate(std::uint8_t* bytes, std::size_t size, std::size_t room, unsigned seed,
                   char separator) {
    // The mutator copies what it needs, so the buffer can be overwritten below. A result longer
    // than the room loses its end.
    Mutator mutator({reinterpret_cast<const char*>(bytes), size}, separator, seed);
    if (!mutator.change()) return LLVMFuzzerMutate(bytes, size, room);
    const std::string changed = mutator.bytes().substr(0, room);
    std::ranges::copy(changed, bytes);
    return changed.size();
}

}  // namespace

std::size_t mutateRecordText(std::uint8_t* bytes, std::size_t size, std::size_t room,
                             unsigned seed) {
    return mutate(bytes, size, room, seed, ';');
}

std::size_t mutateLines(std::uint8_t* bytes, std::size_t size, std::size_t room, unsigned seed) {
    return mutate(bytes, size, room, seed, '\n');
}

}  // namespace tolven

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "support/shared_folder.h"

namespace tolven {

/// The game folder and two CD-ROM drives, in memory. The test spells paths as in a GameFolder; the
/// discs are its folders "disc1" and "disc2", and both are in their drives at first.
class TestFiles : public FileSystem {
public:
    explicit TestFiles(SharedFolder folder) : folder_(std::move(folder)) {}

    std::optional<std::string> contents(std::string_view path) const;
    bool exists(std::string_view path) const { return folder_.find(path) != nullptr; }
    void put(std::string_view path, std::string bytes) { folder_.put(path, std::move(bytes)); }
    void erase(std::string_view path) { folder_.erase(path); }
    const SharedFolder& folder() const { return folder_; }

    /// Discs are numbered 1 and 2.
    static Drive disc(int number) { return {"disc" + std::to_string(number)}; }
    void takeOutDisc(int number) { discsOut_.insert(disc(number).root); }
    void putInDisc(int number) { discsOut_.erase(disc(number).root); }

    /// Makes one operation fail, the next being number 1. Each open, read, test for writing,
    /// create, write, flush, replace and remove counts.
    void failOperation(int number) { failingOperation_ = operations_ + number; }
    /// Whether the operation that is to fail has yet to come.
    bool failurePending() const { return failingOperation_ > operations_; }
    void cancelFailure() { failingOperation_ = 0; }
    std::uint64_t operations() const { return operations_; }
    /// On a full disk files can be made, but each write stops half way.
    void setDiskFull(bool full) { diskFull_ = full; }
    void makeReadOnly(std::string_view path) { readOnly_.insert(SharedFolder::keyOf(path)); }

    // What the game has asked for, the oldest first.
    std::vector<std::string> opened;
    std::vector<std::string> missing;

    std::vector<Drive> discDrives() override;
    std::unique_ptr<InputFile> open(const Drive& drive, std::string_view path) override;
    bool isWritable(std::string_view path) override;
    std::unique_ptr<OutputFile> create(std::string_view path) override;
    bool replace(std::string_view from, std::string_view to) override;
    void remove(std::string_view path) override;

private:
    class Input;
    class Output;

    bool operationWorks() { return ++operations_ != failingOperation_; }
    std::optional<std::string> writablePath(std::string_view gamePath) const;

    SharedFolder folder_;
    std::set<std::string> discsOut_;
    std::set<std::string> readOnly_;
    std::uint64_t operations_ = 0;
    std::uint64_t failingOperation_ = 0;
    bool diskFull_ = false;
};

}  // namespace tolven

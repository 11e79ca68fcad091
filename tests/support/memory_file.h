/*
 * Serves file reads from a shared, unchanging string, so several readers can use the same bytes
 * without copying them.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/file_system.h"

namespace tolven {

/// Bytes that read like a file.
class MemoryFile : public InputFile {
public:
    explicit MemoryFile(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {}
    explicit MemoryFile(std::string bytes)
        : MemoryFile(std::make_shared<const std::string>(std::move(bytes))) {}

    std::uint64_t size() const override { return bytes_->size(); }
    bool read(std::uint64_t offset, std::span<char> bytes) override {
        // Once the offset is known to fit, the subtraction cannot wrap, while offset plus length
        // could. Of ten bytes, three can be read at offset 7, but not four.
        if (offset > size() || bytes.size() > size() - offset) return false;
        std::copy_n(bytes_->data() + offset, bytes.size(), bytes.data());
        return true;
    }

private:
    std::shared_ptr<const std::string> bytes_;
};

}  // namespace tolven

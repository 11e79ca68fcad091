#pragma once

#include <string>
#include <string_view>

// The writers of the game's text files. They take UTF-8 and give code page 949.

namespace tolven {

class LineWriter {
public:
    const std::string& bytes() const { return bytes_; }

protected:
    void line(std::string_view text);

private:
    std::string bytes_;
};

/// "data.dat": sections of names, which the game numbers in their order.
class NameListWriter : public LineWriter {
public:
    /// `section` is the keyword without its "START": "ITEM", "ROOM_NAME".
    NameListWriter& begin(std::string_view section);
    NameListWriter& name(std::string_view name, std::string_view text = {});
    NameListWriter& end(std::string_view section);
};

/// "rbindex.dat", "dialogData.dlg" and "herotrace.dat": numbered texts.
class IndexWriter : public LineWriter {
public:
    IndexWriter& entry(int id, std::string_view text);
};

/// "itemexp.dlg": the items' numbered explanations.
class ExplanationWriter : public LineWriter {
public:
    ExplanationWriter& entry(int number, std::string_view text);
};

/// "tolven.itm" and "tolven.evt": keys with their values.
class KeyValueWriter : public LineWriter {
public:
    KeyValueWriter& key(std::string_view key, std::string_view value);
    KeyValueWriter& key(std::string_view key, int value);
    /// Parts two steps of an event.
    KeyValueWriter& nextStep();
};

}  // namespace tolven

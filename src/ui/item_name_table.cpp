/*
 * Translates the item names that the program uses as keys into the wording shown to the player.
 * The constructor runs fill, which converts both columns of a constant table to CP949 and stores
 * them in a map. lookup then answers from that map and does not convert its argument, so callers
 * must pass a name that is in CP949 already. A name without a row gives an empty optional, not the
 * name itself.
 */
#include "ui/item_name_table.h"

#include <string_view>

#include "core/lookup.h"
#include "platform/code_page.h"

namespace tolven {

Global<ItemNameTable> itemNameTable;

namespace {

struct DisplayName {
    std::string_view item;
    std::string_view shown;
};

constexpr DisplayName kDisplayNames[] = {
    {"I중앙안채키", "중앙안채 열쇠"},
    {"I드라이버", "드라이버"},
    {"I쇠파이프", "쇠 파이프"},
    {"I퓨즈", "퓨즈"},
    {"I접견실SecurityCard", "접견실 Security Card"},
    {"I장식용손도끼", "장식용 손도끼"},
    {"I백포도주", "백포도주"},
    {"I이빨", "이빨"},
    {"I푸른동전", "푸른동전"},
    {"I엽총", "엽총"},
    {"I엽총탄알", "엽총탄알"},
    {"I쪽지", "쪽지"},
    {"I쇠꼬챙이", "쇠 꼬챙이"},
    {"I램프", "램프"},
    {"I구겨진신문지", "구겨진 신문지"},
    {"I성냥", "성냥"},
    {"I기름통", "기름통"},
    {"I포도주병(적)", "포도주병(적)"},
    {"I포도주병(청)", "포도주병(청)"},
    {"I포도주병(보)", "포도주병(보)"},
    {"I포도주병(흑)", "포도주병(흑)"},
    {"I포도주병(노)", "포도주병(노)"},
    {"LP판(진)", "LP판"},
    {"LP판(가)", "LP판"},
    {"I공구박스", "공구박스"},
    {"I기도문구가적힌나무판", "기도문구가 적힌 나무판"},
    {"I성모상", "성모상"},
    {"I성인의초상", "성인의 초상"},
    {"I성스러운문양이새겨진칼", "성스러운 문양이 새겨진 칼"},
    {"I십자가", "십자가"},
    {"I물병", "물병"},
    {"I성수", "성수"},
    {"I전선다발", "전선다발"},
    {"I비밀번호", "비밀번호"},
    {"I루비", "루비"},
    {"I기사의검", "기사의검"},
    {"I괘종시계열쇠", "괘종시계 열쇠"},
    {"I악보", "악보"},
    {"I퓨즈대용", "퓨즈 대용"},
    {"I불이켜진램프", "불이 켜진 램프"},
    {"I성스러운피조물", "성스러운 피조물"},
    {"I성수가채워진물병", "성수가 채워진 물병"},
    {"I루비가박힌기사의검", "루비가 박힌 기사의 검"},
    {"I탄약이채워진엽총", "탄약이 채워진 엽총"},
    {"I서윤의방키", "서윤의방 열쇠"},
    {"I도현의방키", "도현의방 열쇠"},
    {"I명옥의방키", "명옥의방 열쇠"},
    {"I서윤의일기장", "서윤의 일기장"},
    {"I한결신부의연락처", "한결신부의 연락처"},
    {"MIRELLE", "MIRELLE"},
};

}  // namespace

void ItemNameTable::fill() {
    for (const auto& [item, shown] : kDisplayNames) names_[toCp949(item)] = toCp949(shown);
}

std::optional<std::string> ItemNameTable::lookup(const std::string& itemName) const {
    return valueIn(names_, itemName);
}

}  // namespace tolven

/*
 * Holds the words, and where there is one the figure, for each page the player can read, in four
 * groups: loose papers, a diary, a file and a prayer roll. Several clues build their text or
 * figure from shared constants such as kWineOrder and kCandleOrder, so the clue follows when the
 * solution changes. houseDocuments calls the four builders and returns their results together.
 */
#include "documents.h"

#include <string>

#include "paint/dyes.h"

namespace tolven {
namespace {

std::string degrees(int temperature) {
    return std::to_string(temperature) + "°";
}

// Each key doubles as a picture name, since documentPictures stores the page under it.
std::map<std::string, DocumentPage> papers() {
    return {
        {"paper1",
         {"조카에게",
          {"이 편지를 읽을 때쯤 나는 집 아래에 있을 게다.", "사십 년을 지켜 온 봉인이 풀리고 있다.",
           "예배실의 십자가와 보일러실의 루비를", "하나로 맞추어 지하 제단으로 가져와 다오.",
           "먼저 서재에 있는 내 일기를 읽어라."},
          CrossAndRuby{},
          "외삼촌 서문호"}},
        {"paper2",
         {"계단 옆 철문",
          {"성물 없이는 절대로 내려가지 말 것."},
          LargeFigures{std::to_string(kKeypadCode)}}},
    };
}

std::array<DocumentPage, 5> diary() {
    return {{
        {"10월 3일",
         {"밤마다 바닥 아래에서", "문 두드리는 소리가 난다.", "그림자가 깨어난 것이다."}},
        {"10월 9일",
         {"지하실 열쇠는 책상 서랍에 두었다.", "서랍이 뻑뻑하니 세 번은 당겨야 한다.",
          "아래는 어두우니 손전등을 챙길 것."}},
        {"10월 14일",
         {"포도주 선반 뒤에 길을 숨겼다.", "놋쇠 고리가 달린 칸에",
          namesOf(kWineOrder) + " 차례로 눕히고", "손잡이를 당긴다."},
         BottleRow{kWineOrder}},
        {"10월 20일",
         {"초록 열쇠 조각을 배수구에 빠뜨렸다.", "손이 닿지 않는다.",
          "씹던 껌이라도 있으면 붙여 올릴 텐데."}},
        {"10월 27일",
         {"예배실의 인형에게 양초를 맡겼다.", "그 아이는 가운데 단추를 좋아한다.",
          "오늘 밤, 나는 아래로 내려간다."},
         ThreeButtons{1}},
    }};
}

// Sockets count from one, so 0 would read before the start of the order.
std::string keyBlockIn(int socket) {
    return std::string(dyeOf(kKeyBlockOrder[socket - 1]).name);
}

std::array<DocumentPage, 6> caretakersFile() {
    // Five times -9 is -45, and +7 and +4 bring that to -34, so the build fails unless the target
    // lies 34 below the start. The last page spells these steps out as fixed text.
    static_assert(kDialStart - 9 * 5 + 7 + 4 == kDialTarget, "the last page must say how");
    return {{
        {"보일러실 관리 기록", {"관리인 외", "열람 금지"}},
        {"1. 철문",
         {"열쇠 조각 네 개를", "모두 모아야 열린다.", "빨강은 위층에,", "파랑은 선반 뒤에 있다."}},
        {"2. 조각의 자리",
         {"아래 " + keyBlockIn(1) + ", 왼쪽 " + keyBlockIn(2) + ",",
          "위 " + keyBlockIn(3) + ", 오른쪽 " + keyBlockIn(4)},
         RoundLock{kKeyBlockOrder}},
        {"3. 경고", {"철문을 열면", "증기가 샌다.", "곧바로 온도를", "내려야 한다."}},
        {"4. 온도",
         {"평소 " + degrees(kDialStart), "안전 온도 " + degrees(kDialTarget), "단추는 +4, +7, -9"},
         LargeFigures{degrees(kDialTarget)}},
        {"5. 요령", {"-9를 다섯 번,", "+7을 한 번,", "+4를 한 번."}, LargeFigures{"-9×5 +7 +4"}},
    }};
}

// Takes a number from one, so holder 1 reads kCandleOrder[0], and puts the same hue into the verse
// and the figure.
DocumentPage verseOfHolder(int number, const std::string& ordinal) {
    const Hue hue = kCandleOrder[number - 1];
    return {"",
            {ordinal + " 자리에는", std::string(dyeOf(hue).inVerse) + " 초"},
            NumberedCandle{number, hue}};
}

// The count is fixed because addRoll takes exactly ten pages, one for each picture name it holds.
std::array<DocumentPage, 10> prayerRoll() {
    return {{
        {"봉인의 기도", {"다섯 불을", "차례로 밝혀라"}},
        verseOfHolder(1, "첫째"),
        verseOfHolder(2, "둘째"),
        verseOfHolder(3, "셋째"),
        verseOfHolder(4, "넷째"),
        verseOfHolder(5, "다섯째"),
        {"", {"십자가에", "붉은 돌을 박으면", "성물이 깨어나리라"}, CrossAndRuby{}},
        {"", {"도끼가 오르거든", "날이 향하지 않는", "쪽으로 비켜서라"}},
        {"", {"총구가 번쩍이거든", "불꽃이 없는", "쪽으로 피하라"}},
        {"", {"결계가 꺼지기 전에", "성물을", "제단에 놓아라"}},
    }};
}

}  // namespace

Documents houseDocuments() {
    return {papers(), diary(), caretakersFile(), prayerRoll()};
}

}  // namespace tolven

#include "frame/menu/leaderboard_list.h"

#include <charconv>

#include "engine/ui/numerals.h"
#include "engine/ui/utf8.h"
#include "frame/localization/localize_text.h"

namespace trellis {
namespace {

// Other clients of the server may choose far longer names than ours lets the player type.
constexpr std::size_t kLongestName = 20;
constexpr std::size_t kMaxBytesPerCharacter = 4;

// 0 unless it is a number.
int RankOf(const platform::LeaderboardRecord& record) {
    const char* end = record.Rank.data() + record.Rank.size();
    int rank = 0;
    return std::from_chars(record.Rank.data(), end, rank).ptr == end ? rank : 0;
}

bool IsDirectionControl(char32_t letter) {
    return (letter >= U'\u202a' && letter <= U'\u202e') || (letter >= U'\u2066' && letter <= U'\u2069');
}

// Each name keeps a direction of its own, so that none can turn the others round.
std::string Shortened(std::string_view name) {
    std::u32string letters = DecodeUtf8(name.substr(0, (kLongestName + 1) * kMaxBytesPerCharacter));
    std::erase_if(letters, IsDirectionControl);
    if (letters.size() > kLongestName) letters.replace(kLongestName - 1, std::u32string::npos, U"…");
    std::replace(letters.begin(), letters.end(), U'\n', U' ');
    return EncodeUtf8(U"\u2068" + letters + U"\u2069");
}

void Write(const LeaderboardList::Row& row, std::string_view name, const std::string& score, bool own) {
    row.username->text = Shortened(name);
    row.score->text = WithShownDigits(score);
    row.background->color = own ? LeaderboardList::kOwnRow : Color();
}

}  // namespace

void LeaderboardList::Show(const Leaderboard& board, const std::string& me) {
    gameName->text = Localized(board.gameId);
    gamePicture->sprite = "tiles/" + board.gameId;
    for (const Row& row : rows) Write(row, "", "", false);
    rows.back().rank->text = Numeral(kRows);

    bool found = false;
    for (const platform::LeaderboardRecord& record : board.Records) {
        const int rank = RankOf(record);
        if (rank < 1 || rank > kRows) continue;
        // By id, since the board keeps a former name until the record improves.
        const bool own = record.OwnerId == board.playerId;
        Write(rows[rank - 1], record.Username, record.Score, own);
        found |= own;
    }
    if (found) return;
    for (const platform::LeaderboardRecord& record : board.OwnerRecords) {
        if (RankOf(record) < 1) continue;
        rows.back().rank->text = Numeral(RankOf(record));
        Write(rows.back(), me, record.Score, true);
    }
}

}  // namespace trellis

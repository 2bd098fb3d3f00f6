// The board server's scripts (see BoardServer.h).
#include "BoardServer.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "AvatarPicture.h"
#include "BoardRules.h"

namespace fs = std::filesystem;

namespace board {

namespace {
constexpr const char* kBase = "/Tolvenka/Tolvenka/";
constexpr const char* kBoardTable = "usetramvora";
constexpr const char* kRewardTable = "weeklyreward";
constexpr const char* kNoData = "null";

std::string Param(const httplib::Request& req, const char* name) {
    return req.has_param(name) ? req.get_param_value(name) : std::string{};
}

bool ReadFile(const fs::path& path, std::string& out, size_t max) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    if (fs::file_size(path, ec) > max || ec) return false;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return static_cast<bool>(in) || in.eof();
}

std::string Join(const std::array<std::string, 3>& parts) {
    return parts[0] + "," + parts[1] + "," + parts[2];
}
}  // namespace

BoardServer::BoardServer(BoardStore& store, std::string dataDir, std::function<int64_t()> now)
    : store_(store),
      dataDir_(std::move(dataDir)),
      now_(std::move(now)),
      http_(std::make_unique<httplib::Server>()) {
    Route();
}

BoardServer::~BoardServer() {
    Stop();
}

int64_t BoardServer::Now() const {
    if (now_) return now_();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string BoardServer::RowText(const BoardRow& r, int week, int64_t secondsLeft) {
    return r.name + ";" + r.avatar + ";" + std::to_string(r.allTime) + ";" + std::to_string(r.boardScore) +
           ";" + std::to_string(week) + ";" + std::to_string(secondsLeft) + ";" + std::to_string(r.rowId) +
           ";" + std::to_string(r.likes) + ";" + r.country;
}

std::string BoardServer::PostScore(const httplib::Request& req) {
    if (Param(req, "table") != kBoardTable) return "Error";
    auto id = BoardRules::CheckIdUser(Param(req, "idUser"));
    if (!id) return "Error";
    ScorePost post;
    post.idUser = *id;
    post.name = BoardRules::CleanText(Param(req, "name"), BoardRules::kMaxName);
    if (post.name.empty()) post.name = "Player";
    post.avatar = BoardRules::CleanText(Param(req, "avatar"), BoardRules::kMaxAvatar);
    if (post.avatar.rfind("http://", 0) != 0 && post.avatar.rfind("https://", 0) != 0) post.avatar = "Null";
    post.country = BoardRules::CleanCountry(Param(req, "country"));
    post.score = BoardRules::ClampNumber(Param(req, "score"), 0, BoardRules::kMaxScore, 0);
    post.scoreWeek = BoardRules::ClampNumber(Param(req, "scoreWeek"), 0, BoardRules::kMaxScore, 0);
    store_.PostScore(post, BoardRules::WeekOf(Now()));
    return "Done";
}

std::string BoardServer::GetBoard(const httplib::Request& req, BoardKind kind) {
    if (Param(req, "table") != kBoardTable) return kNoData;
    // Each script answers its own order only.
    const std::string order = Param(req, "order");
    const char* expected = kind == BoardKind::Dogecoin ? "ScoreDoge"
                           : kind == BoardKind::Tier   ? "Score"
                                                       : "ScoreWeek";
    if (order != expected) return kNoData;
    const int64_t now = Now();
    BoardQuery q;
    q.kind = kind;
    q.week = BoardRules::WeekOf(now);
    q.limit = static_cast<int>(BoardRules::ClampNumber(Param(req, "limit"), 1, BoardRules::kMaxLimit, 15));
    if (kind == BoardKind::Country) q.country = BoardRules::CleanCountry(Param(req, "country"));
    if (kind == BoardKind::Tier) {
        q.minScore = BoardRules::ClampNumber(Param(req, "minScore"), 0, BoardRules::kMaxScore, 0);
        if (req.has_param("maxScore"))
            q.maxScore = BoardRules::ClampNumber(Param(req, "maxScore"), 0, BoardRules::kMaxScore,
                                                 BoardRules::kMaxScore);
    }
    const std::vector<BoardRow> rows = store_.Board(q);
    if (rows.empty()) return kNoData;
    std::string out;
    const int64_t left = BoardRules::SecondsLeftInWeek(now);
    for (const BoardRow& r : rows) out += RowText(r, q.week, left) + "\n";
    return out;
}

std::string BoardServer::PostLike(const httplib::Request& req) {
    if (Param(req, "table") != kBoardTable) return "Error";
    auto id = BoardRules::CheckIdUser(Param(req, "idUser"));
    const int64_t row = BoardRules::ClampNumber(Param(req, "id"), 0, INT64_MAX, 0);
    const std::string like = Param(req, "like");
    // A like needs its player: without one it could be repeated without limit.
    if (!id || row <= 0 || (like != "add" && like != "rem")) return "Error";
    return store_.Like(*id, row, like == "add") ? "Done" : "Error";
}

std::string BoardServer::PostTopper(const httplib::Request& req) {
    if (Param(req, "table") != kRewardTable) return "Error";
    // The week's top three are the server's own: a client's report is heard and not used.
    if (!req.has_param("sttoper")) return "Done";
    auto id = BoardRules::CheckIdUser(Param(req, "myID"));
    const int current = BoardRules::WeekOf(Now());
    const int64_t week = BoardRules::ClampNumber(Param(req, "week"), 0, current, -1);
    if (!id || week < 0 || week >= current) return "Error";
    return store_.Claim(static_cast<int>(week), *id) ? "Done" : "Error";
}

std::string BoardServer::GetTopper(const httplib::Request& req) {
    if (Param(req, "table") != kRewardTable) return kNoData;
    auto id = BoardRules::CheckIdUser(Param(req, "myID"));
    if (!id) return kNoData;
    const WeekTop top = store_.TopOfWeek(BoardRules::WeekOf(Now()) - 1);
    std::array<std::string, 3> ids, flags;
    for (int i = 0; i < 3; ++i) {
        ids[i] = std::to_string(top.rowIds[i]);
        flags[i] = top.claimed[i] ? "1" : "0";
    }
    const auto mine = store_.RowIdOf(*id);
    return std::to_string(top.week) + ";" + Join(ids) + ";" + Join(flags) + ";" +
           (mine ? std::to_string(*mine) : "-1");
}

std::string BoardServer::GetDaily(DailyKind kind) {
    std::string record = store_.DailyRecord(kind, Now() / 86400);
    return record.empty() ? kNoData : record;
}

void BoardServer::Route() {
    auto text = [](httplib::Response& res, const std::string& body) { res.set_content(body, "text/plain"); };
    auto guard = [text](auto handler) {
        return [handler, text](const httplib::Request& req, httplib::Response& res) {
            try {
                text(res, handler(req));
            } catch (const std::exception& e) {
                res.status = 500;
                text(res, "Error");
                std::fprintf(stderr, "board-server: %s\n", e.what());
            }
        };
    };
    const std::string base = kBase;
    http_->Post(base + "PostScoreQz.php", guard([this](const httplib::Request& r) { return PostScore(r); }));
    http_->Post(base + "GetScoreQz.php",
                guard([this](const httplib::Request& r) { return GetBoard(r, BoardKind::World); }));
    http_->Post(base + "GetScoreCountryQz.php",
                guard([this](const httplib::Request& r) { return GetBoard(r, BoardKind::Country); }));
    http_->Post(base + "GetDCScoreQz.php",
                guard([this](const httplib::Request& r) { return GetBoard(r, BoardKind::Dogecoin); }));
    http_->Post(base + "GetScoreRankQz.php",
                guard([this](const httplib::Request& r) { return GetBoard(r, BoardKind::Tier); }));
    http_->Post(base + "PostLikeQz.php", guard([this](const httplib::Request& r) { return PostLike(r); }));
    http_->Post(base + "PostToperQz.php", guard([this](const httplib::Request& r) { return PostTopper(r); }));
    http_->Post(base + "GetToperQz.php", guard([this](const httplib::Request& r) { return GetTopper(r); }));
    // The daily records come by a plain get from the menu and by a post from the pause box.
    for (auto [path, kind, table] : {std::tuple{"GetMissions.php", DailyKind::Mission, "missionsebok"},
                                     std::tuple{"GetChallenge.php", DailyKind::Challenge, "challengeebok"}}) {
        auto handler = guard([this, kind, table](const httplib::Request& r) {
            return Param(r, "table") == table ? GetDaily(kind) : std::string(kNoData);
        });
        http_->Get(base + path, handler);
        http_->Post(base + path, handler);
    }
    http_->Post(base + "ChangeLink.php", guard([](const httplib::Request&) { return std::string(kNoData); }));

    http_->Get(base + "AssetBundles/GetVersion.php",
               [this, text](const httplib::Request&, httplib::Response& res) {
                   std::string v;
                   if (!ReadFile(fs::path(dataDir_) / "AssetBundles" / "version", v, 64)) {
                       res.status = 404;
                       return;
                   }
                   while (!v.empty() && (v.back() == '\n' || v.back() == '\r' || v.back() == ' '))
                       v.pop_back();
                   text(res, "version: " + v);
               });
    http_->Get(base + "AssetBundles/Android/terrainsdata", [this, text](const httplib::Request&,
                                                                        httplib::Response& res) {
        std::string body;
        if (!ReadFile(fs::path(dataDir_) / "AssetBundles" / "Android" / "terrainsdata", body, 64u << 20)) {
            res.status = 404;
            return;
        }
        text(res, body);
    });
    // Only plain picture names: no path of a request reaches outside the avatar folder.
    http_->Get(base + R"(Avatars/([A-Za-z0-9_-]{1,32})\.jpg)",
               [this](const httplib::Request& req, httplib::Response& res) {
                   const std::string name = req.matches[1];
                   std::string body;
                   if (!ReadFile(fs::path(dataDir_) / "Avatars" / (name + ".jpg"), body, 1u << 20))
                       body = AvatarPicture::Drawn(name);
                   res.set_content(body, "image/png");
               });
}

bool BoardServer::Bind(const std::string& host, int port) {
    // Each keep-alive connection holds a worker while it lasts: room for many clients at once.
    http_->new_task_queue = [] { return new httplib::ThreadPool(128); };
    http_->set_keep_alive_max_count(1000);
    // Replies go out at once, not held back for a delayed acknowledgement.
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_timeout(10);
    http_->set_payload_max_length(64 * 1024);
    if (port == 0) {
        port_ = http_->bind_to_any_port(host);
        return port_ > 0;
    }
    if (!http_->bind_to_port(host, port)) return false;
    port_ = port;
    return true;
}

void BoardServer::Serve() {
    http_->listen_after_bind();
}

void BoardServer::Stop() {
    if (http_) http_->stop();
}

}  // namespace board

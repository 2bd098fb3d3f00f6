// The like button of a board row (see ButtonLike.h).
#include "online/ButtonLike.h"

#include <algorithm>

#include "online/BoardRows.h"
#include "online/OnlineModules.h"
#include "online/ServerRequest.h"
#include "state/Modules.h"

using namespace engine;

// Keeps a row's like count, its label and the saved list of liked ids in step. SetValue loads the
// server's count, with unreadable text counting as 0; ClickLike looks idLike up in the shared
// Modules::listIDLike to choose between liking and taking back, then saves, redraws and posts. The
// post carries status, so that must be set before PostLike runs.
void ButtonLike::SetValue(const std::string& text) {
    long long n = 0;
    count_ = BoardRows::ReadInt(text, n) ? static_cast<int>(std::clamp<long long>(n, 0, 1'000'000'000)) : 0;
    Show(count_);
}

void ButtonLike::Show(int count) {
    count_ = count;
    if (Label* label = textLike.get()) label->text = std::to_string(count);
}

void ButtonLike::ClickLike() {
    if (idLike.empty()) return;
    auto& liked = Modules::listIDLike;
    auto at = std::find(liked.begin(), liked.end(), idLike);
    if (at != liked.end()) {
        // A count of 0 cannot go lower, so the tap ends here with the id still listed and nothing
        // posted.
        if (count_ <= 0) return;
        liked.erase(at);
        Modules::SaveListIDLike();
        Show(count_ - 1);
        status = "rem";
    } else {
        liked.push_back(idLike);
        // The oldest id sits at the front, so the 101st like pushes out the first.
        if (liked.size() > kMaxLiked) liked.erase(liked.begin());
        Modules::SaveListIDLike();
        Show(count_ + 1);
        status = "add";
    }
    PostLike();
}

void ButtonLike::PostLike() {
    StartRoutine(ServerRequest::Post(Modules::linkLike,
                                     {{"table", OnlineModules::kBoardTable},
                                      {"id", idLike},
                                      {"like", status},
                                      {"idUser", OnlineModules::PlayerId()}},
                                     {}));
}

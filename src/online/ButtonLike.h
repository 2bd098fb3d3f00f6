// ButtonLike: the like button on every board row. A tap likes the row (or takes the like back)
// at once on screen and posts it with the player's id, so the server counts one like per
// player and row; the count it starts from is the server's, as the board page set it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

class ButtonLike : public engine::Behaviour<ButtonLike> {
  public:
    static constexpr size_t kMaxLiked = 100;

    std::string idLike;
    engine::Ref<engine::Label> textLike;
    std::string status = "add";

    void ClickLike();
    // The row's like count as the server sent it.
    void SetValue(const std::string& text);
    void PostLike();
    int count() const { return count_; }

    static void BindOperations(engine::Operations<ButtonLike>& ops) {
        ops.Bind("ClickLike", &ButtonLike::ClickLike);
    }

  private:
    void Show(int count);
    int count_ = 0;
};

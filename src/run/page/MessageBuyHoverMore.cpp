// The in-run hoverboard buy box (see MessageBuyHoverMore.h).
#include "run/page/MessageBuyHoverMore.h"

#include "state/Modules.h"

int& MessageBuyHoverMore::Stock() {
    return Modules::totalSkis;
}

int MessageBuyHoverMore::Cap() {
    return Modules::maxHoverboard;
}

void MessageBuyHoverMore::SaveStock() {
    Modules::SaveSkis();
}

void MessageBuyHoverMore::ShowItem() {
    // The board on trial, else the one in use.
    if (engine::Image* icon = iconHover.get())
        if (engine::SpritePtr board = Modules::ChangeIconHoverboard("")) icon->sprite = board;
}

void MessageBuyHoverMore::AfterCancel() {
    Modules::useSkisAfterBuy = true;
}

// The twin fields of one gear kind on the gear page and in the state holder (see
// PageConstructHero.h): the page's two source files share it.
#pragma once

#include <string>
#include <vector>

#include "menus/pages/PageConstructHero.h"
#include "state/Modules.h"

struct PageConstructHero::Twin {
    Kind kind;
    ObjectRef* panelBuy;
    ObjectRef* panelBuyList;
    TextRef* textValue;
    TextRef* textNote;
    ObjectRef* content;
    ObjectRef* itemTemp;
    Vector3* pointShowThum;
    Vector3* scaleShowThum;
    Vector3* pointShowEffect;
    Vector3* scaleShowEffect;
    ImageRef* iconSale;
    Color* colorOriginButBuy;
    std::string* valueOriginButBuy;
    ObjectRef* butTrial;
    ObjectRef* buyIcon;  // none for boats
    std::string* codeChoose;
    int* indexChoose;
    bool* mesLoadList;
    int* runLoadList;
    bool* showError;
    // The state holder's gear of the kind.
    std::string* codeUse;
    Modules::TextList* listUnlock;
    Modules::TextList* listTrial;
    std::string* codeTrying;
    void (*saveUse)();
    void (*saveUnlock)();
    void (*saveTrial)();
    // The note texts, the operation its thumbnails call, the background's unlock trigger and
    // the delayed call that puts the buy button's text back.
    const std::vector<std::vector<std::string>>& (*notes)();
    const char* focusOperation;
    const char* unlockTrigger;
    const char* resetOperation;

    bool Owned(const std::string& code) const;
    bool InTrialList(const std::string& code) const;
};

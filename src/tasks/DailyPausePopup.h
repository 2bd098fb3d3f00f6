// DailyPausePopup: the daily mission or challenge inside the pause box
// (MissionsControllerPausePopup and ChallengeControllerPausePopup). It shows the held record as
// it stands, without touching the run's progress, or fetches one when none is held; the pause
// box's button adopts a fetched record.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "state/Modules.h"
#include "tasks/DailyOffer.h"

template <class T, DailyOffer::Kind K>
class DailyPausePopup : public engine::Behaviour<T> {
  public:
    DailyOffer::View view;
    float requestTime = 0.1f, maxTime = 10;

    void OnEnable() override { StartShowMessage(true); }

    void StartShowMessage(bool updateLanguages) {
        if (updateLanguages) UpdateLanguage();
        ShowNoContent(true);
        if (offer_.use().empty()) {
            GetValue();
            return;
        }
        offer_.autoGet() = false;
        ShowNoContent(false);
        // Mid-run: the items and letters already collected stay as they are.
        offer_.SetValueContent(view, offer_.use(), false);
    }

    void UpdateLanguage() { offer_.UpdateLanguage(view); }

    void GetNew() {
        if (offer_.fetched().empty() || offer_.fetched() == offer_.use()) return;
        offer_.Adopt();
    }

    void GetValue() {
        this->StartRoutine(offer_.Fetch(true, [this](const std::string& reply) {
            if (!offer_.Accept(reply)) {
                HandleFailLoad();
                return;
            }
            ShowNoContent(false);
            offer_.SetValueContent(view, offer_.fetched(), false);
            if (offer_.autoGet()) offer_.Adopt();
        }));
    }

    void HandleFailLoad() { ShowNoContent(true); }
    void SetValueContent(const std::string& record) { offer_.SetValueContent(view, record, false); }

  protected:
    static void BindCommon(engine::Operations<T>& ops) {
        ops.Bind("StartShowMessage", &T::StartShowMessage);
        ops.Bind("UpdateLanguage", &T::UpdateLanguage);
        ops.Bind("HandleFailLoad", &T::HandleFailLoad);
        ops.Bind("SetValueContent", &T::SetValueContent);
    }

  private:
    void ShowNoContent(bool shown) {
        if (view.textNoContent) view.textNoContent->gameObject()->SetActive(shown);
        if (view.parentContent) view.parentContent->SetActive(!shown);
    }

    DailyOffer offer_{K};
};

// DailyMenuPopup: the menu's daily mission or challenge box (MissionsController and
// ChallengeController are its two kinds). It shows the held record, or fetches one when none is
// held; Apply adopts a fetched record, Cancel drops the held one and asks for another, and the
// close button or the back key closes the box.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/Modules.h"
#include "tasks/DailyOffer.h"
#include "tasks/LanguageTask.h"
#include "texts/AllLanguages.h"
#include "texts/MessageTexts.h"

template <class T, DailyOffer::Kind K>
class DailyMenuPopup : public engine::Behaviour<T> {
  public:
    engine::Ref<engine::GameObject> messageBox;
    DailyOffer::View view;
    engine::Ref<engine::Image> imageButApplyCancel;
    engine::Color colorApply{0.3f, 0.75f, 0.3f, 1}, colorCancel{0.85f, 0.25f, 0.25f, 1};
    engine::Ref<engine::Label> textApplyCancel;
    float requestTime = 0.1f, maxTime = 10;
    // The box is prepared while hidden: its fetch runs on this active component (the main page).
    engine::Ref<engine::Component> routineHost;

    void OnEnable() override { openedFrame_ = engine::Time::frameCount(); }
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && engine::Time::frameCount() != openedFrame_)
            ButtonCloseClick();
    }

    void StartShowMessage(bool updateLanguages) {
        if (updateLanguages) UpdateLanguage();
        HandleFailLoad();
        if (offer_.use().empty()) {
            GetValue();
            return;
        }
        offer_.autoGet() = false;
        ShowContent(true);
        offer_.SetValueContent(view, offer_.use(), true);
        SetButton(false);
        offer_.ResetRun();
    }

    void UpdateLanguage() {
        offer_.UpdateLanguage(view);
        SetButton(offer_.use().empty());
    }

    void ButtonApplyCancelClick() {
        Modules::PlayAudioClipFree(Modules::audioButton);
        const engine::Label* caption = textApplyCancel.get();
        const auto& cancel = AllLanguages::menuCancel();
        if (caption && std::find(cancel.begin(), cancel.end(), caption->text) != cancel.end()) {
            // The player drops the held record and asks for another.
            SetButton(true);
            offer_.use() = "";
            offer_.SaveUse();
            HandleFailLoad();
            GetValue();
        } else if (view.textNoContent && !view.textNoContent->gameObject()->activeSelf()) {
            GetNew();
        } else {
            ButtonCloseClick();
        }
    }

    void ButtonCloseClick() {
        offer_.SaveUse();
        Modules::PlayAudioClipFree(Modules::audioButton);
        engine::GameObject* box = messageBox ? messageBox.get() : this->gameObject();
        if (auto* animator = box->template GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
    }

    void GetNew() {
        SetButton(false);
        offer_.Adopt();
    }

    void GetValue() {
        engine::Ref<T> self(static_cast<T*>(this));
        auto done = [self](const std::string& reply) {
            if (T* popup = self.get()) popup->Received(reply);
        };
        engine::Component* host = routineHost.get();
        if (!host || !host->gameObject()->activeInHierarchy()) host = this;
        host->StartRoutine(offer_.Fetch(false, done));
    }

    void Received(const std::string& reply) {
        if (!offer_.Accept(reply)) {
            HandleFailLoad();
            return;
        }
        ShowContent(true);
        offer_.SetValueContent(view, offer_.fetched(), true);
        SetButton(true);
        if (offer_.autoGet()) GetNew();
    }

    void HandleFailLoad() {
        SetButton(true);
        ShowContent(false);
    }

    void SetValueContent(const std::string& record) { offer_.SetValueContent(view, record, true); }

  protected:
    static void BindCommon(engine::Operations<T>& ops) {
        ops.Bind("StartShowMessage", &T::StartShowMessage);
        ops.Bind("UpdateLanguage", &T::UpdateLanguage);
        ops.Bind("ButtonApplyCancelClick", &T::ButtonApplyCancelClick);
        ops.Bind("ButtonCloseClick", &T::ButtonCloseClick);
        ops.Bind("HandleFailLoad", &T::HandleFailLoad);
        ops.Bind("SetValueContent", &T::SetValueContent);
    }

  private:
    void ShowContent(bool shown) {
        if (view.textNoContent) view.textNoContent->gameObject()->SetActive(!shown);
        if (view.parentContent) view.parentContent->SetActive(shown);
    }
    // Apply (a record to take) or Cancel (a record held).
    void SetButton(bool apply) {
        if (engine::Label* caption = textApplyCancel.get()) {
            caption->text =
                LanguageTask::Text(apply ? AllLanguages::menuApply() : AllLanguages::menuCancel());
            if (engine::FontPtr font = MessageTexts::FontA()) caption->font = font;
        }
        if (engine::Image* face = imageButApplyCancel.get()) face->color = apply ? colorApply : colorCancel;
    }

    DailyOffer offer_{K};
    uint64_t openedFrame_ = ~uint64_t{0};
};

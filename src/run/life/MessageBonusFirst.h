// MessageBonusFirst: the box that tells of the bonus paid at the first decline ever; its
// button ends the run.
#pragma once

#include "engine/core/Component.h"

class MessageBonusFirst : public engine::Behaviour<MessageBonusFirst> {
  public:
    static void BindOperations(engine::Operations<MessageBonusFirst>& ops);

    void OnEnable() override;
    void ButtonCloseBox();

  private:
    bool armed = false;
};

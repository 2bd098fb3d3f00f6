// DailyOffer: what the four daily popups (menu and pause, mission and challenge) share: the
// held, fetched and completed records of one kind, the server fetch, the acceptance of a reply
// and the adoption of a record, and the display of a record in a popup.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

class DailyOffer {
  public:
    enum class Kind { mission, challenge };

    // The popup's labels and images; a challenge shows its word in `textValueText` instead of
    // the icons and numbers.
    struct View {
        engine::Ref<engine::Image> iconRequire, iconResult;
        engine::Ref<engine::Label> numRequire, numResult, textValueText;
        engine::Ref<engine::Label> textTitle, textInfo, textNote, textNoContent;
        engine::Ref<engine::GameObject> parentContent;
    };

    explicit DailyOffer(Kind kind) : kind_(kind) {}

    Kind kind() const { return kind_; }
    std::string& use() const;
    std::string& fetched() const;
    std::string& old() const;
    bool& autoGet() const;
    bool newDay() const;
    void SaveUse() const;
    // Parses the adopted record into the run's counters.
    void ResetRun() const;
    // The record is well formed and fits the catalogues.
    bool Valid(const std::string& record) const;

    // A reply of the server: content when it holds a valid record other than the one completed
    // today (the reply is then the fetched record). With autoGet the record is adopted at once.
    bool Accept(std::string reply) const;
    void Adopt() const;

    // The fetch: a plain get from the menu, a form post from the pause box. Gives the reply's
    // text, empty when the request failed.
    engine::Routine Fetch(bool post, std::function<void(const std::string&)> done) const;

    // Texts and fonts of the popup; the note only where the popup has one.
    void UpdateLanguage(const View& view) const;
    // Shows a record: the item and reward icons with their numbers, or the word. `boardIcon`: a
    // hoverboard reward shows the player's own board.
    void SetValueContent(const View& view, const std::string& record, bool boardIcon) const;

  private:
    Kind kind_;
};

// The game's local notifications as the scene sets them: the reminder messages in the
// player's language, the days and times of the reminders, and the weekend special.
#pragma once

#include <string>
#include <vector>

namespace ServicesNotifications {

// The reminder messages of one language (index as Modules::indexLanguage; English past the end).
const std::vector<std::string>& Messages(int language);
const std::string& SpecialMessage(int language);
// The scheduler object of the main scene, filled for the current language.
void Build();

}  // namespace ServicesNotifications

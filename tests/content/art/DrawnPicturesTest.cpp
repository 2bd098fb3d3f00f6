// The drawn rounded pictures and the splash are shared while shown and let go when nothing shows
// them; painted again, they come out pixel for pixel the same.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/art/Pictures.h"

using engine::SpritePtr;
using engine::TexturePtr;

TEST(DrawnPictures, SharedWhileShownAndPaintedAlikeAfterwards) {
    SpritePtr panel = Pictures::Panel(440, 560);
    EXPECT_EQ(Pictures::Panel(440, 560), panel);
    EXPECT_NE(Pictures::Button(440, 560), panel);
    const std::vector<uint8_t> pixels = panel->texture->rgba;
    const float border = panel->border[0];
    std::weak_ptr<engine::Texture> gone = panel->texture;
    panel.reset();
    EXPECT_TRUE(gone.expired());
    SpritePtr again = Pictures::Panel(440, 560);
    EXPECT_EQ(again->texture->rgba, pixels);
    EXPECT_EQ(again->border[0], border);

    TexturePtr splash = Pictures::Splash();
    EXPECT_EQ(Pictures::Splash(), splash);
    const std::vector<uint8_t> sky = splash->rgba;
    std::weak_ptr<engine::Texture> old = splash;
    splash.reset();
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(Pictures::Splash()->rgba, sky);
}

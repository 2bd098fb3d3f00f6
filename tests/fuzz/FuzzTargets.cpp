// The table of fuzz targets by name.
#include "fuzz/FuzzTargets.h"

namespace fuzz {

// Builds the table of names and functions on the first call and returns that same table
// afterwards, so references to its entries stay valid; the replay test makes one case per entry.
const std::vector<Target>& AllTargets() {
    static const std::vector<Target> targets = {
        {"input_script", InputScriptTarget},   {"piece_data", PieceDataTarget},
        {"version_reply", VersionReplyTarget}, {"bundle", BundleTarget},
        {"stored_values", StoredValuesTarget}, {"rich_text", RichTextTarget},
        {"pose_clip", PoseClipTarget},         {"gear_catalogue", GearCatalogueTarget},
        {"tamper_check", TamperCheckTarget},
        {"board_reply", BoardReplyTarget},     {"picture", PictureTarget},
    };
    return targets;
}

}  // namespace fuzz

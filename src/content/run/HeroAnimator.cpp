// HeroAnimator: states, lengths, loops, end events and bone poses of the hero's clips.
#include "content/run/HeroAnimator.h"

#include <cstdio>

#include "engine/core/Log.h"

using namespace engine;

namespace {

// Each look stands for one set of pose keys in KeysOf, and many clips of kClips share a look. A
// new look needs a case there; without one its clips get a pose without keys.
enum class Look {
    Run,
    Jump,
    Roll,
    Left,
    Right,
    Fall,
    DieFront,
    DieBack,
    Idle,
    Wave,
    Stumble,
    SideLeft,
    SideRight,
    Ride,
    Fly
};

// One row becomes one animator state in Build. The loop flag also decides whether the state gets
// the end event, so a one-shot clip marked as a loop would never report its end.
struct ClipRow {
    const char* name;
    float length;
    bool loop;
    Look look;
};

// Loops play until another action starts a clip; every other clip ends its action.
const ClipRow kClips[] = {
    {"RunNormal", 0.6f, true, Look::Run},
    {"RunSlow", 0.9f, true, Look::Run},
    {"RunMagnet", 0.6f, true, Look::Run},
    {"RunSneaker", 0.5f, true, Look::Run},
    {"RunSneakerMagnet", 0.5f, true, Look::Run},
    {"RunSkis", 1.0f, true, Look::Ride},
    {"RunSkisMagnet", 1.0f, true, Look::Ride},
    {"RunBoat", 1.0f, true, Look::Ride},
    {"RunBoatMagnet", 1.0f, true, Look::Ride},
    {"RunCable", 1.0f, true, Look::Ride},
    {"RunCableMagnet", 1.0f, true, Look::Ride},
    {"RunRocket", 1.0f, true, Look::Fly},
    {"RunRocketMagnet", 1.0f, true, Look::Fly},
    {"RunBroom", 1.0f, true, Look::Ride},
    {"RunBroomMagnet", 1.0f, true, Look::Ride},
    {"RunJetBall", 1.0f, true, Look::Fly},
    {"RunJetBallMagnet", 1.0f, true, Look::Fly},
    {"RunJumper", 1.0f, true, Look::Fly},
    {"RunBonus", 1.0f, true, Look::Fly},
    {"JumpNormal", 0.7f, false, Look::Jump},
    {"JumpPower", 0.9f, false, Look::Jump},
    {"JumpMagnet", 0.7f, false, Look::Jump},
    {"JumpMagnetPower", 0.9f, false, Look::Jump},
    {"JumpSkis", 0.7f, false, Look::Jump},
    {"JumpSkisPower", 0.9f, false, Look::Jump},
    {"JumpSkisMagnet", 0.7f, false, Look::Jump},
    {"JumpSkisMagnetPower", 0.9f, false, Look::Jump},
    {"JumpCable", 0.7f, false, Look::Jump},
    {"JumpCablePower", 0.9f, false, Look::Jump},
    {"JumpCableMagnet", 0.7f, false, Look::Jump},
    {"JumpCableMagnetPower", 0.9f, false, Look::Jump},
    {"JumpBoat", 0.7f, false, Look::Jump},
    {"JumpBoatPower", 0.9f, false, Look::Jump},
    {"JumpBoatMagnet", 0.7f, false, Look::Jump},
    {"JumpBoatMagnetPower", 0.9f, false, Look::Jump},
    {"DownNormal", 0.8f, false, Look::Roll},
    {"DownMagnet", 0.8f, false, Look::Roll},
    {"DownSkis", 0.8f, false, Look::Roll},
    {"DownSkisMagnet", 0.8f, false, Look::Roll},
    {"DownCable", 0.8f, false, Look::Roll},
    {"DownCableMagnet", 0.8f, false, Look::Roll},
    {"LeftNormal", 0.35f, false, Look::Left},
    {"RightNormal", 0.35f, false, Look::Right},
    {"LeftMagnet", 0.35f, false, Look::Left},
    {"RightMagnet", 0.35f, false, Look::Right},
    {"LeftSkis", 0.35f, false, Look::Left},
    {"RightSkis", 0.35f, false, Look::Right},
    {"LeftSkisMagnet", 0.35f, false, Look::Left},
    {"RightSkisMagnet", 0.35f, false, Look::Right},
    {"LeftCable", 0.35f, false, Look::Left},
    {"RightCable", 0.35f, false, Look::Right},
    {"LeftCableMagnet", 0.35f, false, Look::Left},
    {"RightCableMagnet", 0.35f, false, Look::Right},
    {"LeftRocket", 0.35f, false, Look::Left},
    {"RightRocket", 0.35f, false, Look::Right},
    {"LeftRocketMagnet", 0.35f, false, Look::Left},
    {"RightRocketMagnet", 0.35f, false, Look::Right},
    {"LeftBroom", 0.35f, false, Look::Left},
    {"RightBroom", 0.35f, false, Look::Right},
    {"LeftBroomMagnet", 0.35f, false, Look::Left},
    {"RightBroomMagnet", 0.35f, false, Look::Right},
    {"LeftJetBall", 0.35f, false, Look::Left},
    {"RightJetBall", 0.35f, false, Look::Right},
    {"LeftJetBallMagnet", 0.35f, false, Look::Left},
    {"RightJetBallMagnet", 0.35f, false, Look::Right},
    {"LeftSkisWall", 0.6f, false, Look::Left},
    {"RightSkisWall", 0.6f, false, Look::Right},
    {"LeftSkisWallMagnet", 0.6f, false, Look::Left},
    {"RightSkisWallMagnet", 0.6f, false, Look::Right},
    {"LeftCableWall", 0.6f, false, Look::Left},
    {"RightCableWall", 0.6f, false, Look::Right},
    {"LeftCableWallMagnet", 0.6f, false, Look::Left},
    {"RightCableWallMagnet", 0.6f, false, Look::Right},
    {"FallNormal", 0.5f, true, Look::Fall},
    {"FallMagnet", 0.5f, true, Look::Fall},
    {"FallSkis", 0.5f, true, Look::Fall},
    {"FallSkisMagnet", 0.5f, true, Look::Fall},
    {"FallRocket", 0.5f, true, Look::Fall},
    {"FallJumper", 0.5f, true, Look::Fall},
    {"FallCable", 0.5f, true, Look::Fall},
    {"FallJetBall", 0.5f, true, Look::Fall},
    {"DieFront", 1.0f, false, Look::DieFront},
    {"DieBack", 1.0f, false, Look::DieBack},
    {"DieBackScene", 1.2f, false, Look::DieBack},
    {"DieCatch", 1.2f, false, Look::DieFront},
    {"MoveUp", 1.0f, false, Look::Fly},
    {"MoveDown", 1.0f, false, Look::Fall},
    {"Driver", 1.0f, true, Look::Idle},
    {"IdleMenu", 2.0f, true, Look::Idle},
    {"ActionMenu", 1.5f, false, Look::Wave},
    {"ActionMenuB", 1.5f, false, Look::Jump},
    {"OhNoMenu", 1.2f, false, Look::Stumble},
    {"SideLeft", 0.6f, false, Look::SideLeft},
    {"SideRight", 0.6f, false, Look::SideRight},
    {"Stumble", 0.6f, false, Look::Stumble},
    {"CallSkis", 0.5f, false, Look::Jump},
    {"FlyCamCatch", 0.8f, false, Look::Fly},
    {"FlyCamMiss", 0.8f, false, Look::Jump},
    {"FlyCamCatchSkis", 0.8f, false, Look::Fly},
    {"FlyCamMissSkis", 0.8f, false, Look::Jump},
    {"FlyCamCatchBoat", 0.8f, false, Look::Fly},
    {"FlyCamMissBoat", 0.8f, false, Look::Jump},
    {"FlyCamPickUp", 0.8f, false, Look::Fly},
    {"FlyCamDrop", 0.8f, false, Look::Fall},
    {"FlyCamSway", 1.0f, true, Look::Fly},
    {"TakeBagFree", 0.6f, false, Look::Wave},
    {"TakeBagHoverboard", 0.6f, false, Look::Wave},
    {"TakeBagHoverbike", 0.6f, false, Look::Wave},
};

// Rest placement of the model's bones (see HeroModel): hips at the body's middle, limbs at
// their joints.
struct BoneRest {
    // The name must match both a node of HeroModel and a branch in PoseText. A bone without a
    // branch there would be written with zero rotation at every key.
    const char* bone;
    float x, y, z;
};
// Positions are local to the parent, so the head and limbs are measured from the hips. PoseText
// writes them into every key, so they must equal the joint positions in HeroModel::BuildTemplate;
// a joint moved in only one place would leave the two at odds.
const BoneRest kRest[] = {
    {"Hips", 0, 1, 0},       {"Head", 0, 0.95f, 0},     {"ArmL", -0.5f, 0.6f, 0},
    {"ArmR", 0.5f, 0.6f, 0}, {"LegL", -0.2f, -0.1f, 0}, {"LegR", 0.2f, -0.1f, 0},
};

// Euler angles per bone at one key; bones not named keep their rest rotation.
struct Key {
    // Time is a share of the clip, from 0 to 1, so one look serves clips of different lengths. The
    // rows in KeysOf fill these fields by position, so reordering or inserting a field silently
    // changes the meaning of every number there.
    float t;
    // hipsY is added to the rest height, while the other two are angles in degrees: pitch about x
    // and lean about z.
    float hipsY = 0, hipsRx = 0, hipsRz = 0;
    float armL = 0, armR = 0, legL = 0, legR = 0;
    // The z angles spread the arms sideways. They have opposite signs in the symmetric poses, such
    // as -60 and 60 at the start of a jump.
    float armLz = 0, armRz = 0, headRy = 0;
};

// Gives the keys in rising time, from 0 to 1. Trailing values left out of a row are zero, which
// means the rest pose for that bone.
std::vector<Key> KeysOf(Look look) {
    switch (look) {
        case Look::Run:
            // Each arm swings against the leg of its own side: the left arm at 40 goes with the
            // left leg at -35. The last key repeats the first, so the loop closes without a jump.
            return {{0, 0, 8, 0, 40, -40, -35, 35},
                    {0.5f, 0.05f, 8, 0, -40, 40, 35, -35},
                    {1, 0, 8, 0, 40, -40, -35, 35}};
        case Look::Jump:
            return {{0, 0, 0, 0, -30, -30, -20, -20, -60, 60},
                    {0.5f, 0, 0, 0, -150, -150, -70, -70, -30, 30},
                    {1, 0, 0, 0, -40, -40, -10, -10, -40, 40}};
        case Look::Roll:
            // The hips pitch through a full turn by way of 180, and 360 looks the same as 0, so
            // the roll ends in the attitude it began with. The hips sink from 1 to about 0.7 and
            // 0.6 while the limbs are tucked.
            return {{0, -0.3f, 0, 0, -60, -60, -90, -90},
                    {0.5f, -0.4f, 180, 0, -60, -60, -100, -100},
                    {1, -0.3f, 360, 0, -60, -60, -90, -90}};
        case Look::Left:
            return {{0, 0, 5, 15, 20, -20}, {1, 0, 5, 0, 0, 0}};
        case Look::Right:
            return {{0, 0, 5, -15, 20, -20}, {1, 0, 5, 0, 0, 0}};
        case Look::Fall:
            return {{0, 0, -5, 0, -160, -160, 10, -10, -20, 20}, {1, 0, -5, 0, -140, -140, -10, 10, -20, 20}};
        case Look::DieFront:
            // The body ends pitched by 90 degrees with the hips at 1 - 0.75 = 0.25, which lays it
            // near the ground. DieBack mirrors this with a pitch of -90.
            return {{0, 0, 0, 0}, {0.6f, -0.4f, 80, 0, -90, -90}, {1, -0.75f, 90, 0, -120, -120}};
        case Look::DieBack:
            return {{0, 0, 0, 0}, {0.6f, -0.4f, -70, 0, -90, -90}, {1, -0.75f, -90, 0, -150, -150}};
        case Look::Idle:
            return {{0, 0, 0, 0, 5, -5}, {0.5f, 0.03f, 0, 0, 8, -8}, {1, 0, 0, 0, 5, -5}};
        case Look::Wave:
            return {{0, 0, 0, 0, 0, -160, 0, 0, 0, 20},
                    {0.5f, 0, 0, 0, 0, -160, 0, 0, 0, 60},
                    {1, 0, 0, 0, 0, 0}};
        case Look::Stumble:
            // The last key leaves only a pitch of 8, the same forward lean the run holds, so the
            // change back to running is small.
            return {{0, 0, 20, 10, -60, 30, 20, -30}, {0.5f, -0.1f, 30, -10, 30, -60, -30, 20}, {1, 0, 8, 0}};
        case Look::SideLeft: {
            // The outer keys hold only a time and so are the rest pose. The head turns out to 70
            // degrees at the middle key and comes back.
            Key a{0}, b{0.5f}, c{1};
            b.headRy = -70;
            b.armL = 20;
            return {a, b, c};
        }
        case Look::SideRight: {
            Key a{0}, b{0.5f}, c{1};
            b.headRy = 70;
            b.armR = 20;
            return {a, b, c};
        }
        case Look::Ride:
            // Two equal keys hold a still crouch, with the hips at 1 - 0.25 = 0.75, for as long as
            // the clip loops.
            return {{0, -0.25f, 0, 0, -20, -20, -30, -30, -50, 50},
                    {1, -0.25f, 0, 0, -20, -20, -30, -30, -50, 50}};
        case Look::Fly:
            return {{0, 0, 15, 0, -10, -10, 10, 10, -20, 20},
                    {0.5f, 0.1f, 15, 0, -20, -20, 20, 20, -20, 20},
                    {1, 0, 15, 0, -10, -10, 10, 10, -20, 20}};
    }
    // Reached only for a value with no case above. PoseText then writes bone lines without any
    // keys.
    return {};
}

// Writes the text that PoseClip::Parse reads: a bone line, then one line per key with time,
// position x y z and rotation x y z. For the run's middle key the hips give y = 1 + 0.05, so the
// line is "key 0.5 0 1.05 0 8 0 0".
std::string PoseText(Look look) {
    std::string text;
    char line[160];
    std::vector<Key> keys = KeysOf(look);
    for (const BoneRest& r : kRest) {
        text += std::string("bone ") + r.bone + "\n";
        std::string b = r.bone;
        for (const Key& k : keys) {
            // Every key starts from the rest position, and only the hips ever change it; the other
            // bones just rotate about their joints.
            float y = r.y, rx = 0, ry = 0, rz = 0;
            if (b == "Hips") {
                y += k.hipsY;
                rx = k.hipsRx;
                rz = k.hipsRz;
            } else if (b == "Head") {
                ry = k.headRy;
            } else if (b == "ArmL") {
                rx = k.armL;
                rz = k.armLz;
            } else if (b == "ArmR") {
                rx = k.armR;
                rz = k.armRz;
            } else if (b == "LegL") {
                rx = k.legL;
            } else if (b == "LegR") {
                rx = k.legR;
            }
            // Seven numbers printed with %g take well under the 160 characters of the buffer, so
            // no line is cut short.
            std::snprintf(line, sizeof line, "key %g %g %g %g %g %g %g\n", k.t, r.x, y, r.z, rx, ry, rz);
            text += line;
        }
    }
    return text;
}

// Makes a separate clip on each call, even for a look used before. It never returns null: when
// parsing fails the error is logged and the state still gets the clip object, holding whatever the
// parser left in it.
std::shared_ptr<const PoseClip> PoseOf(Look look) {
    auto pose = std::make_shared<PoseClip>();
    std::string error;
    if (!PoseClip::Parse(PoseText(look), *pose, error)) Debug::LogError("Hero pose: " + error);
    return pose;
}

}  // namespace

AnimatorControllerPtr HeroAnimator::Build() {
    // The lambda runs on the first call only, and later calls return the same pointer. All heroes
    // therefore share the states, and a change made through one hero's controller reaches the
    // others.
    static const AnimatorControllerPtr shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "HeroAnimator";
        for (const ClipRow& row : kClips) {
            AnimatorState& s = c->AddState(row.name, row.length, row.loop);
            s.pose = PoseOf(row.look);
            std::string name = row.name;
            // Footsteps fall at a quarter and three quarters of the cycle, evenly spaced across
            // the loop. With a length of 0.5 that is at 0.125 and 0.375.
            if (name == "RunSneaker" || name == "RunSneakerMagnet") {
                s.Event(0.25f, "PlaySneakerLeft");
                s.Event(0.75f, "PlaySneakerRight");
            }
            // Fires at the very end of the clip. Loops are left out, because the event would
            // otherwise announce the end of an action on every cycle.
            if (!row.loop) s.Event(1.0f, "SetFinishAnimation");
        }
        // Must be the name of a row in kClips, since states are found by name.
        c->defaultState = "IdleMenu";
        return AnimatorControllerPtr(c);
    }();
    return shared;
}

// Reads the table directly, so it does not build the machine, and its order matches the states
// because Build walks the same table.
std::vector<std::string> HeroAnimator::StateNames() {
    std::vector<std::string> names;
    for (const ClipRow& row : kClips) names.emplace_back(row.name);
    return names;
}

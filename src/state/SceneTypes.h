// Forward declarations of the engine and game types that the state holder refers to only by
// handle or shared pointer, so its header needs none of their definitions.
#pragma once

namespace engine {
class GameObject;
class AudioSource;
class Label;  // UI text label
class Image;  // UI image element
class AssetBundle;
}  // namespace engine

class ListMissionsClass;
class ListChallengeClass;

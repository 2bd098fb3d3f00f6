// How the hero goes down in a crash that ends the run.
#pragma once

enum class TypeFalling : int {
    front = 0,
    back = 1,
    backScene = 2,
    policeCatch = 3,
};

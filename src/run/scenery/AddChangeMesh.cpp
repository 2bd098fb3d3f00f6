// AddChangeMesh: the one copy of its template.
#include "run/scenery/AddChangeMesh.h"

#include "engine/core/World.h"

using namespace engine;

void AddChangeMesh::Start() {
    if (GameObject* source = objectCheck.get()) Instantiate(source, transform());
}

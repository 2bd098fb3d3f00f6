// The signed amount's text.
#include "run/scenery/SetValueDD.h"

#include <string>

// The sign comes from the flag: 50 with negative set gives "-50".
void SetValueDD::SetValue(int valueSet, bool negative) {
    if (textValue) textValue->text = (negative ? "-" : "+") + std::to_string(valueSet);
}
